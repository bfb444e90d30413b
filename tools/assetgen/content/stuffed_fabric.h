// Soft fabric, the look of every stuffed toy: rounded stuffed shapes lit from the top left, a
// faint weave, a row of stitches just inside the edge and the house outline. A piece the game
// tints with the chosen fabric is drawn in a pale, almost white cloth, so the multiplicative tint
// shows the fabric's true colour while the weave, shading, seams and outline stay.
#pragma once

#include <cairo.h>

#include <vector>

#include "house_style.h"
#include "platform/geometry.h"

namespace wk::assetgen {

// The pale cloth of a tinted piece, and a slightly lighter one for muzzles, bellies and paws
// (lighter still once tinted, so the patches read in every fabric).
inline constexpr Color k_pale_cloth = Color::from_rgb8(0xF1, 0xEC, 0xE4);
inline constexpr Color k_patch_cloth = Color::from_rgb8(0xFF, 0xFD, 0xF9);
// A shade darker, for inner ears and soles: still pale enough to take the tint.
inline constexpr Color k_shade_cloth = Color::from_rgb8(0xD9, 0xD0, 0xC4);
// Button eyes and stitched noses: a deep warm brown that stays dark under any tint.
inline constexpr Color k_button_brown = Color::from_rgb8(0x4A, 0x30, 0x26);

// One stuffed shape: an ellipse (turned by `angle`), a capsule from `a` to `b`, or a rounded
// polygon through `points`. Every kind can be built inset, which is where its seam runs.
struct SoftShape {
  enum class Kind { ellipse, capsule, blob };
  Kind kind = Kind::ellipse;
  Vec2 a;           // ellipse centre, capsule start
  Vec2 b;           // capsule end
  Vec2 radii;       // ellipse radii; capsule radius in x
  float angle = 0;  // ellipse turn, radians
  std::vector<Vec2> points;
  float corner = 30;  // blob corner softness

  static SoftShape ellipse(Vec2 centre, Vec2 radii, float angle = 0);
  static SoftShape capsule(Vec2 a, Vec2 b, float radius);
  static SoftShape blob(std::vector<Vec2> points, float corner = 30);

  // The same shape moved by `d` and grown by factor `s` about the origin (the toy's centre).
  SoftShape placed(Vec2 d, float s = 1) const;
  Rect bounds() const;
};

void path_soft(cairo_t* cr, const SoftShape& shape, float inset = 0);

// Lit fill, weave, a row of stitches `seam_inset` inside the edge (none when 0), outline.
void draw_fabric_shape(cairo_t* cr, const SoftShape& shape, Color base, Outline weight,
                       float seam_inset = 6);

// Creases of an empty or half-stuffed skin: short curved darker strokes inside `shape`,
// `amount` 0 (none) to 1 (crumpled). The same seed always gives the same creases.
void draw_creases(cairo_t* cr, const SoftShape& shape, float amount, unsigned seed);

// A shiny button eye with two thread holes' worth of glint.
void draw_button_eye(cairo_t* cr, Vec2 centre, float radius);
// A stitched mouth: a soft smile of short stitches.
void draw_stitched_smile(cairo_t* cr, Vec2 centre, float half_width, float depth);
// A row of stitches along a free line (a belly seam, a beak line).
void draw_stitch_line(cairo_t* cr, std::vector<Vec2> points, Color base);

// How a row of stitches looks: thread of the cloth's colour darkened by `darken`, round-ended
// dashes `dash` long with `gap` between, `width` wide, at `alpha`.
struct StitchStyle {
  float darken;
  double alpha;
  double width;
  double dash;
  double gap;
};
// The seams sewn on the toys.
inline constexpr StitchStyle k_sewn_stitch{0.42f, 0.75, 1.8, 5, 4.5};
// Strokes the current path as a row of stitches on cloth of colour `base`, clearing the path.
// Leaves the dash set: callers keep it inside their own cairo_save and cairo_restore.
void stroke_stitches(cairo_t* cr, Color base, const StitchStyle& style);

}  // namespace wk::assetgen
