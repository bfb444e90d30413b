// The robot: a box body with a button panel and its side showing, a square head with round eyes
// and an antenna, one arm raised a little behind the body, one hanging in front, short legs.
#include <numbers>

#include "content/solid_toy_shapes.h"
#include "content/solid_toys.h"
#include "palette.h"
#include "shapes.h"

namespace wk::assetgen {

namespace {
constexpr float k_pi = std::numbers::pi_v<float>;

// Detail and part numbers, as the tables number them.
enum Detail { back_plate = 0, legs = 1, body = 2, left_arm = 3, right_arm = 4, head = 5 };

void claw(cairo_t* cr, Vec2 centre) {
  // An open round claw: a thick ring with its mouth facing down.
  draw_wood_piece(
      cr,
      [&](cairo_t* c) {
        path_arc_band(c, centre, 12, 9, 0.55f * k_pi + k_pi, 0.45f * k_pi + 2 * k_pi);
      },
      k_stain, Outline::detail, 31, false);
}

void rivet(cairo_t* cr, Vec2 at) {
  draw_wood_disc(cr, at, 4.5f, Color::from_rgb8(0xD8, 0xB0, 0x7A), Outline::detail, 3);
}
}  // namespace

ToyModel robot_model() {
  ToyModel toy;
  auto& p = toy.pieces;
  // The body's side, behind the body: dark wood with a column of rivets.
  p.push_back(drawn_piece({back_plate}, 0, [](cairo_t* cr) {
    draw_wood_piece(
        cr,
        [](cairo_t* c) {
          path_rounded_rect(c, {600, 282, 142, 130}, 22);
        },
        k_dark_wood, Outline::prop, 11);
    for (float y : {306.0f, 346.0f, 386.0f}) rivet(cr, {727, y});
  }));
  // Left arm, raised a little, behind the body.
  p.push_back(wood_piece(
      {left_arm}, 3,
      [](cairo_t* c) {
        path_capsule(c, {569, 300}, {543, 368}, 12);
      },
      k_paint_wood, Outline::prop, 13));
  p.push_back(drawn_piece({left_arm}, 4, [](cairo_t* cr) {
    draw_wood_disc(cr, {557, 334}, 9, k_natural_wood, Outline::detail, 17);
    claw(cr, {541, 386});
  }));
  // Legs: round soles behind, the legs over them.
  p.push_back(drawn_piece({legs}, 1, [](cairo_t* cr) {
    for (float x : {609.0f, 651.0f}) {
      draw_wood_piece(
          cr,
          [x](cairo_t* c) {
            path_ellipse(c, {x, 479}, {25, 13});
          },
          k_stain, Outline::prop, 19, false);
      draw_highlight(cr, {x - 9, 473}, {8, 3});
    }
  }));
  p.push_back(drawn_piece({legs}, 2, [](cairo_t* cr) {
    // Sturdy legs side by side, so the middle of the pair is wood a finger can find.
    for (float x : {615.0f, 645.0f}) {
      draw_wood_piece(
          cr,
          [x](cairo_t* c) {
            path_rounded_rect(c, {x - 16, 402, 32, 74}, 12);
          },
          k_paint_wood, Outline::prop, 23);
    }
  }));
  // The body box and its panel of buttons.
  p.push_back(wood_piece(
      {body}, 5,
      [](cairo_t* c) {
        path_rounded_rect(c, {562, 276, 146, 136}, 22);
      },
      k_paint_wood, Outline::prop, 29));
  p.push_back(drawn_piece({body}, 6, [](cairo_t* cr) {
    draw_wood_piece(
        cr,
        [](cairo_t* c) {
          path_rounded_rect(c, {587, 302, 92, 84}, 16);
        },
        k_natural_wood, Outline::detail, 37);
    const Color buttons[] = {palette::accent_red, palette::accent_yellow, palette::accent_blue};
    for (int i = 0; i < 3; ++i)
      draw_wood_disc(cr, {610.0f + 23 * i, 334}, 9.5f, buttons[i], Outline::detail, 41);
    draw_wood_piece(
        cr,
        [](cairo_t* c) {
          path_rounded_rect(c, {604, 358, 58, 10}, 5);
        },
        k_stain, Outline::none, 43, false);
  }));
  // Right arm, hanging in front of the body's edge.
  p.push_back(wood_piece(
      {right_arm}, 7,
      [](cairo_t* c) {
        path_capsule(c, {694, 342}, {690, 410}, 12);
      },
      k_paint_wood, Outline::prop, 47));
  p.push_back(drawn_piece({right_arm}, 8, [](cairo_t* cr) {
    draw_wood_disc(cr, {694, 342}, 13, k_natural_wood, Outline::detail, 53);
    draw_wood_disc(cr, {691, 380}, 9, k_natural_wood, Outline::detail, 59);
    claw(cr, {689, 428});
  }));
  // The head, then its face, ears and antenna over it.
  p.push_back(wood_piece(
      {head}, 9,
      [](cairo_t* c) {
        path_rounded_rect(c, {586, 197, 104, 86}, 26);
      },
      k_paint_wood, Outline::prop, 61));
  p.push_back(drawn_piece({head}, 10, [](cairo_t* cr) {
    draw_wood_piece(
        cr,
        [](cairo_t* c) {
          path_rounded_rect(c, {635, 183, 6, 18}, 3);
        },
        k_natural_wood, Outline::detail, 67, false);
    draw_wood_disc(cr, {638, 181}, 7.5f, palette::accent_red, Outline::detail, 71);
    for (float x : {586.0f, 690.0f})
      draw_wood_disc(cr, {x, 240}, 10, k_natural_wood, Outline::detail, 73);
    draw_toy_eye(cr, {617, 234}, 12);
    draw_toy_eye(cr, {659, 234}, 12);
    draw_cheek(cr, {604, 259}, 8);
    draw_cheek(cr, {672, 259}, 8);
    draw_shape(
        cr,
        [](cairo_t* c) {
          path_arc_band(c, {638, 250}, 13, 4.5f, 0.2f * k_pi, 0.8f * k_pi);
        },
        Color::from_rgb8(0x7A, 0x3B, 0x2E), Outline::none);
  }));
  toy.ready_paints = {"", "", "blue", "red", "", "lightblue", "", "red", "", "yellow", ""};
  return toy;
}

}  // namespace wk::assetgen
