/*
 * Builds the outlines, face details and piece records from which toys are put together. The path
 * helpers only add a closed outline to the context and leave filling to the caller, while the eye
 * and cheek paint at once. The two piece makers draw nothing: they pack a drawing into a record
 * that is run later, once for measuring and again for each picture that shows it.
 */
#include "content/solid_toy_shapes.h"

#include <cmath>
#include <numbers>

#include "shapes.h"

namespace wk::assetgen {

// Two half circles do the work, and cairo joins them with the straight sides. From (0, 0) to (10,
// 0) with radius 2, the first runs from (10, -2) round to (10, 2), the second from (0, 2) back to
// (0, -2). If both ends coincide, the result is a circle.
void path_capsule(cairo_t* cr, Vec2 a, Vec2 b, float radius) {
  const float angle = std::atan2(b.y - a.y, b.x - a.x);
  const float half = std::numbers::pi_v<float> / 2;
  // Without a new sub-path, cairo would draw a line from the previous point to the start of the
  // arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, b.x, b.y, radius, angle - half, angle + half);
  cairo_arc(cr, a.x, a.y, radius, angle + half, angle + 3 * half);
  cairo_close_path(cr);
}

// Goes along the outer arc, round the end, back along the inner arc and round the start. For r 12
// and width 9 the radii are 16.5 and 7.5, with caps of 4.5. Width must not exceed 2 * r, and a1
// should be greater than a0.
void path_arc_band(cairo_t* cr, Vec2 centre, float r, float width, float a0, float a1) {
  const float outer = r + width / 2, inner = r - width / 2, cap = width / 2;
  const auto at = [&](float radius, float a) {
    return Vec2{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
  };
  cairo_new_sub_path(cr);
  cairo_arc(cr, centre.x, centre.y, outer, a0, a1);
  const Vec2 end = at(r, a1);
  cairo_arc(cr, end.x, end.y, cap, a1, a1 + std::numbers::pi_v<float>);
  // The way back has to run against the angle; a plain cairo_arc would go on forwards round the
  // rest of the circle.
  cairo_arc_negative(cr, centre.x, centre.y, inner, a1, a0);
  const Vec2 start = at(r, a0);
  cairo_arc(cr, start.x, start.y, cap, a0 + std::numbers::pi_v<float>,
            a0 + 2 * std::numbers::pi_v<float>);
  cairo_close_path(cr);
}

void draw_toy_eye(cairo_t* cr, Vec2 centre, float radius) {
  draw_shape(
      cr,
      [&](cairo_t* c) {
        path_ellipse(c, centre, {radius, radius * 1.08f});
      },
      Color::from_rgb8(0xFF, 0xFD, 0xF8), Outline::detail);
  // For radius 12 the pupil is 6.6 wide from its centre and sits about 1 right of and 0.6 above
  // the eye's centre.
  const float pupil = radius * 0.55f;
  const Vec2 p{centre.x + radius * 0.08f, centre.y - radius * 0.05f};
  draw_shape(
      cr,
      [&](cairo_t* c) {
        path_ellipse(c, p, {pupil, pupil * 1.1f});
      },
      Color::from_rgb8(0x4A, 0x32, 0x28), Outline::none);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_arc(cr, p.x - pupil * 0.35f, p.y - pupil * 0.4f, pupil * 0.32f, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
}

void draw_cheek(cairo_t* cr, Vec2 centre, float radius) {
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  // The gradient and circle are made at radius 1 and stretched together, so the fade reaches zero
  // exactly at the edge of the flattened cheek.
  cairo_scale(cr, radius, radius * 0.7);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.98, 0.55, 0.55, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.98, 0.55, 0.55, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// The lambda owns copies of all it needs, since it runs long after this call has returned. The
// extent stays unset until measure_pieces fills it.
ToyPiece wood_piece(std::vector<int> details, int part, PathBuilder path, Color base,
                    Outline weight, std::uint32_t seed, std::vector<std::string_view> extras) {
  return {std::move(details), part, std::move(extras),
          [path = std::move(path), base, weight, seed](cairo_t* cr) {
            draw_wood_piece(cr, path, base, weight, seed);
          },
          std::nullopt};
}

// The drawing is kept and called later, so it must not hold references to the caller's locals.
ToyPiece drawn_piece(std::vector<int> details, int part, std::function<void(cairo_t*)> draw,
                     std::vector<std::string_view> extras) {
  return {std::move(details), part, std::move(extras), std::move(draw), std::nullopt};
}

}  // namespace wk::assetgen
