// A solid toy as the kit draws it: one list of pieces in the coordinates of the assembling and
// painting screens, each piece naming the assembling details, the painting part and the extra
// pictures it shows in. Every picture of a toy is cut from that one drawing at the picture's own
// place and scale, so a detail, its outline and its paint parts always cover the same pixels of
// the built toy.
#pragma once

#include <cairo.h>

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "canvas.h"
#include "game/workshop/solid/solid_toy_table.h"
#include "platform/geometry.h"

namespace wk::assetgen {

struct ToyPiece {
  std::vector<int> details;              // assembling details that show it
  int part = -1;                         // the painting part that shows it; -1 for none
  std::vector<std::string_view> extras;  // extra pictures (by path) that show it
  std::function<void(cairo_t*)> draw;    // in screen design units
  std::optional<Rect> extent;            // its pixels on the screen, once measured
};

struct ToyModel {
  std::vector<ToyPiece> pieces;  // back to front within any one picture
  // The paint each part wears in the finished-toy picture (empty: the part's own colours).
  std::vector<std::string_view> ready_paints;
};

// Measures every piece once, so cutting many pictures from the toy stays quick.
void measure_pieces(ToyModel& toy);

// Where a picture stands on the toy: its centre there, its size in texels and its drawn scale.
struct PictureFrame {
  Vec2 centre;
  game::PictureSize size;
  float scale = 1;
};

using PieceFilter = std::function<bool(const ToyPiece&)>;

// The picture showing every piece `filter` accepts, placed as the game places it (the picture's
// centre texel on `frame.centre`). A piece that would be cut by the picture's edge is left out
// with a warning: a clipped straight edge on a rounded toy is worse than a missing knob.
Canvas draw_toy_picture(const ToyModel& toy, const PictureFrame& frame, const PieceFilter& filter,
                        std::string_view label);

// The pieces `filter` accepts that do not fit inside `frame` (for tests and warnings).
int pieces_outside(const ToyModel& toy, const PictureFrame& frame, const PieceFilter& filter);

// The faint shape the game shows where a detail belongs: the detail's own silhouette, filled
// softly with a darker rim, same size and place as the detail.
Canvas draw_outline_of(const Canvas& detail);

// Multiplies every pixel by `tint`, as the game's tint does.
void tint_canvas(Canvas& canvas, Color tint);

// Draws `layer` over `base` (same size).
void compose_over(Canvas& base, const Canvas& layer);

// The extent of all pieces `filter` accepts, in screen design units (empty when none).
Rect pieces_extent(const ToyModel& toy, const PieceFilter& filter);

}  // namespace wk::assetgen
