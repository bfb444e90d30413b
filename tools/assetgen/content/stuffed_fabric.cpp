/*
 * Builds the outlines of soft shapes as cairo paths and paints them as stuffed cloth, along with
 * the creases, eyes, mouths and stitches that go on top. One path builder serves the fill, the
 * seam, the outline and the clip for creases, so they all follow the same form. The shape's
 * bounding box sets the scale of the shading, whether a seam fits and how many creases there are.
 * Path builders only add to the current path, so callers start a new one first and wrap their
 * changes in a save and restore.
 */
#include "content/stuffed_fabric.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/solid_toy_shapes.h"
#include "palette.h"
#include "shapes.h"
#include "textures.h"

namespace wk::assetgen {

namespace {
constexpr double k_pi = std::numbers::pi;

// The plain average of the corner points, not the centre of the area, so closely spaced corners
// pull it their way.
Vec2 centroid(const std::vector<Vec2>& points) {
  Vec2 c;
  for (Vec2 p : points) c = c + p;
  return points.empty() ? c : c * (1.0f / static_cast<float>(points.size()));
}

// A small deterministic generator, so creases come out the same on every run.
float next_unit(unsigned& state) {
  // Unsigned overflow wraps by definition, so the sequence is the same everywhere with 32-bit
  // unsigned. The lowest eight bits are dropped because they repeat soonest in this kind of
  // generator. The result runs from 0 to 1, both included.
  state = state * 1664525u + 1013904223u;
  return static_cast<float>((state >> 8) & 0xffff) / 65535.0f;
}
}  // namespace

SoftShape SoftShape::ellipse(Vec2 centre, Vec2 radii, float angle) {
  SoftShape s;
  s.kind = Kind::ellipse, s.a = centre, s.radii = radii, s.angle = angle;
  return s;
}

SoftShape SoftShape::capsule(Vec2 a, Vec2 b, float radius) {
  SoftShape s;
  s.kind = Kind::capsule, s.a = a, s.b = b, s.radii = {radius, radius};
  return s;
}

SoftShape SoftShape::blob(std::vector<Vec2> points, float corner) {
  SoftShape s;
  s.kind = Kind::blob, s.points = std::move(points), s.corner = corner;
  return s;
}

// Scaling comes before the move, so `d` is not scaled: (10, 20) with s = 2 and d = (5, 0) becomes
// (25, 40). The angle stays, since an even scale does not turn anything.
SoftShape SoftShape::placed(Vec2 d, float s) const {
  SoftShape out = *this;
  out.a = a * s + d, out.b = b * s + d, out.radii = radii * s, out.corner = corner * s;
  for (Vec2& p : out.points) p = p * s + d;
  return out;
}

Rect SoftShape::bounds() const {
  switch (kind) {
    case Kind::ellipse: {
      // The longer radius is used both ways so the box holds the ellipse at any angle. Radii of 40
      // and 20 give an 80 by 80 box, larger than a tight one.
      const float r = std::max(radii.x, radii.y);
      return {a.x - r, a.y - r, 2 * r, 2 * r};
    }
    case Kind::capsule: {
      const float r = radii.x;
      const float x0 = std::min(a.x, b.x) - r, y0 = std::min(a.y, b.y) - r;
      return {x0, y0, std::max(a.x, b.x) + r - x0, std::max(a.y, b.y) + r - y0};
    }
    case Kind::blob: {
      float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
      for (Vec2 p : points)
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x),
        y1 = std::max(y1, p.y);
      return {x0, y0, x1 - x0, y1 - y0};
    }
  }
  return {};
}

// Adds the outline to the current path, `inset` pixels inside the edge. An ellipse or capsule too
// small for the inset adds nothing, so a stroke of it draws nothing.
void path_soft(cairo_t* cr, const SoftShape& shape, float inset) {
  switch (shape.kind) {
    case SoftShape::Kind::ellipse: {
      const Vec2 r{shape.radii.x - inset, shape.radii.y - inset};
      // Besides having nothing to draw, a scale of zero would put the cairo context into an error
      // state.
      if (r.x <= 0 || r.y <= 0) return;
      cairo_save(cr);
      cairo_translate(cr, shape.a.x, shape.a.y);
      cairo_rotate(cr, shape.angle);
      cairo_scale(cr, r.x, r.y);
      // Without this, cairo would draw a line from any current point to the start of the arc.
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0, 1, 0, 2 * k_pi);
      cairo_close_path(cr);
      // The path survives the restore while the scale does not, so a later stroke keeps an even
      // width all round.
      cairo_restore(cr);
      return;
    }
    case SoftShape::Kind::capsule:
      if (shape.radii.x - inset > 0) path_capsule(cr, shape.a, shape.b, shape.radii.x - inset);
      return;
    case SoftShape::Kind::blob: {
      // Inset by drawing the polygon shrunk towards its middle: close enough for a seam.
      const Vec2 c = centroid(shape.points);
      const Rect b = shape.bounds();
      const float half = std::max(1.0f, std::min(b.w, b.h) / 2);
      // The inset is exact only at half the box's shorter side from the middle. A 100 by 60 box
      // with inset 6 gives 1 - 6/30 = 0.8: a corner 30 away moves in by 6, one 50 away by 10. The
      // lower limits avoid dividing by zero and turning the polygon inside out.
      const float s = std::max(0.0f, 1 - inset / half);
      std::vector<Vec2> pts;
      for (Vec2 p : shape.points) pts.push_back(c + (p - c) * s);
      path_rounded_polygon(cr, pts, shape.corner * s);
      return;
    }
  }
}

void draw_fabric_shape(cairo_t* cr, const SoftShape& shape, Color base, Outline weight,
                       float seam_inset) {
  const Rect box = shape.bounds();
  const auto path = [&shape](cairo_t* c) { path_soft(c, shape); };
  // Drawn without an outline here, because the outline has to come last, over the weave and the
  // stitches.
  draw_shape(cr, path, base, Outline::none, [&](cairo_t* c, Rect area) {
    draw_fabric_weave(c, area, base, 4);
    // Stuffing rounds the shape: a soft darker rim towards the bottom right.
    const double cx = box.x + box.w * 0.42, cy = box.y + box.h * 0.38;
    const double r = std::max(box.w, box.h) * 0.62;
    cairo_pattern_t* round = cairo_pattern_create_radial(cx, cy, r * 0.35, cx, cy, r);
    const Color d = darker(base, 0.3f);
    cairo_pattern_add_color_stop_rgba(round, 0, d.r, d.g, d.b, 0);
    cairo_pattern_add_color_stop_rgba(round, 1, d.r, d.g, d.b, 0.28);
    cairo_set_source(c, round);
    cairo_paint(c);
    cairo_pattern_destroy(round);
  });
  // The seam needs a shape more than four insets across: at the default 6, the shorter side must
  // exceed 24.
  if (seam_inset > 0 && std::min(box.w, box.h) > seam_inset * 4) {
    cairo_save(cr);
    cairo_new_path(cr);
    path_soft(cr, shape, seam_inset);
    stroke_stitches(cr, base, k_sewn_stitch);
    cairo_restore(cr);
  }
  cairo_save(cr);
  cairo_new_path(cr);
  path_soft(cr, shape);
  stroke_outline(cr, weight);
  cairo_restore(cr);
}

void draw_creases(cairo_t* cr, const SoftShape& shape, float amount, unsigned seed) {
  if (amount <= 0) return;
  const Rect b = shape.bounds();
  // A 100 by 100 box gives 4, so amount 0.5 makes 2 creases. Large shapes stop at 9, and a small
  // amount can round to none.
  const int count = static_cast<int>(std::round(amount * std::clamp(b.w * b.h / 2500, 2.0f, 9.0f)));
  cairo_save(cr);
  cairo_new_path(cr);
  // Clipped a little inside the edge so that no crease runs across the outline.
  path_soft(cr, shape, 3);
  cairo_clip(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  unsigned state = seed * 2654435761u + 7;
  // Each crease takes five numbers in a fixed order. Adding, dropping or swapping a draw changes
  // the creases that every seed gives.
  for (int i = 0; i < count; ++i) {
    const float x = b.x + b.w * (0.2f + 0.6f * next_unit(state));
    const float y = b.y + b.h * (0.2f + 0.6f * next_unit(state));
    const float len = std::min(b.w, b.h) * (0.18f + 0.2f * next_unit(state));
    // At most 81 degrees either way from level, so no crease stands quite upright.
    const float a = static_cast<float>(k_pi) * (next_unit(state) - 0.5f) * 0.9f;
    const float dx = std::cos(a) * len / 2, dy = std::sin(a) * len / 2;
    const float bend = len * 0.25f * (next_unit(state) - 0.5f);
    cairo_move_to(cr, x - dx, y - dy);
    // (-dy, dx) / len is half a unit long and at right angles to the crease, so the factor 2 makes
    // the control points move by exactly `bend`, at most an eighth of the length.
    cairo_curve_to(cr, x - dx / 3 - dy / len * bend * 2, y - dy / 3 + dx / len * bend * 2,
                   x + dx / 3 - dy / len * bend * 2, y + dy / 3 + dx / len * bend * 2, x + dx,
                   y + dy);
    // A fold: a shadow line with a lit edge beside it.
    cairo_set_source_rgba(cr, 0.35, 0.25, 0.2, 0.22 * amount + 0.08);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke_preserve(cr);
    cairo_new_path(cr);
    // The lit edge lies two pixels right and two up, and leaves out the bend.
    cairo_move_to(cr, x - dx + 2, y - dy - 2);
    cairo_curve_to(cr, x - dx / 3 + 2, y - dy / 3 - 2, x + dx / 3 + 2, y + dy / 3 - 2, x + dx + 2,
                   y + dy - 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void draw_button_eye(cairo_t* cr, Vec2 centre, float radius) {
  draw_shape(
      cr,
      [&](cairo_t* c) {
        path_ellipse(c, centre, {radius, radius});
      },
      k_button_brown, Outline::detail);
  // Both glints scale with the eye and stay inside it: at radius 10 the large one has radius 3 and
  // reaches about 8.2 from the centre.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  cairo_arc(cr, centre.x - radius * 0.35, centre.y - radius * 0.38, radius * 0.3, 0, 2 * k_pi);
  cairo_fill(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_arc(cr, centre.x + radius * 0.35, centre.y + radius * 0.3, radius * 0.14, 0, 2 * k_pi);
  cairo_fill(cr);
}

void draw_stitched_smile(cairo_t* cr, Vec2 centre, float half_width, float depth) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, centre.x - half_width, centre.y);
  // The curve dips to three quarters of `depth` in the middle, so a depth of 8 lowers the mouth by
  // 6.
  cairo_curve_to(cr, centre.x - half_width * 0.5, centre.y + depth, centre.x + half_width * 0.5,
                 centre.y + depth, centre.x + half_width, centre.y);
  set_source(cr, k_button_brown);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void draw_stitch_line(cairo_t* cr, std::vector<Vec2> points, Color base) {
  if (points.size() < 2) return;
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  stroke_stitches(cr, base, k_sewn_stitch);
  cairo_restore(cr);
}

void stroke_stitches(cairo_t* cr, Color base, const StitchStyle& style) {
  const Color thread = darker(base, style.darken);
  cairo_set_source_rgba(cr, thread.r, thread.g, thread.b, style.alpha);
  cairo_set_line_width(cr, style.width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double dash[] = {style.dash, style.gap};
  // Round caps add half the width at both ends of a dash. A sewn stitch of 5 therefore shows as
  // 6.8 long, and its gap of 4.5 as 2.7.
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
}

}  // namespace wk::assetgen
