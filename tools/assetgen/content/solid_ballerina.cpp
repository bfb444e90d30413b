// The ballerina: a wooden doll on a round music-box stand, a lacy tutu over a long skirt, a
// bodice with puffed sleeves, one arm raised high and one on the hip, a bun on her head.
#include <array>
#include <cmath>
#include <numbers>

#include "content/solid_toy_shapes.h"
#include "content/solid_toys.h"
#include "game/workshop/solid/solid_details_table.h"
#include "shapes.h"

namespace wk::assetgen {

namespace {
constexpr float k_pi = std::numbers::pi_v<float>;

enum Detail { stand = 0, raised_arm = 1, frill_right = 2, frill_left = 3, tutu = 4, bodice = 5 };

// The stand is a short cylinder seen a little from above.
constexpr Vec2 k_top{583, 416};
constexpr Vec2 k_radii{98, 22};
// The raised lip at the top's front edge: the rim shows from here down.
constexpr Vec2 k_lip{88, 16};
constexpr float k_rim_depth = 44;

constexpr Color k_skin = Color::from_rgb8(0xF6, 0xDA, 0xB8);
constexpr Color k_hair = Color::from_rgb8(0x8A, 0x55, 0x33);
constexpr Color k_lace = Color::from_rgb8(0xFF, 0xF8, 0xF3);

void ellipse_arc(cairo_t* cr, Vec2 c, Vec2 r, float a0, float a1, bool negative) {
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, r.x, r.y);
  if (negative) {
    cairo_arc_negative(cr, 0, 0, 1, a0, a1);
  } else {
    cairo_arc(cr, 0, 0, 1, a0, a1);
  }
  cairo_restore(cr);
}

void rim_path(cairo_t* c) {
  const float bottom = k_top.y + k_rim_depth;
  cairo_move_to(c, k_top.x - k_radii.x, k_top.y);
  cairo_line_to(c, k_top.x - k_radii.x, bottom);
  ellipse_arc(c, {k_top.x, bottom}, k_radii, k_pi, 0, true);
  cairo_line_to(c, k_top.x + k_radii.x, k_top.y);
  cairo_line_to(c, k_top.x + k_lip.x, k_top.y);
  ellipse_arc(c, k_top, k_lip, 0, k_pi, false);
  cairo_close_path(c);
}

// One half of the long skirt: from the waist it flares out to a scalloped hem.
void skirt_half_path(cairo_t* c, float side) {
  // The hem tucks in behind the stand's lip.
  const float cx = 593, waist = 394, hem = 440;
  const float inner = cx - side * 7, outer = cx + side * 74;
  cairo_move_to(c, inner, waist);
  cairo_line_to(c, cx + side * 24, waist + 1);
  cairo_curve_to(c, cx + side * 40, waist + 10, outer - side * 6, hem - 18, outer, hem - 2);
  // Scallops back along the hem to the middle.
  const int scallops = 4;
  for (int i = 0; i < scallops; ++i) {
    const float x0 = outer + (inner - outer) * static_cast<float>(i) / scallops;
    const float x1 = outer + (inner - outer) * static_cast<float>(i + 1) / scallops;
    cairo_curve_to(c, x0, hem + 7, x1, hem + 7, x1, hem + (i + 1 == scallops ? 2 : 0));
  }
  cairo_close_path(c);
}

void tutu_layer(cairo_t* c, Vec2 centre, Vec2 r, int ruffles) {
  cairo_new_sub_path(c);
  for (int i = 0; i <= ruffles * 2; ++i) {
    const float a = 2 * k_pi * static_cast<float>(i) / (ruffles * 2);
    const float k = i % 2 ? 1.0f : 0.9f;
    const float x = centre.x + r.x * k * std::cos(a), y = centre.y + r.y * k * std::sin(a);
    if (i == 0) {
      cairo_move_to(c, x, y);
    } else {
      const float am = a - k_pi / (ruffles * 2);
      cairo_curve_to(c, centre.x + r.x * 1.02f * std::cos(am),
                     centre.y + r.y * 1.02f * std::sin(am), centre.x + r.x * 1.02f * std::cos(am),
                     centre.y + r.y * 1.02f * std::sin(am), x, y);
    }
  }
  cairo_close_path(c);
}
}  // namespace

ToyModel ballerina_model() {
  ToyModel toy;
  auto& p = toy.pieces;
  const std::string_view trim = game::ballerina_stand_pieces[2].picture;
  // The stand: its top, then its rim in front.
  p.push_back(drawn_piece({stand}, 0, [](cairo_t* cr) {
    draw_wood_piece(
        cr, [](cairo_t* c) { path_ellipse(c, k_top, k_radii); }, k_paint_wood, Outline::prop, 401);
  }));
  // The long skirt: the left half behind the right.
  p.push_back(wood_piece(
      {frill_left}, 2, [](cairo_t* c) { skirt_half_path(c, -1); }, k_paint_wood, Outline::prop,
      403));
  p.push_back(wood_piece(
      {frill_right}, 2, [](cairo_t* c) { skirt_half_path(c, 1); }, k_paint_wood, Outline::prop,
      405));
  p.push_back(wood_piece({stand}, 4, rim_path, k_paint_wood, Outline::prop, 407));
  // The raised arm: sleeve, glove, hand.
  p.push_back(wood_piece(
      {raised_arm}, 1,
      [](cairo_t* c) {
        path_capsule(c, {655, 290}, {690, 252}, 10);
      },
      k_paint_wood, Outline::prop, 409));
  p.push_back(wood_piece(
      {raised_arm}, 3,
      [](cairo_t* c) {
        path_capsule(c, {680, 264}, {707, 220}, 7.5f);
      },
      k_paint_wood, Outline::prop, 411));
  p.push_back(drawn_piece({raised_arm}, 6, [](cairo_t* cr) {
    draw_wood_disc(cr, {712, 212}, 9, k_skin, Outline::prop, 413);
  }));
  // The tutu's lace, and the stand's golden trim over the rim (both left as drawn).
  p.push_back(drawn_piece({tutu}, 5, [](cairo_t* cr) {
    draw_shape(
        cr,
        [](cairo_t* c) {
          tutu_layer(c, {593, 388}, {82, 14}, 9);
        },
        k_lace, Outline::prop);
    draw_shape(
        cr,
        [](cairo_t* c) {
          tutu_layer(c, {593, 384}, {64, 10}, 8);
        },
        Color::from_rgb8(0xFF, 0xEE, 0xF0), Outline::detail);
    cairo_set_source_rgba(cr, 0.85, 0.6, 0.65, 0.6);
    for (int i = 0; i < 9; ++i) {
      const float a = k_pi * (0.15f + 0.7f * static_cast<float>(i) / 8);
      cairo_arc(cr, 593 + 71 * std::cos(a), 387 + 11 * std::sin(a), 2.2, 0, 2 * k_pi);
      cairo_fill(cr);
    }
  }));
  p.push_back(drawn_piece(
      {stand}, 5,
      [](cairo_t* cr) {
        const float y = k_top.y + k_rim_depth * 0.55f;
        cairo_new_path(cr);
        ellipse_arc(cr, {k_top.x, y}, {k_radii.x - 1.5f, k_radii.y}, k_pi - 0.02f, 0.02f, true);
        set_source(cr, Color::from_rgb8(0x5A, 0x3B, 0x2E, 0.85f));
        cairo_set_line_width(cr, 9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        set_source(cr, k_gold_trim);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        for (int i = 1; i < 8; ++i) {
          const float a = k_pi * static_cast<float>(i) / 8;
          draw_wood_disc(cr, {k_top.x + (k_radii.x - 2) * std::cos(a), y + k_radii.y * std::sin(a)},
                         3.5f, k_gold_trim, Outline::none, 417);
        }
        draw_highlight(cr, {k_top.x - 52, k_top.y - 6}, {26, 6});
      },
      {trim}));
  // Face, hair and the arm on the hip, then the bodice over them.
  p.push_back(drawn_piece({bodice}, 7, [](cairo_t* cr) {
    // The arm on the hip: upper arm out to the elbow, forearm back in to the waist.
    draw_wood_piece(
        cr,
        [](cairo_t* c) {
          path_capsule(c, {574, 296}, {542, 334}, 7.5f);
        },
        k_skin, Outline::prop, 419, false);
    draw_wood_piece(
        cr,
        [](cairo_t* c) {
          path_capsule(c, {542, 334}, {572, 362}, 7);
        },
        k_skin, Outline::prop, 421, false);
    draw_wood_piece(
        cr,
        [](cairo_t* c) {
          path_rounded_rect(c, {587, 262, 14, 26}, 6);
        },
        k_skin, Outline::prop, 423, false);
    draw_wood_disc(cr, {594, 203}, 15, k_hair, Outline::prop, 425);
    draw_wood_disc(cr, {594, 238}, 33, k_skin, Outline::prop, 427);
    // Hair over the top of the head, parted in the middle.
    draw_shape(
        cr,
        [](cairo_t* c) {
          cairo_move_to(c, 561, 240);
          cairo_curve_to(c, 560, 200, 628, 200, 627, 240);
          cairo_curve_to(c, 620, 224, 604, 218, 594, 222);
          cairo_curve_to(c, 584, 218, 568, 224, 561, 240);
          cairo_close_path(c);
        },
        k_hair, Outline::detail);
    for (float x : {581.0f, 607.0f}) {
      // Happy closed eyes.
      draw_shape(
          cr,
          [x](cairo_t* c) {
            path_arc_band(c, {x, 240}, 6, 3, 1.15f * k_pi, 1.85f * k_pi);
          },
          Color::from_rgb8(0x4A, 0x32, 0x28), Outline::none);
    }
    draw_cheek(cr, {574, 254}, 7);
    draw_cheek(cr, {614, 254}, 7);
    draw_shape(
        cr,
        [](cairo_t* c) {
          path_arc_band(c, {594, 252}, 8, 3.5f, 0.2f * k_pi, 0.8f * k_pi);
        },
        Color::from_rgb8(0xC0, 0x4A, 0x4A), Outline::none);
  }));
  p.push_back(drawn_piece({bodice}, 8, [](cairo_t* cr) {
    // Puffed sleeves at both shoulders, the bodice between them ending in a point on the tutu.
    for (float x : {569.0f, 626.0f}) {
      draw_wood_piece(
          cr,
          [x](cairo_t* c) {
            path_ellipse(c, {x, 292}, {17, 13});
          },
          k_paint_wood, Outline::prop, 429);
    }
    const std::array<Vec2, 6> body{
        {{573, 282}, {615, 282}, {612, 330}, {608, 382}, {594, 396}, {580, 382}}};
    draw_wood_piece(
        cr, [&](cairo_t* c) { path_rounded_polygon(c, body, 10); }, k_paint_wood, Outline::prop,
        431);
  }));
  toy.ready_paints = {"lightblue", "pink", "pink", "white", "lightblue", "", "", "", "pink"};
  return toy;
}

}  // namespace wk::assetgen
