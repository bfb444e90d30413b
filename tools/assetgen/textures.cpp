/*
 * Lays faint cairo strokes over a rectangle to suggest wood or cloth. The wood's lines and knots
 * are placed by a small generator started from the caller's seed; the cloth is a regular grid with
 * no randomness. Both restore the cairo state before returning and set no clip of their own.
 */
#include "textures.h"

#include <cmath>
#include <numbers>

#include "house_style.h"

namespace wk::assetgen {

namespace {
// A tiny deterministic generator: textures must come out identical on every run and machine.
class Noise {
 public:
  // Seed 0 starts from state 1: from a state of zero the shifts and xors would give zero for ever.
  explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float next() {  // 0..1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ & 0xffffff) / static_cast<float>(0xffffff);
  }

 private:
  std::uint32_t state_;
};
}  // namespace

void draw_wood_grain(cairo_t* cr, Rect area, Color base, std::uint32_t seed, float spacing) {
  // The order of the draws is part of the picture: one more or one fewer next() shifts the values
  // of what follows.
  Noise noise(seed);
  cairo_save(cr);
  const bool across = area.w >= area.h;
  // Work in a frame where the grain always runs along x.
  if (across) {
    cairo_translate(cr, area.x, area.y);
  } else {
    // From the top right corner a quarter turn makes x run down the piece and y run left across
    // it.
    cairo_translate(cr, area.x + area.w, area.y);
    cairo_rotate(cr, std::numbers::pi / 2);
  }
  const float along = across ? area.w : area.h;
  const float span = across ? area.h : area.w;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const Color line = darker(base, 0.22f);
  // With spacing 9 the first line falls at 2.7 to 7.2 and the gaps are 6.3 to 11.7. Spacing must
  // be above zero, or y never reaches span.
  for (float y = spacing * (0.3f + noise.next() * 0.5f); y < span;
       y += spacing * (0.7f + noise.next() * 0.6f)) {
    const float amplitude = 0.6f + noise.next() * 1.6f;
    const float wave = 40 + noise.next() * 80;
    const float phase = noise.next() * 6.28f;
    cairo_set_source_rgba(cr, line.r, line.g, line.b, 0.18 + noise.next() * 0.14);
    cairo_set_line_width(cr, 0.8 + noise.next() * 0.9);
    cairo_move_to(cr, -2, y + amplitude * std::sin(phase));
    for (float x = 0; x <= along + 4; x += 6) {
      cairo_line_to(cr, x, y + amplitude * std::sin(phase + x / wave * 6.28f));
    }
    cairo_stroke(cr);
  }
  // A knot now and then, on long pieces only (small details look busy with one).
  if (along > 160) {
    const int knots = static_cast<int>(along / 260) + 1;
    for (int k = 0; k < knots; ++k) {
      const float kx = along * (0.15f + 0.7f * noise.next());
      const float ky = span * (0.25f + 0.5f * noise.next());
      const float kr = 2.5f + noise.next() * 2.5f;
      for (int ring = 0; ring < 3; ++ring) {
        // Only the path is squashed: restoring before the stroke keeps the ring's line equally
        // thick all round.
        cairo_save(cr);
        cairo_translate(cr, kx, ky);
        cairo_scale(cr, 1.0, 0.45);
        cairo_arc(cr, 0, 0, kr * (1 + ring * 0.9f), 0, 2 * std::numbers::pi);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, line.r, line.g, line.b, 0.22 - ring * 0.05);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
      }
    }
  }
  cairo_restore(cr);
}

void draw_fabric_weave(cairo_t* cr, Rect area, Color base, float pitch) {
  cairo_save(cr);
  cairo_set_line_width(cr, pitch * 0.45);
  const Color dark = darker(base, 0.18f);
  const Color light = lighter(base, 0.18f);
  int i = 0;
  for (float x = area.x; x < area.x + area.w; x += pitch, ++i) {
    const Color c = i % 2 ? dark : light;
    cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.16);
    cairo_move_to(cr, x, area.y);
    cairo_line_to(cr, x, area.y + area.h);
    cairo_stroke(cr);
  }
  i = 0;
  for (float y = area.y; y < area.y + area.h; y += pitch, ++i) {
    // Starts dark where the upright threads start light.
    const Color c = i % 2 ? light : dark;
    cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.13);
    cairo_move_to(cr, area.x, y);
    cairo_line_to(cr, area.x + area.w, y);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace wk::assetgen
