/*
 * Paints the dialog group's pictures with cairo and hands them out as jobs. A drawing function
 * takes a size and returns a finished canvas, building it from back to front: shadow, body, then
 * details on top. dialog_jobs pairs these functions with rows of the dialogs' table; nothing is
 * drawn until a job runs, which draws at its row's size and writes to its row's path.
 */
#include "content/dialog_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "canvas.h"
#include "game/ui/dialogs/dialogs_table.h"
#include "house_style.h"
#include "palette.h"
#include "picture_files.h"
#include "shapes.h"
#include "textures.h"

namespace wk::assetgen {

namespace {

constexpr double k_pi = std::numbers::pi;
constexpr Color k_cream = Color::from_rgb8(0xFF, 0xF6, 0xE2);
constexpr Color k_soft_grey = Color::from_rgb8(0xB8, 0xBE, 0xC8);

// The window: a thick rounded wooden frame with studs, like the pause window's, round a cream
// face left plain so the dark brown texts read well on it.
Canvas draw_window(int w, int h) {
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // The frame's bottom edge is at fh - 10, exactly where the shadow is centred, so the frame hides
  // the shadow's upper half and must be painted after it.
  const Rect frame{6, 6, fw - 12, fh - 16};
  draw_contact_shadow(cr, {fw / 2, fh - 10}, {fw * 0.44f, 8});
  draw_shape(
      cr, [&](cairo_t* k) { path_rounded_rect(k, frame, 58); }, palette::wood_mid, Outline::prop,
      [](cairo_t* k, Rect box) { draw_wood_grain(k, box, palette::wood_mid, 91, 8); });
  // dlg_window_frame is measured from the picture's edge, not from the frame's, so the inset of 6
  // is taken off. The cream then starts exactly dlg_window_frame in from the left, top and right
  // edges, and 4 further in at the bottom.
  const float wood = game::dlg_window_frame - frame.x;
  const Rect face{frame.x + wood, frame.y + wood, frame.w - 2 * wood, frame.h - 2 * wood};
  draw_shape(
      cr, [&](cairo_t* k) { path_rounded_rect(k, face, 36); }, k_cream, Outline::detail);
  // Studs in the middle of the frame's four sides, where the wood is widest.
  const float band = 13;
  for (const auto& stud :
       std::array<std::array<float, 2>, 4>{{{frame.x + band, frame.y + frame.h / 2},
                                            {frame.x + frame.w - band, frame.y + frame.h / 2},
                                            {fw / 2, frame.y + band},
                                            {fw / 2, frame.y + frame.h - band}}}) {
    draw_shape(
        cr,
        [&](cairo_t* k) {
          path_ellipse(k, {stud[0], stud[1]}, {6, 6});
        },
        palette::natural_wood, Outline::detail);
  }
  return canvas;
}

// A rounded plank button in `colour`, with a paler band across its top where the light falls,
// leaving its middle clear for a dark brown label.
Canvas draw_plank_button(int w, int h, Color colour) {
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const float r = std::min(fw, fh) * 0.36f;
  draw_contact_shadow(cr, {fw / 2, fh - 7}, {fw * 0.42f, 5});
  // The darker body shows round the coloured face as a rim: 3 at the top, 6 at the sides and 7 at
  // the bottom, which makes the plank look thick and lit from above.
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_rounded_rect(k, {4, 6, fw - 8, fh - 14}, r);
      },
      darker(colour, 0.16f), Outline::prop);
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_rounded_rect(k, {10, 9, fw - 20, fh - 24}, r * 0.8f);
      },
      colour, Outline::none);
  draw_highlight(cr, {fw * 0.26f, 18}, {fw * 0.12f, 5});
  return canvas;
}

Canvas draw_long_button(int w, int h) {
  return draw_plank_button(w, h, palette::accent_yellow);
}

Canvas draw_empty_button(int w, int h) {
  return draw_plank_button(w, h, palette::natural_wood);
}

// No connection: the three arcs of a network signal, faded, with a little red disc and a cross
// over its corner.
Canvas draw_no_connection(int w, int h) {
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // One scale for both directions keeps the arcs round and the strokes in proportion. The sizes
  // suit 170 x 130; at 340 x 130 the smaller ratio wins and u stays 1.
  const float u = std::min(fw / 170, fh / 130);
  const Vec2 base{fw * 0.44f, fh * 0.82f};
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Radii are 26, 52 and 78 times u. Cairo's y axis points down, so negative angles lie above the
  // base, and the span from -0.78 pi to -0.22 pi is centred on straight up.
  for (int i = 1; i <= 3; ++i) {
    const double r = 26.0 * i * u;
    // cairo_arc draws a line from the current point if there is one, so the path has to be empty
    // before an arc begins.
    cairo_new_path(cr);
    cairo_arc(cr, base.x, base.y, r, -k_pi * 0.78, -k_pi * 0.22);
    stroke_outlined(cr, 14 * u, k_soft_grey, 2 * static_cast<double>(Outline::prop));
  }
  cairo_restore(cr);
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_ellipse(k, base, {9 * u, 9 * u});
      },
      k_soft_grey, Outline::prop);
  // At 170 x 130 this is (129.2, 44.2), which puts the disc over the right-hand end of the
  // outermost arc. It has to be painted after the arcs.
  const Vec2 badge{fw * 0.76f, fh * 0.34f};
  const float br = 24 * u;
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_ellipse(k, badge, {br, br});
      },
      palette::accent_red, Outline::prop);
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr);
  // The cross reaches about 0.6 of the disc's radius along its diagonals, so its round caps still
  // end inside the red.
  const float d = br * 0.42f;
  cairo_move_to(cr, badge.x - d, badge.y - d);
  cairo_line_to(cr, badge.x + d, badge.y + d);
  cairo_move_to(cr, badge.x + d, badge.y - d);
  cairo_line_to(cr, badge.x - d, badge.y + d);
  set_source(cr, k_cream);
  cairo_set_line_width(cr, 7 * u);
  cairo_stroke(cr);
  cairo_restore(cr);
  draw_highlight(cr, {badge.x - br * 0.35f, badge.y - br * 0.45f}, {br * 0.3f, br * 0.18f});
  return canvas;
}

struct DialogPictureRecipe {
  const game::DialogPictureSpec& row;
  Canvas (*draw)(int width, int height);
};

}  // namespace

std::vector<Job> dialog_jobs(BuildContext& build) {
  // The table's size sets the array's size, and a recipe's reference member cannot be left unset,
  // so a row added to the table without a recipe here stops the build.
  const std::array<DialogPictureRecipe, game::dialog_pictures.size()> recipes{{
      {game::dlg_window_picture, draw_window},
      {game::dlg_long_button_picture, draw_long_button},
      {game::dlg_empty_button_picture, draw_empty_button},
      {game::dlg_no_inet_picture, draw_no_connection},
  }};
  std::vector<Job> jobs;
  for (const DialogPictureRecipe& r : recipes) {
    // The recipes array is gone by the time a job runs, so the job keeps the address of the
    // table's row and a copy of the function pointer, not r. It holds build by reference, so build
    // must outlive the jobs.
    const game::DialogPictureSpec* row = &r.row;
    auto draw = r.draw;
    jobs.push_back({std::string(row->path), [&build, row, draw] {
                      return write_picture(build, row->path, draw(row->width, row->height));
                    }});
  }
  return jobs;
}

}  // namespace wk::assetgen
