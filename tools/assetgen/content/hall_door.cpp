/*
 * Draws a workshop door onto the caller's canvas, with its step, frame, planks, lit window and
 * knob, and a hanging sign with a toy on it. The layers go from back to front, each hiding edges
 * of those before, so their order matters. Positions follow from the door's area, while details
 * such as the window, knob and sign keep a fixed size. The drawing goes beyond that area: the step
 * sticks out 14 on both sides, and the sign's nail reaches 122 above the top.
 */
#include "content/hall_door.h"

#include <array>
#include <cmath>
#include <numbers>

#include "content/workshop_room.h"
#include "house_style.h"
#include "palette.h"
#include "shapes.h"
#include "textures.h"

namespace wk::assetgen {

namespace {

constexpr double k_pi = std::numbers::pi;
constexpr Color k_brass = Color::from_rgb8(0xE9, 0xB9, 0x4A);
constexpr Color k_glow = Color::from_rgb8(0xFF, 0xE6, 0xA6);

// An upright shape with a round top: straight sides from `bottom` up, a half circle over them.
void path_arch(cairo_t* cr, float x0, float x1, float top, float bottom) {
  // The radius is half the width, so the sides turn into the arch at top + r. With x0 = 0, x1 =
  // 200 and top = 0, the curve runs from (0, 100) over (100, 0) to (200, 100). The bottom must lie
  // below top + r.
  const float r = (x1 - x0) / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x0, bottom);
  cairo_line_to(cr, x0, top + r);
  // In cairo y grows downwards, so going from pi to 2 pi passes over the top.
  cairo_arc(cr, x0 + r, top + r, r, k_pi, 2 * k_pi);
  cairo_line_to(cr, x1, bottom);
  cairo_close_path(cr);
}

// A little wooden car: red body, a cabin with a window, two round wheels.
void draw_car(cairo_t* cr, Vec2 c) {
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_rounded_rect(k, {c.x - 26, c.y - 26, 34, 24}, 8);
      },
      palette::accent_yellow, Outline::detail);
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_rounded_rect(k, {c.x - 20, c.y - 21, 22, 14}, 4);
      },
      lighter(palette::accent_blue, 0.3f), Outline::detail);
  // Painted after the cabin, whose lower edge it covers.
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_rounded_rect(k, {c.x - 44, c.y - 6, 88, 26}, 11);
      },
      palette::accent_red, Outline::prop);
  draw_highlight(cr, {c.x - 28, c.y + 1}, {10, 4});
  // The wheels reach 34 below c.y. On the sign that is 30 below the board's centre, just inside
  // the pale face's 32.
  for (float x : {c.x - 24, c.x + 24}) {
    draw_shape(
        cr,
        [&](cairo_t* k) {
          path_ellipse(k, {x, c.y + 22}, {12, 12});
        },
        Color::from_rgb8(0x6B, 0x5B, 0x55), Outline::prop);
    draw_shape(
        cr,
        [&](cairo_t* k) {
          path_ellipse(k, {x, c.y + 22}, {5, 5});
        },
        palette::natural_wood, Outline::detail);
  }
}

// A teddy bear sitting: round ears, a pale muzzle, a round tummy.
void draw_teddy(cairo_t* cr, Vec2 c) {
  const Color fur = Color::from_rgb8(0xB9, 0x7A, 0x48);
  const Color pale = Color::from_rgb8(0xF1, 0xD2, 0xA8);
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_ellipse(k, {c.x, c.y + 20}, {24, 19});
      },
      fur, Outline::prop);
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_ellipse(k, {c.x, c.y + 22}, {13, 11});
      },
      pale, Outline::detail);
  // The sign of s mirrors the ear. The ears come before the head, which then covers their inner
  // edges.
  for (float s : {-1.0f, 1.0f}) {
    draw_shape(
        cr,
        [&](cairo_t* k) {
          path_ellipse(k, {c.x + s * 19, c.y - 26}, {10, 10});
        },
        fur, Outline::prop);
    draw_shape(
        cr,
        [&](cairo_t* k) {
          path_ellipse(k, {c.x + s * 19, c.y - 26}, {5, 5});
        },
        pale, Outline::none);
  }
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_ellipse(k, {c.x, c.y - 12}, {23, 21});
      },
      fur, Outline::prop);
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_ellipse(k, {c.x, c.y - 5}, {10, 8});
      },
      pale, Outline::detail);
  set_source(cr, palette::outline);
  for (float s : {-1.0f, 1.0f}) {
    cairo_arc(cr, c.x + s * 9, c.y - 17, 3, 0, 2 * k_pi);
    cairo_fill(cr);
  }
  path_ellipse(cr, {c.x, c.y - 8}, {4, 3});
  cairo_fill(cr);
  draw_highlight(cr, {c.x - 9, c.y - 24}, {7, 4});
}

// The centre is that of the board; the nail and cords rise above it.
void draw_sign(cairo_t* cr, Vec2 centre, DoorSign sign) {
  const Rect board{centre.x - 90, centre.y - 42, 180, 84};
  const Vec2 nail{centre.x, board.y - 16};
  // Two cords from one nail, like a picture hung on the wall.
  set_source(cr, palette::outline);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The cord ends lie 8 below the board's top edge, so the board painted later hides them.
  cairo_move_to(cr, board.x + 34, board.y + 8);
  cairo_line_to(cr, nail.x, nail.y);
  cairo_line_to(cr, board.x + board.w - 34, board.y + 8);
  cairo_stroke(cr);
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_ellipse(k, nail, {6, 6});
      },
      palette::wood_dark, Outline::detail);
  draw_contact_shadow(cr, {centre.x + 6, board.y + board.h + 2}, {84, 8});
  draw_shape(
      cr, [&](cairo_t* k) { path_rounded_rect(k, board, 20); }, palette::wood_mid, Outline::prop,
      [](cairo_t* k, Rect box) { draw_wood_grain(k, box, palette::wood_mid, 51, 7); });
  // The pale face is 10 smaller than the board on every side, 160 by 64, which leaves a wooden
  // rim.
  const Rect face{board.x + 10, board.y + 10, board.w - 20, board.h - 20};
  draw_shape(
      cr, [&](cairo_t* k) { path_rounded_rect(k, face, 13); }, Color::from_rgb8(0xFF, 0xF1, 0xD4),
      Outline::detail);
  // Any sign other than the wooden toy gets the teddy.
  if (sign == DoorSign::wooden_toy) {
    draw_car(cr, {centre.x, centre.y - 4});
  } else {
    draw_teddy(cr, {centre.x, centre.y - 2});
  }
}

}  // namespace

void draw_hall_door(cairo_t* cr, Rect area, Color paint, DoorSign sign) {
  // Keeps the colours, line widths and caps set below from leaking into the caller's drawing.
  cairo_save(cr);
  const float x0 = area.x, x1 = area.x + area.w;
  const float top = area.y, bottom = area.y + area.h;
  const Color frame = palette::wood_dark;
  draw_contact_shadow(cr, {area.x + area.w / 2, bottom + 2}, {area.w * 0.62f, 16});
  // The stone step it stands on, then the frame and the painted door inside it.
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_rounded_rect(k, {x0 - 14, bottom - 18, area.w + 28, 24}, 10);
      },
      calm(Color::from_rgb8(0xB8, 0xAE, 0xA4), 0.1f), Outline::prop);
  // The frame's foot is 2 below the top of the step, so no gap shows between them.
  draw_shape(
      cr, [&](cairo_t* k) { path_arch(k, x0, x1, top, bottom - 16); }, frame, Outline::prop,
      [](cairo_t* k, Rect box) { draw_wood_grain(k, box, palette::wood_dark, 61, 9); });
  // Moving the top and both sides in by the same amount shrinks the radius by 20 but leaves the
  // arch's centre where it was, so the frame is equally wide all the way round.
  const float inset = 20;
  const float l0 = x0 + inset, l1 = x1 - inset, ltop = top + inset;
  const float lbottom = bottom - 18;
  draw_shape(
      cr, [&](cairo_t* k) { path_arch(k, l0, l1, ltop, lbottom); }, paint, Outline::prop,
      [&](cairo_t* k, Rect box) {
        draw_wood_grain(k, box, paint, 63, 8);
        // Upright planks.
        for (float x = l0 + (l1 - l0) / 4; x < l1 - 4; x += (l1 - l0) / 4) {
          // For a door panel 200 wide the lines fall at 50, 100 and 150. The loop stops 4 short of
          // the right edge, so rounding can't add a fourth line there.
          set_source(k, Color{palette::outline.r, palette::outline.g, palette::outline.b, 0.45f});
          cairo_set_line_width(k, 3);
          cairo_move_to(k, x, box.y);
          cairo_line_to(k, x, box.y + box.h);
          cairo_stroke(k);
        }
      });
  // Two cross boards, with round-headed nails.
  const float brace_high = ltop + (l1 - l0) / 2 + 60, brace_low = lbottom - 44;
  // The upper board starts 60 below the point where the arch begins, so both boards lie where the
  // door has its full width.
  for (float y : {brace_high, brace_low}) {
    const Rect brace{l0 + 4, y, l1 - l0 - 8, 26};
    draw_shape(
        cr, [&](cairo_t* k) { path_rounded_rect(k, brace, 9); }, darker(paint, 0.1f),
        Outline::detail);
    // Four nails, the outer ones 16 from the ends: on a board 182 wide they sit at 16, 66, 116 and
    // 166. The limit of 174 lies beyond the fourth, so rounding can't lose it.
    for (float x = brace.x + 16; x < brace.x + brace.w - 8; x += (brace.w - 32) / 3) {
      draw_shape(
          cr,
          [&](cairo_t* k) {
            path_ellipse(k, {x, y + 13}, {4, 4});
          },
          k_brass, Outline::detail);
    }
  }
  // A round window in the arch, warm light inside: someone is at work in there.
  const Vec2 pane{(x0 + x1) / 2, ltop + (l1 - l0) / 2 - 6};
  // A disc of radius 44 with the glass of radius 34 painted over it leaves a ring 10 wide.
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_ellipse(k, pane, {44, 44});
      },
      frame, Outline::prop);
  cairo_save(cr);
  path_ellipse(cr, pane, {34, 34});
  // The bright spot is off centre, up and to the left, and the outer radius of 36 takes the
  // gradient a little past the glass.
  cairo_pattern_t* glow =
      cairo_pattern_create_radial(pane.x - 10, pane.y - 10, 4, pane.x, pane.y, 36);
  cairo_pattern_add_color_stop_rgb(glow, 0, 1, 0.98, 0.88);
  cairo_pattern_add_color_stop_rgb(glow, 1, k_glow.r, k_glow.g * 0.92, k_glow.b * 0.8);
  cairo_set_source(cr, glow);
  // The path is kept because the outline is stroked along it next.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(glow);
  stroke_outline(cr, Outline::detail);
  cairo_restore(cr);
  // The window's cross, drawn after the glass so that the light lies behind it.
  set_source(cr, frame);
  cairo_set_line_width(cr, 6);
  cairo_move_to(cr, pane.x - 34, pane.y);
  cairo_line_to(cr, pane.x + 34, pane.y);
  cairo_move_to(cr, pane.x, pane.y - 34);
  cairo_line_to(cr, pane.x, pane.y + 34);
  cairo_stroke(cr);
  draw_highlight(cr, {pane.x - 16, pane.y - 16}, {9, 6});
  // The knob, big and round, at a child's height.
  const Vec2 knob{l1 - 30, (brace_high + 26 + brace_low) / 2};
  // The knob sits midway between the two cross boards: with the upper one at 300 and the lower at
  // 500, its y is (326 + 500) / 2 = 413. Its plate is 52 tall, so a short door would bring the
  // boards into it.
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_rounded_rect(k, {knob.x - 10, knob.y - 26, 20, 52}, 9);
      },
      darker(k_brass, 0.2f), Outline::detail);
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_ellipse(k, knob, {14, 14});
      },
      k_brass, Outline::prop);
  draw_highlight(cr, {knob.x - 5, knob.y - 5}, {6, 4});
  // Light spills from under the door.
  set_source(cr, Color{k_glow.r, k_glow.g, k_glow.b, 0.9f});
  // A strip 5 high that ends 1 above the foot of the door.
  path_rounded_rect(cr, {l0 + 12, lbottom - 6, l1 - l0 - 24, 5}, 2.5f);
  cairo_fill(cr);
  // The board's lower edge hangs 16 above the top of the arch.
  draw_sign(cr, {(x0 + x1) / 2, top - 58}, sign);
  cairo_restore(cr);
}

}  // namespace wk::assetgen
