/*
 * Builds one job per picture of the parents' group; each job draws its picture and writes it out
 * when it runs. A table pairs each picture's row, which gives its path and size, with a function
 * that takes only a width and a height and returns a finished canvas. The small buttons share one
 * wooden tablet, and the switches and menu buttons add a line icon on top of it. Shapes are laid
 * down back to front, so the order of the calls inside a drawing function decides what covers
 * what.
 */
#include "content/parents_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "canvas.h"
#include "game/parents/parents_table.h"
#include "house_style.h"
#include "palette.h"
#include "picture_files.h"
#include "shapes.h"
#include "textures.h"

namespace wk::assetgen {

namespace {

constexpr double k_pi = std::numbers::pi;
constexpr Color k_cream = Color::from_rgb8(0xFF, 0xF6, 0xE2);
constexpr Color k_grey = Color::from_rgb8(0xB8, 0xBE, 0xC8);
constexpr Color k_plum = Color::from_rgb8(0xA4, 0x7C, 0xC8);
constexpr Color k_deep_plum = Color::from_rgb8(0x6E, 0x5A, 0x9A);

// A rounded wooden tablet with a painted face: the shape of every small button here.
Vec2 draw_tablet(cairo_t* cr, int w, int h, Color face) {
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  draw_contact_shadow(cr, {fw / 2, fh - 6}, {fw * 0.4f, 5});
  const Rect body{4, 4, fw - 8, fh - 12};
  draw_shape(
      cr, [&](cairo_t* k) { path_rounded_rect(k, body, std::min(body.w, body.h) * 0.3f); },
      palette::wood_mid, Outline::prop);
  // The face is inset 7 units on each side of the body, so the picture must be wider than 22 and
  // taller than 26 for it to have any area.
  const Rect inner{body.x + 7, body.y + 7, body.w - 14, body.h - 14};
  draw_shape(
      cr, [&](cairo_t* k) { path_rounded_rect(k, inner, std::min(inner.w, inner.h) * 0.25f); },
      face, Outline::detail);
  draw_highlight(cr, {inner.x + inner.w * 0.28f, inner.y + inner.h * 0.25f},
                 {inner.w * 0.16f, inner.h * 0.1f});
  return {fw / 2, body.y + body.h / 2};
}

// The answer button: a cream tablet the digit is written on by the game.
Canvas draw_answer(int w, int h) {
  Canvas canvas(w, h);
  draw_tablet(canvas.cr(), w, h, k_cream);
  return canvas;
}

// The settings window: a tall wooden frame round a deep plum face (the labels on it are white),
// with a red board for the title.
Canvas draw_settings_window(int w, int h) {
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const Rect frame{6, 20, fw - 12, fh - 30};
  draw_contact_shadow(cr, {fw / 2, fh - 10}, {fw * 0.44f, 8});
  draw_shape(
      cr, [&](cairo_t* k) { path_rounded_rect(k, frame, 60); }, palette::wood_mid, Outline::prop,
      [](cairo_t* k, Rect box) { draw_wood_grain(k, box, palette::wood_mid, 97, 8); });
  const Rect face{frame.x + 24, frame.y + 24, frame.w - 48, frame.h - 48};
  draw_shape(
      cr, [&](cairo_t* k) { path_rounded_rect(k, face, 40); }, k_deep_plum, Outline::detail,
      [](cairo_t* k, Rect box) { draw_fabric_weave(k, box, k_deep_plum, 6); });
  // The board has a fixed size and is centred on the width. It spans y 8 to 72, across the frame's
  // top edge at 20 and the face's at 44, so it has to be drawn after both.
  const Rect board{fw / 2 - 130, 8, 260, 64};
  draw_shape(
      cr, [&](cairo_t* k) { path_rounded_rect(k, board, 26); }, palette::accent_red, Outline::prop,
      [](cairo_t* k, Rect box) { draw_wood_grain(k, box, palette::accent_red, 98, 7); });
  draw_highlight(cr, {board.x + 54, board.y + 18}, {30, 7});
  return canvas;
}

// The back button: a round plum button with a cream arrow pointing left.
Canvas draw_back(int w, int h) {
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  const Vec2 c{w / 2.0f, h / 2.0f};
  // The shorter side sets the radius, so the button stays round in a picture that isn't square,
  // with 5 units left around it for the outline.
  const float r = std::min(w, h) / 2.0f - 5;
  draw_contact_shadow(cr, {c.x, c.y + r * 0.9f}, {r * 0.8f, r * 0.15f});
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_ellipse(k, c, {r, r});
      },
      k_plum, Outline::prop);
  draw_highlight(cr, {c.x - r * 0.35f, c.y - r * 0.45f}, {r * 0.3f, r * 0.16f});
  // The arrow is laid out for a radius of 40 and scales with the button: a 90 by 90 picture gives
  // r = 40 and u = 1.
  const float u = r / 40;
  cairo_new_path(cr);
  cairo_move_to(cr, c.x + 18 * u, c.y);
  cairo_line_to(cr, c.x - 16 * u, c.y);
  // The head is one bent line through the shaft's left end, so shaft and head meet at the tip and
  // are stroked together.
  cairo_move_to(cr, c.x - 2 * u, c.y - 14 * u);
  cairo_line_to(cr, c.x - 16 * u, c.y);
  cairo_line_to(cr, c.x - 2 * u, c.y + 14 * u);
  stroke_outlined(cr, 8 * u, k_cream, 4);
  return canvas;
}

// The links' plate: a plain cream card with a soft wooden edge.
Canvas draw_link_plate(int w, int h) {
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const Rect card{3, 3, fw - 6, fh - 6};
  draw_shape(
      cr, [&](cairo_t* k) { path_rounded_rect(k, card, std::min(card.w, card.h) * 0.3f); }, k_cream,
      Outline::detail);
  return canvas;
}

// A switch's icon on its tablet: green when on, grey with a red bar when off.
enum class Icon { speaker, note, globe, stars, shelf };

// Only builds the path, centred on c; the caller strokes it, so all icons get the same line width
// and colour. Offsets are in units of u with y pointing down, and stay within about 17 of the
// centre.
void draw_icon(cairo_t* cr, Vec2 c, float u, Icon icon) {
  cairo_new_path(cr);
  switch (icon) {
    case Icon::speaker:
      cairo_move_to(cr, c.x - 14 * u, c.y - 6 * u);
      cairo_line_to(cr, c.x - 6 * u, c.y - 6 * u);
      cairo_line_to(cr, c.x + 4 * u, c.y - 14 * u);
      cairo_line_to(cr, c.x + 4 * u, c.y + 14 * u);
      cairo_line_to(cr, c.x - 6 * u, c.y + 6 * u);
      cairo_line_to(cr, c.x - 14 * u, c.y + 6 * u);
      cairo_close_path(cr);
      // An arc is joined to the current point by a straight line unless a new sub-path is begun,
      // which would tie the sound wave to the speaker's body.
      cairo_new_sub_path(cr);
      cairo_arc(cr, c.x + 6 * u, c.y, 10 * u, -k_pi / 4, k_pi / 4);
      break;
    case Icon::note:
      cairo_move_to(cr, c.x - 4 * u, c.y + 10 * u);
      cairo_line_to(cr, c.x - 4 * u, c.y - 14 * u);
      cairo_line_to(cr, c.x + 12 * u, c.y - 10 * u);
      // Without the new sub-path a line would run from the end of the flag to the note's head.
      cairo_new_sub_path(cr);
      cairo_arc(cr, c.x - 9 * u, c.y + 10 * u, 5 * u, 0, 2 * k_pi);
      break;
    case Icon::globe:
      cairo_arc(cr, c.x, c.y, 14 * u, 0, 2 * k_pi);
      cairo_move_to(cr, c.x - 14 * u, c.y);
      cairo_line_to(cr, c.x + 14 * u, c.y);
      cairo_move_to(cr, c.x, c.y - 14 * u);
      // The two meridians run pole to pole. Control points 10 units out make each bulge 7.5 units
      // at the equator, inside the circle's 14.
      cairo_curve_to(cr, c.x - 10 * u, c.y - 5 * u, c.x - 10 * u, c.y + 5 * u, c.x, c.y + 14 * u);
      cairo_move_to(cr, c.x, c.y - 14 * u);
      cairo_curve_to(cr, c.x + 10 * u, c.y - 5 * u, c.x + 10 * u, c.y + 5 * u, c.x, c.y + 14 * u);
      break;
    case Icon::stars:
      for (int i = 0; i < 3; ++i) {
        // The marks are centred at -12, 0 and 12 units, each an upright cross of two strokes.
        const float x = c.x + (static_cast<float>(i) - 1) * 12 * u;
        cairo_move_to(cr, x, c.y - 6 * u);
        cairo_line_to(cr, x, c.y + 6 * u);
        cairo_move_to(cr, x - 5 * u, c.y);
        cairo_line_to(cr, x + 5 * u, c.y);
      }
      break;
    case Icon::shelf:
      // An empty plank on two legs with a curved arrow sweeping off it.
      cairo_move_to(cr, c.x - 16 * u, c.y + 6 * u);
      cairo_line_to(cr, c.x + 16 * u, c.y + 6 * u);
      cairo_move_to(cr, c.x - 11 * u, c.y + 6 * u);
      cairo_line_to(cr, c.x - 11 * u, c.y + 14 * u);
      cairo_move_to(cr, c.x + 11 * u, c.y + 6 * u);
      cairo_line_to(cr, c.x + 11 * u, c.y + 14 * u);
      cairo_move_to(cr, c.x - 10 * u, c.y - 2 * u);
      cairo_curve_to(cr, c.x - 6 * u, c.y - 14 * u, c.x + 6 * u, c.y - 14 * u, c.x + 10 * u,
                     c.y - 4 * u);
      // The arrowhead's middle point is the curve's end point, so the two must move together.
      cairo_move_to(cr, c.x + 4 * u, c.y - 6 * u);
      cairo_line_to(cr, c.x + 10 * u, c.y - 4 * u);
      cairo_line_to(cr, c.x + 13 * u, c.y - 10 * u);
      break;
  }
}

// Draws in the order tablet, icon, bar, so that the bar lies over the icon.
Canvas draw_item(int w, int h, Icon icon, Color face, bool crossed) {
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  const Vec2 c = draw_tablet(cr, w, h, face);
  // Icons are designed for a tablet whose shorter side is 75; at 150, u is 2 and the icon's line
  // is 8 wide.
  const float u = std::min(w, h) / 75.0f;
  draw_icon(cr, c, u, icon);
  stroke_outlined(cr, 4 * u, k_cream, 4);
  if (crossed) {
    // Clears the path so that no part of the icon is stroked in red along with the bar.
    cairo_new_path(cr);
    cairo_move_to(cr, c.x - 16 * u, c.y + 14 * u);
    cairo_line_to(cr, c.x + 16 * u, c.y - 14 * u);
    stroke_outlined(cr, 5 * u, palette::accent_red, 4);
  }
  return canvas;
}

// This wrapper and those below fix the icon, face and bar, leaving the plain width and height
// signature that the recipe table needs.
Canvas draw_sound_off(int w, int h) {
  return draw_item(w, h, Icon::speaker, k_grey, true);
}
Canvas draw_sound_on(int w, int h) {
  return draw_item(w, h, Icon::speaker, palette::accent_green, false);
}
Canvas draw_music_off(int w, int h) {
  return draw_item(w, h, Icon::note, k_grey, true);
}
Canvas draw_music_on(int w, int h) {
  return draw_item(w, h, Icon::note, palette::accent_green, false);
}
Canvas draw_lang(int w, int h) {
  return draw_item(w, h, Icon::globe, palette::accent_blue, false);
}
Canvas draw_other(int w, int h) {
  return draw_item(w, h, Icon::stars, palette::accent_yellow, false);
}

Canvas draw_clear_shelf(int w, int h) {
  return draw_item(w, h, Icon::shelf, palette::accent_red, false);
}

// The row is a reference, so a recipe can't be left empty.
struct Recipe {
  const game::ParentsPicture& row;
  Canvas (*draw)(int, int);
};

}  // namespace

std::vector<Job> parents_jobs(BuildContext& build) {
  // The array takes its length from the game's table, so a row added there without a recipe here
  // fails to compile, as does a recipe too many.
  static const std::array<Recipe, game::parents_pictures.size()> recipes{{
      {game::captcha_button_picture, draw_answer},
      {game::parental_window_picture, draw_settings_window},
      {game::parental_back_picture, draw_back},
      {game::sound_off_picture, draw_sound_off},
      {game::sound_on_picture, draw_sound_on},
      {game::music_off_picture, draw_music_off},
      {game::music_on_picture, draw_music_on},
      {game::lang_menu_picture, draw_lang},
      {game::other_games_picture, draw_other},
      {game::clear_shelf_picture, draw_clear_shelf},
      {game::link_plate_picture, draw_link_plate},
  }};
  std::vector<Job> jobs;
  for (const Recipe& r : recipes) {
    const game::ParentsPicture* row = &r.row;
    auto draw = r.draw;
    // Drawing waits until the job runs. The job keeps a reference to build, which must outlive it,
    // and a pointer to the row rather than to the loop variable.
    jobs.push_back({std::string(row->path), [&build, row, draw] {
                      return write_picture(build, row->path, draw(row->width, row->height));
                    }});
  }
  return jobs;
}

}  // namespace wk::assetgen
