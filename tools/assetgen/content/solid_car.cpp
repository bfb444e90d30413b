// The car: a chunky wooden car seen from its left side and a little from above, its nose to the
// right. A flat chassis on two axles, four round wheels, the body with wheel arches and a cabin
// with two side windows, two round headlights and a bumper at the nose.
#include <array>
#include <cmath>
#include <numbers>

#include "content/solid_toy_shapes.h"
#include "content/solid_toys.h"
#include "game/workshop/solid/solid_details_table.h"
#include "palette.h"
#include "shapes.h"

namespace wk::assetgen {

namespace {
constexpr float k_pi = std::numbers::pi_v<float>;

enum Detail { frame = 0, wheel_a = 1, wheel_b = 2, lower_body = 3, body = 4 };

// The car's own axes projected onto the screen: u runs along the car from the back axle (A, the
// front left wheel spot) to the front axle (B), v across it to the far wheels (C, D), w up.
constexpr Vec2 k_a{599, 426};
constexpr Vec2 k_along{146, -75};
constexpr Vec2 k_across{-120, -58};
Vec2 at(float u, float v, float w) {
  return {k_a.x + k_along.x * u + k_across.x * v, k_a.y + k_along.y * u + k_across.y * v - w};
}

constexpr float k_tyre = 36;
constexpr float k_hub = 24;
constexpr float k_arch = 40;  // the body keeps clear of the near wheels by this much

// A box face from four corners given in car units.
void face(cairo_t* c, std::array<std::array<float, 3>, 4> corners, float round) {
  std::array<Vec2, 4> pts;
  for (size_t i = 0; i < 4; ++i) pts[i] = at(corners[i][0], corners[i][1], corners[i][2]);
  path_rounded_polygon(c, pts, round);
}

struct Block {
  float u0, u1, v0, v1, w0, w1;
};

// The three faces a child sees of a block: the back end, the near side, the top.
void draw_block(cairo_t* cr, const Block& b, Color base, std::uint32_t seed, float round) {
  const Color end = darker(base, 0.08f), top = lighter(base, 0.06f);
  draw_wood_piece(
      cr,
      [&](cairo_t* c) {
        face(c, {{{b.u0, b.v0, b.w0}, {b.u0, b.v1, b.w0}, {b.u0, b.v1, b.w1}, {b.u0, b.v0, b.w1}}},
             round);
      },
      end, Outline::prop, seed);
  draw_wood_piece(
      cr,
      [&](cairo_t* c) {
        face(c, {{{b.u0, b.v0, b.w1}, {b.u1, b.v0, b.w1}, {b.u1, b.v1, b.w1}, {b.u0, b.v1, b.w1}}},
             round);
      },
      top, Outline::prop, seed + 1);
  draw_wood_piece(
      cr,
      [&](cairo_t* c) {
        face(c, {{{b.u0, b.v0, b.w0}, {b.u1, b.v0, b.w0}, {b.u1, b.v0, b.w1}, {b.u0, b.v0, b.w1}}},
             round);
      },
      base, Outline::prop, seed + 2);
}

// Everything outside the near wheels' arches.
void clip_arches(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, 2000, 2000);
  for (Vec2 w : {at(0, 0, 0), at(1, 0, 0)}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, w.x, w.y, k_arch, 0, 2 * k_pi);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The arches' own edge, drawn where the body is.
void stroke_arches(cairo_t* cr, const Block& b) {
  cairo_save(cr);
  face(cr, {{{b.u0, b.v0, b.w0}, {b.u1, b.v0, b.w0}, {b.u1, b.v0, b.w1}, {b.u0, b.v0, b.w1}}}, 10);
  cairo_clip(cr);
  for (Vec2 w : {at(0, 0, 0), at(1, 0, 0)}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, w.x, w.y, k_arch, 0, 2 * k_pi);
  }
  stroke_outline(cr, Outline::prop);
  cairo_restore(cr);
}

constexpr Block k_lower{-0.04f, 1.0f, 0.1f, 0.62f, 11, 44};
constexpr Block k_cabin{0.1f, 0.62f, 0.16f, 0.56f, 44, 78};
constexpr Block k_slab{0.3f, 1.0f, 0.1f, 0.62f, 11, 24};  // the lower body under the bonnet

void draw_body(cairo_t* cr) {
  cairo_save(cr);
  clip_arches(cr);
  draw_block(cr, k_lower, k_paint_wood, 601, 10);
  cairo_restore(cr);
  stroke_arches(cr, k_lower);
  draw_block(cr, k_cabin, k_paint_wood, 611, 12);
}

void draw_slab(cairo_t* cr, bool hollow) {
  cairo_save(cr);
  clip_arches(cr);
  draw_block(cr, k_slab, k_natural_wood, 621, 8);
  if (hollow) {
    // Where the cabin sits: a shallow dark hollow in the top.
    draw_shape(
        cr,
        [](cairo_t* c) {
          face(c, {{{0.36f, 0.2f, 24}, {0.62f, 0.2f, 24}, {0.62f, 0.54f, 24}, {0.36f, 0.54f, 24}}},
               8);
        },
        darker(k_natural_wood, 0.3f), Outline::detail);
  }
  cairo_restore(cr);
  stroke_arches(cr, k_slab);
}

void draw_headlights(cairo_t* cr) {
  for (float u : {0.7f, 0.83f}) {
    const Vec2 c = at(u, 0.1f, 18);
    draw_shape(
        cr,
        [&](cairo_t* x) {
          path_ellipse(x, c, {7.5f, 8});
        },
        Color::from_rgb8(0xFF, 0xF0, 0xA8), Outline::detail);
    draw_highlight(cr, {c.x - 2.5f, c.y - 3}, {3, 2});
  }
}

void draw_bumper(cairo_t* cr) {
  draw_wood_piece(
      cr,
      [](cairo_t* c) {
        const Vec2 a = at(0.6f, 0.1f, 13), b = at(0.72f, 0.1f, 13);
        path_capsule(c, a, b, 4);
      },
      k_stain, Outline::detail, 631, false);
}

void draw_wheel_tyre(cairo_t* cr, Vec2 c) {
  draw_wood_piece(
      cr,
      [&](cairo_t* x) {
        path_ellipse(x, c, {k_tyre, k_tyre});
      },
      k_stain, Outline::prop, 641, false);
  // Tread marks round the tyre.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
  cairo_set_line_width(cr, 3);
  for (int i = 0; i < 12; ++i) {
    const float a = 2 * k_pi * static_cast<float>(i) / 12;
    cairo_move_to(cr, c.x + (k_tyre - 8) * std::cos(a), c.y + (k_tyre - 8) * std::sin(a));
    cairo_line_to(cr, c.x + (k_tyre - 3) * std::cos(a), c.y + (k_tyre - 3) * std::sin(a));
  }
  cairo_stroke(cr);
}

void draw_wheel_hub(cairo_t* cr, Vec2 c) {
  draw_wood_disc(cr, c, k_hub, k_paint_wood, Outline::prop, 643);
  draw_wood_disc(cr, c, 7, k_natural_wood, Outline::detail, 647);
}
}  // namespace

ToyModel car_model() {
  ToyModel toy;
  auto& p = toy.pieces;
  const Vec2 a = at(0, 0, 0), b = at(1, 0, 0), c = at(0, 1, 0), d = at(1, 1, 0);
  // The far wheels (their pictures on the assembling screen are the wheels' copies).
  p.push_back(drawn_piece({}, 0, [c](cairo_t* cr) { draw_wheel_tyre(cr, c); }));
  p.push_back(drawn_piece({}, 1, [d](cairo_t* cr) { draw_wheel_tyre(cr, d); }));
  p.push_back(drawn_piece({}, 2, [c](cairo_t* cr) { draw_wheel_hub(cr, c); }));
  p.push_back(drawn_piece({}, 3, [d](cairo_t* cr) { draw_wheel_hub(cr, d); }));
  // The chassis with the axle ends that reach the far wheels.
  p.push_back(drawn_piece({frame}, 4, [](cairo_t* cr) {
    for (float u : {0.0f, 1.0f}) {
      draw_wood_piece(
          cr, [u](cairo_t* x) { path_capsule(x, at(u, 0.5f, 4), at(u, 0.75f, 4), 5); }, k_dark_wood,
          Outline::detail, 651, false);
    }
    draw_block(cr, {-0.02f, 1.06f, 0.14f, 0.7f, -2, 10}, k_natural_wood, 653, 6);
  }));
  // The lower body that goes in first, and the same with its hollow once placed.
  p.push_back(drawn_piece({lower_body}, -1, [](cairo_t* cr) { draw_slab(cr, false); }));
  p.push_back(drawn_piece({}, -1, [](cairo_t* cr) { draw_slab(cr, true); },
                          {game::car_body_piece.picture}));
  // Windows behind the body's window holes, then the body, then its lines and lamps.
  p.push_back(drawn_piece({body}, 5, [](cairo_t* cr) {
    for (const auto& window : {std::pair{0.28f, 0.42f}, std::pair{0.45f, 0.58f}}) {
      // Plain names, not a structured binding: the lambda below captures them.
      const float u0 = window.first;
      const float u1 = window.second;
      draw_shape(
          cr,
          [&](cairo_t* x) {
            face(x, {{{u0, 0.16f, 50}, {u1, 0.16f, 50}, {u1, 0.16f, 73}, {u0, 0.16f, 73}}}, 6);
          },
          k_glass, Outline::detail);
      const Vec2 g = at(u0 + 0.03f, 0.16f, 68);
      draw_highlight(cr, g, {5, 3});
    }
  }));
  p.push_back(drawn_piece({body}, 6, [](cairo_t* cr) {
    // The cabin's side is open where the windows are: cut them out of the body's paint.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 2000, 2000);
    for (auto [u0, u1] : {std::pair{0.28f, 0.42f}, std::pair{0.45f, 0.58f}})
      face(cr, {{{u0, 0.16f, 50}, {u1, 0.16f, 50}, {u1, 0.16f, 73}, {u0, 0.16f, 73}}}, 6);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    draw_body(cr);
    cairo_restore(cr);
  }));
  p.push_back(drawn_piece({body}, 7, [](cairo_t* cr) {
    // The door's line and its handle.
    cairo_new_path(cr);
    const Vec2 top = at(0.44f, 0.1f, 41), bottom = at(0.44f, 0.1f, 17);
    cairo_move_to(cr, top.x, top.y);
    cairo_line_to(cr, bottom.x, bottom.y);
    stroke_outline(cr, Outline::detail);
    draw_wood_piece(
        cr, [](cairo_t* x) { path_capsule(x, at(0.34f, 0.1f, 33), at(0.4f, 0.1f, 33), 2.5f); },
        k_stain, Outline::none, 661, false);
  }));
  p.push_back(drawn_piece({body}, 7,
                          [](cairo_t* cr) {
                            draw_headlights(cr);
                            draw_bumper(cr);
                          },
                          {game::car_front_piece.picture}));
  // The near wheels.
  p.push_back(drawn_piece({wheel_a}, 8, [a](cairo_t* cr) { draw_wheel_tyre(cr, a); }));
  p.push_back(drawn_piece({wheel_b}, 9, [b](cairo_t* cr) { draw_wheel_tyre(cr, b); }));
  p.push_back(drawn_piece({wheel_a}, 10, [a](cairo_t* cr) { draw_wheel_hub(cr, a); }));
  p.push_back(drawn_piece({wheel_b}, 11, [b](cairo_t* cr) { draw_wheel_hub(cr, b); }));
  (void)palette::outline;
  toy.ready_paints = {"", "", "orange", "orange", "", "", "red", "", "", "", "orange", "orange"};
  return toy;
}

}  // namespace wk::assetgen
