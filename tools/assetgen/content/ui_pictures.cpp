/*
 * Paints the round buttons and the window of the pause screen with cairo, then lists them as
 * recipes that pair a path and size from the game's table with a drawing function. Each button
 * function opens its own canvas, has the shared disc painted first, and sets its icon round the
 * point the disc returns. Icon measures are multiples of the picture's shorter side, while the
 * disc's margin and the whole pause window use fixed pixels. Later shapes cover earlier ones, so
 * the order of the drawing calls is part of each design.
 */
#include "content/ui_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "game/frame/ui_pictures_table.h"
#include "house_style.h"
#include "palette.h"
#include "shapes.h"
#include "textures.h"

namespace wk::assetgen {

namespace {

constexpr double k_pi = std::numbers::pi;
// Shared by the replay, home, play, pause and close icons and by the pause window's face, so a
// change here shows in all of them.
constexpr Color k_cream = Color::from_rgb8(0xFF, 0xF6, 0xE2);
constexpr Color k_plum = Color::from_rgb8(0xA4, 0x7C, 0xC8);

// A thick rounded stroke with the warm outline round it: the way icons are drawn on buttons.
void stroke_icon(cairo_t* cr, const PathBuilder& path, double width, Color c) {
  cairo_save(cr);
  // The current path is not part of what cairo_save keeps, so leftovers from earlier drawing are
  // dropped here; otherwise they would be stroked along with the icon.
  cairo_new_path(cr);
  path(cr);
  stroke_outlined(cr, width, c, 2 * static_cast<double>(Outline::prop));
  cairo_restore(cr);
}

// The round button itself, `colour` lit from the top left with a paler rim, filling the picture
// but for a clear margin (so its corners are transparent and its outline is whole).
Vec2 draw_button_disc(cairo_t* cr, int w, int h, Color colour) {
  const Vec2 c{w / 2.0f, h / 2.0f};
  // The margin does not scale: a 130 x 130 picture gives r = 61 and a rim radius of 59. The
  // shorter side must stay above 12, or the rim's radius is no longer positive.
  const float r = std::min(w, h) / 2.0f - 4;
  draw_contact_shadow(cr, {c.x + 1, c.y + r * 0.1f}, {r * 0.98f, r * 0.98f});
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_ellipse(k, c, {r - 2, r - 2});
      },
      darker(colour, 0.18f), Outline::prop);
  // The face is smaller than the rim and raised by 4% of r, which leaves more rim showing below
  // than above: about 10 pixels against 5 when r is 61.
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_ellipse(k, {c.x, c.y - r * 0.04f}, {r * 0.84f, r * 0.84f});
      },
      colour, Outline::detail);
  draw_highlight(cr, {c.x - r * 0.36f, c.y - r * 0.44f}, {r * 0.3f, r * 0.18f});
  // This is the centre of the raised face, not of the picture, so icons placed on it sit in the
  // middle of the face.
  return {c.x, c.y - r * 0.04f};
}

// One unit is one pixel when the shorter side is 130. The pause and parental icons divide by 100
// instead, so their offsets can't be swapped with those measured here.
float icon_unit(int w, int h) {
  return std::min(w, h) / 130.0f;
}

Canvas draw_replay(int w, int h) {
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  const Vec2 c = draw_button_disc(cr, w, h, palette::accent_blue);
  const float u = icon_unit(w, h);
  const float r = 28 * u;
  // Most of a circle, running clockwise, with its arrowhead at the top.
  const double from = -k_pi / 2 + 0.55, to = -k_pi / 2 + 2 * k_pi - 0.25;
  // The arc starts about 32 degrees past the top and stops about 14 degrees short of it, leaving a
  // gap of 0.8 radians for the arrowhead.
  stroke_icon(
      cr, [&](cairo_t* k) { cairo_arc(k, c.x, c.y, r, from, to); }, 13 * u, k_cream);
  const Vec2 tip{c.x + r * static_cast<float>(std::cos(to)),
                 c.y + r * static_cast<float>(std::sin(to))};
  // The offsets point the head straight right, which suits an arc ending near the top, where it
  // runs almost level. They do not turn with `to`, so moving the end far means reworking them.
  const std::array<Vec2, 3> head{{{tip.x - 4 * u, tip.y - 17 * u},
                                  {tip.x + 20 * u, tip.y + 1 * u},
                                  {tip.x - 4 * u, tip.y + 19 * u}}};
  draw_shape(
      cr, [&](cairo_t* k) { path_rounded_polygon(k, head, 4 * u); }, k_cream, Outline::prop);
  return canvas;
}

Canvas draw_home(int w, int h) {
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  const Vec2 c = draw_button_disc(cr, w, h, palette::accent_yellow);
  const float u = icon_unit(w, h);
  const std::array<Vec2, 5> house{{{c.x, c.y - 32 * u},
                                   {c.x + 34 * u, c.y - 2 * u},
                                   {c.x + 24 * u, c.y + 30 * u},
                                   {c.x - 24 * u, c.y + 30 * u},
                                   {c.x - 34 * u, c.y - 2 * u}}};
  draw_shape(
      cr, [&](cairo_t* k) { path_rounded_polygon(k, house, 7 * u); }, k_cream, Outline::prop);
  // The door's foot, at 8 + 22 = 30 units below the centre, meets the house's base line; change
  // both together.
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_rounded_rect(k, {c.x - 8 * u, c.y + 8 * u, 16 * u, 22 * u}, 5 * u);
      },
      palette::wood_mid, Outline::detail);
  return canvas;
}

Canvas draw_play(int w, int h) {
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  const Vec2 c = draw_button_disc(cr, w, h, palette::accent_green);
  const float u = icon_unit(w, h);
  // The corners' mean x is (-20 - 20 + 32) / 3, about 2.7 units left of the centre. Centring the
  // triangle's width instead would shift its weight 8.7 units left.
  const std::array<Vec2, 3> triangle{
      {{c.x - 20 * u, c.y - 30 * u}, {c.x + 32 * u, c.y}, {c.x - 20 * u, c.y + 30 * u}}};
  draw_shape(
      cr, [&](cairo_t* k) { path_rounded_polygon(k, triangle, 9 * u); }, k_cream, Outline::prop);
  return canvas;
}

Canvas draw_pause(int w, int h) {
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  const Vec2 c = draw_button_disc(cr, w, h, palette::accent_red);
  const float u = std::min(w, h) / 100.0f;
  // Each bar is 14 units wide and centred 11 from the middle, so it spans 4 to 18 and leaves a gap
  // of 8 between the two.
  for (float dx : {-11.0f, 11.0f}) {
    draw_shape(
        cr,
        [&](cairo_t* k) {
          path_rounded_rect(k, {c.x + dx * u - 7 * u, c.y - 20 * u, 14 * u, 40 * u}, 6 * u);
        },
        k_cream, Outline::prop);
  }
  return canvas;
}

Canvas draw_close(int w, int h) {
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  const Vec2 c = draw_button_disc(cr, w, h, palette::accent_red);
  const float d = std::min(w, h) * 0.16f;
  stroke_icon(
      cr,
      [&](cairo_t* k) {
        cairo_move_to(k, c.x - d, c.y - d);
        cairo_line_to(k, c.x + d, c.y + d);
        // A fresh start point keeps the two arms separate; drawing on from the first arm would add
        // a line down the right side.
        cairo_move_to(k, c.x + d, c.y - d);
        cairo_line_to(k, c.x - d, c.y + d);
      },
      std::min(w, h) * 0.12, k_cream);
  return canvas;
}

// A padlock: the grown-ups' door is locked until a grown-up answers the sum.
Canvas draw_parental(int w, int h) {
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  const Vec2 c = draw_button_disc(cr, w, h, k_plum);
  const float u = std::min(w, h) / 100.0f;
  stroke_icon(
      cr,
      [&](cairo_t* k) {
        cairo_move_to(k, c.x - 12 * u, c.y);
        // With y pointing down, the angles from pi to 2 pi pass over the top. cairo_arc also joins
        // the current point to its start, which draws the left leg.
        cairo_arc(k, c.x, c.y - 8 * u, 12 * u, k_pi, 2 * k_pi);
        cairo_line_to(k, c.x + 12 * u, c.y);
      },
      7 * u, Color::from_rgb8(0xD8, 0xDD, 0xE4));
  // The body's top lies 4 units above the ends of the shackle's legs, so it must be drawn after
  // the shackle to hide them.
  const Rect body{c.x - 20 * u, c.y - 4 * u, 40 * u, 30 * u};
  draw_shape(
      cr, [&](cairo_t* k) { path_rounded_rect(k, body, 7 * u); }, palette::accent_yellow,
      Outline::prop);
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_ellipse(k, {c.x, c.y + 7 * u}, {4.5f * u, 4.5f * u});
        path_rounded_rect(k, {c.x - 2.5f * u, c.y + 7 * u, 5 * u, 11 * u}, 2 * u);
      },
      palette::wood_dark, Outline::none);
  draw_highlight(cr, {body.x + 9 * u, body.y + 7 * u}, {6 * u, 3 * u});
  return canvas;
}

// The pause window: a thick rounded wooden frame with studs in its corners, a cream face, and a
// little painted board across its top.
Canvas draw_pause_window(int w, int h) {
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // The 30 pixels left free at the top make room for the board, which spans y 4 to 60 and overlaps
  // the frame.
  const Rect frame{6, 30, fw - 12, fh - 36};
  draw_contact_shadow(cr, {fw / 2, fh - 14}, {fw * 0.44f, 10});
  draw_shape(
      cr, [&](cairo_t* k) { path_rounded_rect(k, frame, 56); }, palette::wood_mid, Outline::prop,
      [](cairo_t* k, Rect box) { draw_wood_grain(k, box, palette::wood_mid, 81, 8); });
  // The inset leaves a 26-pixel wooden band, and the lower studs sit 13 up, in its middle. The
  // face is w - 64 by h - 88, so the picture must be well above those sizes.
  const Rect face{frame.x + 26, frame.y + 26, frame.w - 52, frame.h - 52};
  draw_shape(
      cr, [&](cairo_t* k) { path_rounded_rect(k, face, 34); }, k_cream, Outline::detail,
      [](cairo_t* k, Rect box) { draw_fabric_weave(k, box, k_cream, 6); });
  for (const auto& stud :
       std::array<std::array<float, 2>, 4>{{{frame.x + 34, frame.y + frame.h / 2},
                                            {frame.x + frame.w - 34, frame.y + frame.h / 2},
                                            {fw / 2 - 120, frame.y + frame.h - 13},
                                            {fw / 2 + 120, frame.y + frame.h - 13}}}) {
    draw_shape(
        cr,
        [&](cairo_t* k) {
          path_ellipse(k, {stud[0], stud[1]}, {6, 6});
        },
        palette::natural_wood, Outline::detail);
  }
  // The board on top, with a row of three coloured dots like paint drops.
  const Rect board{fw / 2 - 130, 4, 260, 56};
  draw_shape(
      cr, [&](cairo_t* k) { path_rounded_rect(k, board, 24); }, palette::accent_red, Outline::prop,
      [](cairo_t* k, Rect box) { draw_wood_grain(k, box, palette::accent_red, 82, 7); });
  draw_highlight(cr, {board.x + 50, board.y + 16}, {30, 7});
  const std::array<Color, 3> drops{palette::accent_yellow, palette::accent_green,
                                   palette::accent_blue};
  for (int i = 0; i < 3; ++i) {
    draw_shape(
        cr,
        [&](cairo_t* k) {
          // Offsets run -48, 0, 48 from the middle, and 28 is half the board's height.
          path_ellipse(k, {fw / 2 + (static_cast<float>(i) - 1) * 48, board.y + 28}, {13, 13});
        },
        drops[static_cast<size_t>(i)], Outline::detail);
  }
  return canvas;
}

}  // namespace

std::vector<UiPictureRecipe> ui_picture_recipes() {
  // `draw` is a plain function pointer, stored but not called here, so a lambda with captures
  // would not fit. A new picture needs a spec in the game's table, a function taking width and
  // height, and an entry below.
  auto make = [](const game::UiPictureSpec& s, Canvas (*draw)(int, int)) {
    return UiPictureRecipe{s.path, s.width, s.height, draw};
  };
  return {
      make(game::pause_window_picture, draw_pause_window),
      make(game::pause_replay_picture, draw_replay),
      make(game::pause_home_picture, draw_home),
      make(game::pause_play_picture, draw_play),
      make(game::pause_button_picture, draw_pause),
      make(game::close_button_picture, draw_close),
      make(game::parental_button_picture, draw_parental),
  };
}

}  // namespace wk::assetgen
