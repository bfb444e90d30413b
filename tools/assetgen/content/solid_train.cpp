// The train: a little steam engine climbing to the right. A long chassis, a cabin with an open
// top under its roof at the back, the boiler with a steam dome, a tall chimney and a front lamp,
// two small wheels and one big driving wheel.
#include <cmath>
#include <numbers>

#include "content/solid_toy_shapes.h"
#include "content/solid_toys.h"
#include "palette.h"
#include "shapes.h"

namespace wk::assetgen {

namespace {
constexpr float k_pi = std::numbers::pi_v<float>;

enum Detail {
  frame = 0,
  small_wheel_a = 1,
  small_wheel_b = 2,
  big_wheel = 3,
  cabin_floor = 4,
  boiler = 5,
  boiler_top = 6,
  cabin_walls = 7,
  cabin_front = 8,
  roof = 9
};
enum Part { boiler_part = 0, lamp_part = 4, chimney_part = 5, cabin_part = 6, roof_part = 7 };

// The engine climbs gently: everything along it follows this slope.
constexpr float k_slope = -0.2f;
constexpr float k_seam_x = 623;  // where the chassis passes from the cabin's paint to the boiler's
float chassis_y(float x) {
  return 371 + k_slope * (x - k_seam_x);
}
constexpr float k_tilt = -0.1974f;  // atan(k_slope), radians

constexpr Vec2 k_boiler_centre{665, 342};
constexpr float k_boiler_half_length = 80;
constexpr float k_boiler_radius = 26;

void chassis_path(cairo_t* c) {
  const Vec2 a{506, chassis_y(506)}, b{740, chassis_y(740)};
  path_capsule(c, a, b, 10);
}

// The chassis, cut where its paint changes; both halves carry the whole outline, so together
// they show no seam.
void draw_chassis(cairo_t* cr, bool front_half) {
  cairo_save(cr);
  if (front_half) {
    cairo_rectangle(cr, k_seam_x - 2, 0, 1000, 1000);
  } else {
    cairo_rectangle(cr, 0, 0, k_seam_x - 2, 1000);
  }
  cairo_clip(cr);
  draw_wood_piece(cr, chassis_path, k_paint_wood, Outline::prop, 701);
  // Buffer caps at both ends.
  for (float x : {512.0f, 734.0f})
    draw_wood_disc(cr, {x, chassis_y(x)}, 6, k_stain, Outline::detail, 703);
  cairo_restore(cr);
}

// The axle box under the chassis that holds the second small wheel, which runs lower.
void axle_box_path(cairo_t* c) {
  path_rounded_rect(c, {644, chassis_y(655) - 4, 22, 409 - chassis_y(655)}, 6);
}

void draw_axle_box(cairo_t* cr, float from, float to, Color base) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, from, 1000, to - from);
  cairo_clip(cr);
  draw_wood_piece(cr, axle_box_path, base, Outline::prop, 705, false);
  cairo_restore(cr);
}

void draw_frame_natural(cairo_t* cr) {
  draw_axle_box(cr, 0, 1000, k_dark_wood);
  draw_wood_piece(cr, chassis_path, k_natural_wood, Outline::prop, 701);
  for (float x : {512.0f, 734.0f})
    draw_wood_disc(cr, {x, chassis_y(x)}, 6, k_stain, Outline::detail, 703);
}

void draw_spoked_wheel(cairo_t* cr, Vec2 c, float r, Color base, std::uint32_t seed) {
  draw_wood_disc(cr, c, r, base, Outline::prop, seed);
  draw_shape(
      cr,
      [&](cairo_t* x) {
        path_ellipse(x, c, {r - 6, r - 6});
      },
      darker(base, 0.06f), Outline::detail);
  set_source(cr, darker(base, 0.3f));
  cairo_set_line_width(cr, 2.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 6; ++i) {
    const float a = k_pi * static_cast<float>(i) / 3;
    cairo_move_to(cr, c.x + 6 * std::cos(a), c.y + 6 * std::sin(a));
    cairo_line_to(cr, c.x + (r - 7) * std::cos(a), c.y + (r - 7) * std::sin(a));
  }
  cairo_stroke(cr);
  draw_wood_disc(cr, c, r * 0.22f, k_natural_wood, Outline::detail, seed + 1);
}

void draw_boiler(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, k_boiler_centre.x, k_boiler_centre.y);
  cairo_rotate(cr, k_tilt);
  const Rect barrel{-k_boiler_half_length, -k_boiler_radius, 2 * k_boiler_half_length,
                    2 * k_boiler_radius};
  draw_wood_piece(
      cr, [&](cairo_t* c) { path_rounded_rect(c, barrel, 16); }, k_paint_wood, Outline::prop, 711);
  // Two bands round the barrel and the round smokebox door at the front.
  for (float x : {-30.0f, 30.0f}) {
    draw_shape(
        cr,
        [&](cairo_t* c) {
          path_rounded_rect(c, {x - 4, -k_boiler_radius + 1, 8, 2 * k_boiler_radius - 2}, 4);
        },
        darker(k_paint_wood, 0.1f), Outline::detail);
  }
  draw_wood_piece(
      cr,
      [&](cairo_t* c) {
        path_ellipse(c, {k_boiler_half_length - 2, 0}, {8, k_boiler_radius - 2});
      },
      darker(k_paint_wood, 0.05f), Outline::prop, 713, false);
  cairo_restore(cr);
  draw_highlight(cr, {k_boiler_centre.x - 30, k_boiler_centre.y - 14}, {34, 6});
}

// The point on top of the boiler above screen x.
float boiler_top_y(float x) {
  return k_boiler_centre.y + k_slope * (x - k_boiler_centre.x) - k_boiler_radius - 1;
}

void draw_dome(cairo_t* cr) {
  const float y = boiler_top_y(640);
  draw_wood_piece(
      cr,
      [y](cairo_t* c) {
        cairo_move_to(c, 620, y + 6);
        cairo_curve_to(c, 620, y - 22, 660, y - 22, 660, y + 4);
        cairo_close_path(c);
      },
      k_paint_wood, Outline::prop, 721);
  draw_highlight(cr, {633, y - 8}, {5, 4});
}

void draw_chimney_stem(cairo_t* cr, float top) {
  const float y = boiler_top_y(676) + 8;
  draw_wood_piece(
      cr,
      [=](cairo_t* c) {
        path_rounded_rect(c, {666, top, 20, y - top}, 6);
      },
      k_paint_wood, Outline::prop, 731);
}

void draw_chimney_crown(cairo_t* cr) {
  // The wide crown at the chimney's top, and the stem under it down to the crown's seam.
  draw_wood_piece(
      cr,
      [](cairo_t* c) {
        path_rounded_rect(c, {666, 196, 20, 42}, 6);
      },
      k_paint_wood, Outline::prop, 733);
  draw_wood_piece(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 656, 166);
        cairo_line_to(c, 696, 166);
        cairo_curve_to(c, 698, 180, 690, 198, 684, 202);
        cairo_line_to(c, 668, 202);
        cairo_curve_to(c, 662, 198, 654, 180, 656, 166);
        cairo_close_path(c);
      },
      k_paint_wood, Outline::prop, 735);
  draw_shape(
      cr,
      [](cairo_t* c) {
        path_ellipse(c, {676, 167}, {19, 5});
      },
      darker(k_paint_wood, 0.25f), Outline::detail);
}

void draw_lamp(cairo_t* cr) {
  draw_wood_piece(
      cr,
      [](cairo_t* c) {
        path_rounded_rect(c, {714, 265, 24, 24}, 8);
      },
      k_stain, Outline::prop, 741, false);
  draw_shape(
      cr,
      [](cairo_t* c) {
        path_ellipse(c, {731, 277}, {6, 7});
      },
      Color::from_rgb8(0xFF, 0xE8, 0x8A), Outline::detail);
  draw_highlight(cr, {729, 274}, {3, 2});
}

void draw_lamp_stem(cairo_t* cr) {
  draw_wood_piece(
      cr,
      [](cairo_t* c) {
        path_rounded_rect(c, {721, 286, 10, boiler_top_y(726) - 280}, 4);
      },
      k_stain, Outline::detail, 743, false);
}

void draw_posts(cairo_t* cr) {
  for (float x : {524.0f, 600.0f}) {
    draw_wood_piece(
        cr,
        [x](cairo_t* c) {
          path_rounded_rect(c, {x - 4, 300, 8, 42}, 4);
        },
        k_paint_wood, Outline::detail, 751, false);
  }
}

void draw_walls(cairo_t* cr) {
  draw_wood_piece(
      cr,
      [](cairo_t* c) {
        path_rounded_rect(c, {514, 338, 98, 72}, 12);
      },
      k_paint_wood, Outline::prop, 761);
  // A round porthole in the cabin's side.
  draw_shape(
      cr,
      [](cairo_t* c) {
        path_ellipse(c, {548, 362}, {12, 12});
      },
      darker(k_paint_wood, 0.3f), Outline::detail);
}

void draw_front_panel(cairo_t* cr) {
  draw_wood_piece(
      cr,
      [](cairo_t* c) {
        path_rounded_rect(c, {502, 380, 112, 42}, 12);
      },
      k_paint_wood, Outline::prop, 771);
  for (float x : {518.0f, 598.0f})
    draw_wood_disc(cr, {x, 401}, 4, k_natural_wood, Outline::detail, 773);
}

void draw_floor(cairo_t* cr) {
  draw_wood_piece(
      cr,
      [](cairo_t* c) {
        path_rounded_rect(c, {516, 400, 102, 24}, 9);
      },
      k_paint_wood, Outline::prop, 781);
  draw_wood_piece(
      cr,
      [](cairo_t* c) {
        path_rounded_rect(c, {521, 417, 28, 14}, 5);
      },
      darker(k_paint_wood, 0.08f), Outline::detail, 783, false);
}

void draw_roof(cairo_t* cr) {
  draw_wood_piece(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 480, 296);
        cairo_curve_to(c, 500, 266, 590, 262, 608, 286);
        cairo_line_to(c, 608, 300);
        cairo_curve_to(c, 606, 306, 482, 308, 478, 302);
        cairo_close_path(c);
      },
      k_paint_wood, Outline::prop, 791);
}
}  // namespace

ToyModel train_model() {
  ToyModel toy;
  auto& p = toy.pieces;
  // The far side's wheels: on the assembling screen they are the wheels' copies; when painting
  // the big one shows behind the boiler and the back one under the cabin.
  p.push_back(drawn_piece({}, boiler_part, [](cairo_t* cr) {
    draw_spoked_wheel(cr, {641, 335}, 42, k_paint_wood, 801);
  }));
  p.push_back(drawn_piece({}, cabin_part, [](cairo_t* cr) {
    cairo_save(cr);
    cairo_rectangle(cr, 493, 0, 1000, 1000);
    cairo_clip(cr);
    draw_spoked_wheel(cr, {511, 408}, 28, k_paint_wood, 803);
    cairo_restore(cr);
  }));
  // The chassis: natural wood on the assembling screen, painted with the boiler in front of the
  // seam and with the cabin behind it.
  p.push_back(drawn_piece({frame}, -1, draw_frame_natural));
  p.push_back(drawn_piece({}, boiler_part, [](cairo_t* cr) {
    draw_axle_box(cr, 0, 382, k_paint_wood);
    draw_chassis(cr, true);
  }));
  p.push_back(drawn_piece({}, cabin_part, [](cairo_t* cr) { draw_chassis(cr, false); }));
  p.push_back(drawn_piece({cabin_floor}, cabin_part, draw_floor));
  p.push_back(drawn_piece({boiler}, boiler_part, draw_boiler));
  p.push_back(drawn_piece({boiler_top}, boiler_part, draw_dome));
  // Chimney and lamp: the tall chimney's crown and the lamp stand above the boiler's pictures on
  // the assembling screen, so only their bases belong to the boiler there.
  p.push_back(drawn_piece({boiler_top}, -1, [](cairo_t* cr) { draw_chimney_stem(cr, 282); }));
  p.push_back(drawn_piece({}, boiler_part, [](cairo_t* cr) { draw_chimney_stem(cr, 247); }));
  p.push_back(drawn_piece({}, chimney_part, draw_chimney_crown));
  p.push_back(drawn_piece({}, boiler_part, draw_lamp_stem));
  p.push_back(drawn_piece({}, lamp_part, draw_lamp));
  p.push_back(drawn_piece({cabin_walls}, boiler_part, draw_posts));
  p.push_back(drawn_piece({cabin_walls}, cabin_part, draw_walls));
  p.push_back(drawn_piece({cabin_front}, cabin_part, draw_front_panel));
  p.push_back(drawn_piece({roof}, roof_part, draw_roof));
  // The near wheels.
  p.push_back(drawn_piece({small_wheel_a}, 1, [](cairo_t* cr) {
    draw_spoked_wheel(cr, {599, 455}, 30, k_paint_wood, 811);
  }));
  p.push_back(drawn_piece({}, 2, [](cairo_t* cr) { draw_axle_box(cr, 391, 1000, k_paint_wood); }));
  p.push_back(drawn_piece({small_wheel_b}, 2, [](cairo_t* cr) {
    draw_spoked_wheel(cr, {655, 422}, 30, k_paint_wood, 811);
  }));
  p.push_back(drawn_piece({big_wheel}, 3, [](cairo_t* cr) {
    draw_spoked_wheel(cr, {724, 373}, 42, k_paint_wood, 801);
  }));
  toy.ready_paints = {"green", "red", "red", "red", "", "black", "blue", "yellow"};
  return toy;
}

}  // namespace wk::assetgen
