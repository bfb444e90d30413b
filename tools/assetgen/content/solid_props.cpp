/*
 * Paints four stand-alone pictures for the workshop screens, each on a fresh canvas of the size
 * asked for, and hands that canvas back. The functions share no state and can run in any order.
 * Within one picture the order matters: shapes go on from back to front, so later ones hide the
 * joints of earlier ones. Sizes mix fractions of the canvas with fixed margins, so very small
 * canvases leave some shapes no room. The board also reads the game's own layout table, which ties
 * its shelves to the places where the game puts the pots.
 */
#include "content/solid_props.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "content/solid_wood.h"
#include "game/workshop/solid/solid_parts_table.h"
#include "house_style.h"
#include "palette.h"
#include "shapes.h"
#include "textures.h"

namespace wk::assetgen {

namespace {
constexpr double k_pi = std::numbers::pi;
}  // namespace

// Everything hangs on the rim ellipse. On a 112 by 100 canvas cx is 56, rx 50, ry 18, rim_y 34 and
// bottom 92. The paint's ellipse is 3 less than ry, so the width must be about 29 or more for it
// to exist at all.
Canvas draw_paint_pot(int width, int height, Color paint) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const float cx = w / 2, rx = w / 2 - 6;
  const float rim_y = h * 0.34f, ry = rx * 0.36f;
  const float bottom = h - 8;
  draw_contact_shadow(cr, {cx, bottom + 1}, {rx * 1.05f, 5});
  // The pot's body: a short barrel, narrower at the foot.
  const auto body = [&](cairo_t* c) {
    cairo_move_to(c, cx - rx, rim_y);
    cairo_line_to(c, cx - rx * 0.86f, bottom - 10);
    cairo_curve_to(c, cx - rx * 0.8f, bottom + 1, cx + rx * 0.8f, bottom + 1, cx + rx * 0.86f,
                   bottom - 10);
    cairo_line_to(c, cx + rx, rim_y);
    cairo_close_path(c);
  };
  draw_wood_piece(cr, body, k_natural_wood, Outline::prop, 7);
  // A painted band round the middle shows the colour from afar.
  cairo_save(cr);
  // With the body as clip, the band can run from one canvas edge to the other and the pot's
  // slanting sides trim it.
  body(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  // The band starts 45% of the way down from rim to foot: with rim_y 34 and bottom 92 that is
  // about 60.
  const float band = rim_y + (bottom - rim_y) * 0.45f;
  cairo_move_to(cr, 0, band);
  // Both control points hang ry * 0.9 below the ends, so the curve sags by three quarters of that
  // in the middle, about 12 for ry 18. This makes the band look wrapped round the pot.
  cairo_curve_to(cr, w * 0.3, band + ry * 0.9, w * 0.7, band + ry * 0.9, w, band);
  cairo_line_to(cr, w, band + 11);
  // The lower edge is the same curve moved down by 11 and run from right to left, so the band
  // keeps one height and the path closes without crossing itself.
  cairo_curve_to(cr, w * 0.7, band + 11 + ry * 0.9, w * 0.3, band + 11 + ry * 0.9, 0, band + 11);
  cairo_close_path(cr);
  fill_lit(cr, darker(paint, 0.05f));
  stroke_outline(cr, Outline::detail);
  cairo_restore(cr);
  // The band has covered the inner half of the body's outline, so the outline is drawn again, now
  // that the clip is gone and can't cut the stroke.
  body(cr);
  stroke_outline(cr, Outline::prop);
  // The rim and the paint inside it.
  draw_wood_piece(
      cr,
      [&](cairo_t* c) {
        path_ellipse(c, {cx, rim_y}, {rx, ry});
      },
      lighter(k_natural_wood), Outline::prop, 9, false);
  draw_shape(
      cr,
      [&](cairo_t* c) {
        // The paint is inset less at front and back than at the sides because the rim is seen
        // foreshortened, and sits 1 lower so it looks sunk into the pot.
        path_ellipse(c, {cx, rim_y + 1}, {rx - 5, ry - 3});
      },
      paint, Outline::detail);
  // A drip over the front of the rim.
  draw_shape(
      cr,
      [&](cairo_t* c) {
        // The drip begins a little above the front edge of the paint, so the two colours run
        // together across the wooden rim.
        const float x = cx + rx * 0.25f, top = rim_y + ry - 4;
        cairo_move_to(c, x - 8, top);
        cairo_line_to(c, x + 8, top);
        cairo_curve_to(c, x + 7, top + 10, x + 6, top + 16, x + 5, top + 19);
        // With y pointing down, the angles 0 to pi pass through the bottom: a half circle from x +
        // 5 to x - 5 that rounds off the drip.
        cairo_arc(c, x, top + 19, 5, 0, k_pi);
        cairo_curve_to(c, x - 6, top + 14, x - 7, top + 8, x - 8, top);
        cairo_close_path(c);
      },
      paint, Outline::detail);
  draw_highlight(cr, {cx - rx * 0.35f, rim_y - ry * 0.1f}, {rx * 0.35f, ry * 0.35f});
  return canvas;
}

Canvas draw_paint_board(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const Color panel = mix(palette::wood_mid, palette::wall, 0.25f);
  draw_wood_piece(
      cr,
      [&](cairo_t* c) {
        path_rounded_rect(c, {4, 4, w - 8, h - 8}, 26);
      },
      panel, Outline::prop, 101);
  // Shelves under each row of pots. The board's centre stands at paint_board_x from the visible
  // area's left edge, so a pot at pot_x + shift from that edge is this far from the board's left.
  const float left_on_screen = game::paint_board_x - w / 2;
  // The same conversion for heights: subtracting this turns a screen y into a y on the board's own
  // canvas.
  const float top_on_screen = game::paint_board_y - h / 2;
  // Pots are numbered along the rows, two to a row, so the left pot of a row has the even index i.
  // An odd last pot would get no shelf.
  for (int row = 0; row < game::paint_pot_count / 2; ++row) {
    const int i = row * 2;
    const float x0 = game::pot_x + game::pot_shift[static_cast<size_t>(i)] - left_on_screen;
    // The right pot's place follows from the left one plus the column step; its own pot_shift
    // entry is not read here.
    const float x1 = x0 + game::pot_column_step;
    // The row step is multiplied by the pot index i, not by row, so neighbouring shelves lie two
    // steps apart.
    const float pot_y = game::pot_y + game::pot_row_step * static_cast<float>(i) - top_on_screen;
    // draw_paint_pot leaves 8 free under the foot, so at paint_pot_size a shelf 12 above the
    // picture's lower edge starts 4 above the foot, and the pot seems to stand on it.
    const float shelf_y = pot_y + game::paint_pot_size.h / 2.0f - 12;
    const float margin = game::paint_pot_size.w / 2.0f + 8;
    // Only x, y and height are taken from this rectangle. The width stays 0 until the right end is
    // known, since both ends are held at least 10 inside the board.
    const Rect shelf{std::max(10.0f, x0 - margin), shelf_y, 0, 14};
    const float right = std::min(w - 10, x1 + margin);
    const Rect plank{shelf.x, shelf.y, right - shelf.x, shelf.h};
    draw_contact_shadow(cr, {(plank.x + right) / 2, plank.y + plank.h + 4}, {plank.w / 2, 5});
    // The row number goes into the seed, so no two shelves share one.
    draw_wood_piece(
        cr, [&](cairo_t* c) { path_rounded_rect(c, plank, 6); }, palette::wood_light, Outline::prop,
        static_cast<std::uint32_t>(103 + row));
  }
  return canvas;
}

Canvas draw_workshop_table(int width, int height, bool cloth) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // The front edge comes from the header's constant, so code that places things on the table can
  // rely on the same height.
  const float top_back = 10, top_front = k_table_top_front, apron = 36, leg_w = 30;
  // Legs first: they stand behind the apron.
  for (float x : {34.0f, w - 34 - leg_w}) {
    draw_contact_shadow(cr, {x + leg_w / 2, h - 6}, {leg_w, 5});
    draw_wood_piece(
        cr,
        [&](cairo_t* c) {
          // The leg starts 10 above the apron's lower edge, at 122, so the apron drawn next hides
          // its rounded upper end. It ends at h - 8, so the canvas must be taller than 130.
          path_rounded_rect(c, {x, top_front + apron - 10, leg_w, h - 8 - (top_front + apron - 10)},
                            9);
        },
        palette::wood_mid, Outline::prop, 211);
  }
  draw_wood_piece(
      cr,
      [&](cairo_t* c) {
        // The apron reaches 8 up behind the front edge of the top, which is drawn later and covers
        // the overlap, leaving no gap between them.
        path_rounded_rect(c, {14, top_front - 8, w - 28, apron + 8}, 10);
      },
      palette::wood_mid, Outline::prop, 223);
  // The top, wider at the front: it is seen a little from above.
  const std::array<Vec2, 4> top{
      {{26, top_back}, {w - 26, top_back}, {w - 4, top_front}, {4, top_front}}};
  draw_wood_piece(
      cr, [&](cairo_t* c) { path_rounded_polygon(c, top, 14); }, palette::wood_light, Outline::prop,
      227);
  if (cloth) {
    // A runner across the middle with a stitched border.
    const std::array<Vec2, 4> runner{{{w * 0.3f, top_back + 6},
                                      {w * 0.7f, top_back + 6},
                                      {w * 0.72f, top_front - 4},
                                      {w * 0.28f, top_front - 4}}};
    const Color cream = Color::from_rgb8(0xF8, 0xEE, 0xDC);
    draw_shape(
        cr, [&](cairo_t* c) { path_rounded_polygon(c, runner, 8); }, cream, Outline::detail,
        [&](cairo_t* c, Rect box) { draw_fabric_weave(c, box, cream); });
    // The stitching follows the runner's slanting sides, 7 in from its front and back edges and 10
    // to 12 in from its sides.
    const std::array<Vec2, 4> stitch{{{w * 0.3f + 10, top_back + 13},
                                      {w * 0.7f - 10, top_back + 13},
                                      {w * 0.72f - 12, top_front - 11},
                                      {w * 0.28f + 12, top_front - 11}}};
    path_rounded_polygon(cr, stitch, 6);
    const double dash[] = {6, 5};
    // Dashes of 6 with gaps of 5. The dash pattern stays on the context until it is changed, so it
    // is cleared after the stroke.
    cairo_set_dash(cr, dash, 2, 0);
    set_source(cr, palette::accent_red);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  return canvas;
}

Canvas draw_next_button(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const Vec2 c{width / 2.0f, height / 2.0f};
  // The shorter side sets the radius, so the button stays round on any canvas: 100 by 80 gives 36.
  const float r = std::min(width, height) / 2.0f - 4;
  draw_wood_disc(cr, c, r, palette::wood_light, Outline::prop, 307);
  draw_shape(
      cr,
      [&](cairo_t* x) {
        // The green face leaves a wooden ring 9 wide, so r has to be more than 9.
        path_ellipse(x, c, {r - 9, r - 9});
      },
      palette::accent_green, Outline::detail);
  // The arrow spans s to each side of the centre. For r 40, s is 20: the arrow is 40 long, its
  // shaft 12.8 high and its head 34 high.
  const float s = r * 0.5f;
  const std::array<Vec2, 7> arrow{{{c.x - s, c.y - s * 0.32f},
                                   {c.x + s * 0.05f, c.y - s * 0.32f},
                                   {c.x + s * 0.05f, c.y - s * 0.85f},
                                   {c.x + s, c.y},
                                   {c.x + s * 0.05f, c.y + s * 0.85f},
                                   {c.x + s * 0.05f, c.y + s * 0.32f},
                                   {c.x - s, c.y + s * 0.32f}}};
  draw_shape(
      cr, [&](cairo_t* x) { path_rounded_polygon(x, arrow, 4); }, k_white, Outline::detail);
  draw_highlight(cr, {c.x - r * 0.38f, c.y - r * 0.42f}, {r * 0.3f, r * 0.18f});
  return canvas;
}

}  // namespace wk::assetgen
