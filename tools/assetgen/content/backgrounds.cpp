#include "content/backgrounds.h"

#include <array>
#include <cmath>
#include <numbers>

#include "content/hall_door.h"
#include "content/workshop_room.h"
#include "game/bg_table.h"
#include "game/frame/view_table.h"
#include "game/menu/menu_table.h"
#include "game/shelf/shelf_table.h"
#include "house_style.h"
#include "palette.h"
#include "shapes.h"
#include "textures.h"

namespace wk::assetgen {

namespace {

constexpr float k_pi = std::numbers::pi_v<float>;

// The picture of a screen in the background table (the catch-all picture for any other).
constexpr std::string_view picture_of(std::string_view screen) {
  for (const game::BackgroundSpec& entry : game::background_table) {
    if (entry.screen == screen) return entry.picture;
  }
  return game::background_other.picture;
}

// A fresh background canvas whose cairo units are design units, the design area in its centre.
Canvas room_canvas() {
  Canvas canvas(game::bg_width, game::bg_height);
  const Vec2 origin = background_pixel({0, 0});
  cairo_translate(canvas.cr(), origin.x, origin.y);
  return canvas;
}

// A lamp hanging from the beam on a cord, its shade open downwards, a soft pool of light below.
void draw_hanging_lamp(cairo_t* cr, Vec2 bulb) {
  set_source(cr, palette::outline);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, bulb.x, k_room_top);
  cairo_line_to(cr, bulb.x, bulb.y - 40);
  cairo_stroke(cr);
  cairo_pattern_t* pool = cairo_pattern_create_radial(bulb.x, bulb.y, 10, bulb.x, bulb.y, 260);
  cairo_pattern_add_color_stop_rgba(pool, 0, 1, 0.95, 0.75, 0.35);
  cairo_pattern_add_color_stop_rgba(pool, 1, 1, 0.95, 0.75, 0);
  cairo_set_source(cr, pool);
  cairo_arc(cr, bulb.x, bulb.y, 260, 0, 2 * k_pi);
  cairo_fill(cr);
  cairo_pattern_destroy(pool);
  draw_shape(
      cr,
      [&](cairo_t* c) {
        path_ellipse(c, {bulb.x, bulb.y + 2}, {16, 14});
      },
      Color::from_rgb8(0xFF, 0xF2, 0xC4), Outline::detail);
  const std::array<Vec2, 4> shade{{{bulb.x - 16, bulb.y - 42},
                                   {bulb.x + 16, bulb.y - 42},
                                   {bulb.x + 52, bulb.y - 2},
                                   {bulb.x - 52, bulb.y - 2}}};
  draw_shape(
      cr, [&](cairo_t* c) { path_rounded_polygon(c, shade, 10); },
      calm(palette::accent_green, 0.35f), Outline::prop);
  draw_highlight(cr, {bulb.x - 16, bulb.y - 26}, {12, 6});
}

Canvas draw_hall() {
  Canvas canvas = room_canvas();
  cairo_t* cr = canvas.cr();
  draw_room(cr, 11);
  draw_round_window(cr, {531, 168}, 70);
  draw_bunting(cr, 352, 710, 26, 2);
  // Shelves with toys on the far left, tools on the far right: seen on wide screens.
  draw_wall_shelf(cr, {-190, 210, 270, 16}, true, 12);
  draw_wall_shelf(cr, {-190, 330, 270, 16}, true, 13);
  draw_tool_board(cr, {968, 110, 240, 220}, 14);
  // The floor in front of the doors, where the master stands.
  const Vec2 master = game::menu_master_position;
  draw_rug(cr, {master.x, master.y + 8}, {200, 48}, calm(palette::accent_red, 0.45f));
  const std::array<Color, 2> paint{calm(palette::accent_red, 0.15f),
                                   calm(palette::accent_blue, 0.15f)};
  const std::array<DoorSign, 2> signs{DoorSign::wooden_toy, DoorSign::teddy_bear};
  for (size_t i = 0; i < game::menu_doors.size(); ++i) {
    const Vec2 p = game::menu_doors[i].position;
    draw_hall_door(cr,
                   {p.x - game::door_reach_side, p.y - game::door_reach_up,
                    2 * game::door_reach_side, game::door_reach_up + game::door_reach_down},
                   paint[i], signs[i]);
  }
  // The child's own shelf: low benches either side of the master, in front of the rug.
  for (size_t i = 0; i < game::shelf_benches.size(); ++i) {
    const game::ShelfBench& bench = game::shelf_benches[i];
    draw_toy_bench(cr, bench.left, bench.right, game::shelf_plank_top, game::shelf_plank_thickness,
                   game::shelf_leg_height, 15 + static_cast<std::uint32_t>(i));
  }
  return canvas;
}

Canvas draw_presentation() {
  Canvas canvas = room_canvas();
  cairo_t* cr = canvas.cr();
  draw_room(cr, 21);
  draw_bunting(cr, k_room_left, k_room_right, 14, 6);
  draw_wall_shelf(cr, {-180, 220, 300, 16}, true, 22);
  draw_wall_shelf(cr, {-180, 340, 300, 16}, true, 23);
  draw_wall_shelf(cr, {904, 220, 300, 16}, true, 24);
  draw_wall_shelf(cr, {904, 340, 300, 16}, true, 25);
  draw_rug(cr, {512, 570}, {260, 56}, calm(palette::accent_blue, 0.45f));
  return canvas;
}

// Toy presentation, pattern and packaging: a long workbench across the lower part of the view.
Canvas draw_bench_corner() {
  Canvas canvas = room_canvas();
  cairo_t* cr = canvas.cr();
  draw_room(cr, 31);
  draw_bunting(cr, k_room_left, k_room_right, 14, 6);
  draw_tool_board(cr, {40, 80, 260, 230}, 32);
  draw_wall_shelf(cr, {720, 200, 300, 16}, true, 33);
  draw_wall_shelf(cr, {1060, 260, 200, 16}, true, 34);
  draw_round_window(cr, {-110, 190}, 64);
  draw_table(cr, {-120, 440, 1264, 34}, 40, 640, 35);
  return canvas;
}

// Assembling and painting: the big workbench seen from the front, drawers under its top, a lamp
// over it.
Canvas draw_workbench() {
  Canvas canvas = room_canvas();
  cairo_t* cr = canvas.cr();
  draw_room(cr, 41);
  draw_bunting(cr, k_room_left, k_room_right, 14, 6);
  draw_tool_board(cr, {-190, 90, 250, 230}, 42);
  draw_wall_shelf(cr, {980, 210, 240, 16}, true, 43);
  draw_wall_shelf(cr, {980, 330, 240, 16}, true, 44);
  draw_hanging_lamp(cr, {512, 104});
  const Rect top{30, 464, 964, 36};
  draw_table(cr, top, 110, 672, 45);
  // Three drawers in the front of the bench.
  const Color drawer = calm(palette::wood_light, 0.35f);
  for (int i = 0; i < 3; ++i) {
    const Rect face{top.x + 70 + static_cast<float>(i) * 290, top.y + top.h + 18, 244, 70};
    draw_shape(
        cr, [&](cairo_t* c) { path_rounded_rect(c, face, 10); }, drawer, Outline::prop,
        [&](cairo_t* c, Rect box) {
          draw_wood_grain(c, box, drawer, 46 + static_cast<std::uint32_t>(i), 8);
        });
    draw_shape(
        cr,
        [&](cairo_t* c) {
          path_rounded_rect(c, {face.x + face.w / 2 - 26, face.y + 26, 52, 16}, 8);
        },
        calm(palette::wood_dark, 0.2f), Outline::detail);
  }
  return canvas;
}

// Fabric choice: an empty cupboard of shelves on the left, one compartment for each roll, and a
// table on the right where the toy stands.
Canvas draw_fabric_corner() {
  Canvas canvas = room_canvas();
  cairo_t* cr = canvas.cr();
  draw_room(cr, 51);
  draw_bunting(cr, k_room_left, k_room_right, 14, 6);
  draw_round_window(cr, {800, 150}, 66);
  draw_wall_shelf(cr, {1010, 250, 220, 16}, true, 52);
  const Rect cupboard{-6, 118, 592, 446};
  const Color wood = calm(palette::wood_mid);
  const Color back = calm(palette::wood_light, 0.4f);
  draw_contact_shadow(cr, {cupboard.x + cupboard.w / 2, cupboard.y + cupboard.h}, {320, 16});
  draw_shape(
      cr, [&](cairo_t* c) { path_rounded_rect(c, cupboard, 16); }, wood, Outline::prop,
      [&](cairo_t* c, Rect box) { draw_wood_grain(c, box, wood, 53, 10); });
  // Two rows of three open compartments, their floors under the rows of rolls.
  const std::array<float, 2> floors{304, 494};
  const std::array<float, 2> tops{140, 324};
  for (size_t row = 0; row < 2; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Rect cell{cupboard.x + 20 + static_cast<float>(col) * 190, tops[row], 172,
                      floors[row] - tops[row]};
      draw_shape(
          cr, [&](cairo_t* c) { path_rounded_rect(c, cell, 10); }, back, Outline::detail,
          [&](cairo_t* c, Rect box) {
            draw_wood_grain(c, box, back, 54 + static_cast<std::uint32_t>(col), 12);
            // Shade at the back of the compartment's ceiling.
            cairo_pattern_t* p = cairo_pattern_create_linear(0, box.y, 0, box.y + 40);
            cairo_pattern_add_color_stop_rgba(p, 0, 0.2, 0.1, 0.05, 0.25);
            cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0.1, 0.05, 0);
            cairo_set_source(c, p);
            cairo_paint(c);
            cairo_pattern_destroy(p);
          });
    }
    draw_shape(
        cr,
        [&](cairo_t* c) {
          path_rounded_rect(c, {cupboard.x + 8, floors[row] - 4, cupboard.w - 16, 18}, 6);
        },
        calm(palette::wood_light, 0.2f), Outline::prop);
  }
  for (int k = 0; k < 2; ++k) {
    draw_shape(
        cr,
        [&](cairo_t* c) {
          path_rounded_rect(c, {cupboard.x + 150 + static_cast<float>(k) * 260, 526, 70, 16}, 8);
        },
        calm(palette::wood_dark, 0.2f), Outline::detail);
  }
  draw_table(cr, {640, 452, 340, 30}, 30, 630, 56);
  return canvas;
}

// Sewing: a big table seen from above its front edge, with room on the right for the sewing
// machine and a few sewing things on the left. Filling: the same table without the machine's
// mat, the sewing things moved to the right, and nothing on the left, where the wool bag and the
// decorating tray stand on every window shape.
Canvas draw_sewing_room(bool filling) {
  Canvas canvas = room_canvas();
  cairo_t* cr = canvas.cr();
  draw_room(cr, 61);
  // In the filling room the bunting starts right of the tray.
  draw_bunting(cr, filling ? 230 : 60, k_room_right, 14, filling ? 4 : 5);
  if (!filling) draw_tool_board(cr, {-180, 20, 220, 180}, 62);
  draw_wall_shelf(cr, {960, 120, 260, 16}, true, 63);
  const Color wood = calm(palette::natural_wood, 0.3f);
  const float back = 206, front = 600;
  const std::array<Vec2, 4> surface{{{-110, back}, {1134, back}, {1232, front}, {-208, front}}};
  draw_contact_shadow(cr, {512, k_room_bottom - 20}, {700, 30});
  draw_shape(
      cr, [&](cairo_t* c) { cairo_rectangle(c, -230, front - 10, 1484, 70); },
      calm(palette::wood_mid), Outline::prop,
      [&](cairo_t* c, Rect box) { draw_wood_grain(c, box, calm(palette::wood_mid), 64, 8); });
  draw_shape(
      cr, [&](cairo_t* c) { path_rounded_polygon(c, surface, 14); }, wood, Outline::prop,
      [&](cairo_t* c, Rect box) { draw_wood_grain(c, box, wood, 65, 14); });
  // The machine's place: a soft felt mat.
  const Color felt = calm(palette::accent_green, 0.5f);
  if (!filling)
    draw_shape(
        cr,
        [&](cairo_t* c) {
          path_rounded_rect(c, {610, 226, 300, 250}, 26);
        },
        felt, Outline::prop, [&](cairo_t* c, Rect box) { draw_fabric_weave(c, box, felt, 5); });
  const float things_x = filling ? 790 : 110;
  // Thread spools and a pin cushion, away from where the toy is sewn.
  const std::array<Color, 3> threads{calm(palette::accent_red, 0.35f),
                                     calm(palette::accent_yellow, 0.35f),
                                     calm(palette::accent_blue, 0.35f)};
  for (int i = 0; i < 3; ++i) {
    const float x = things_x + static_cast<float>(i) * 70;
    const float y = 300;
    draw_contact_shadow(cr, {x, y + 30}, {30, 6});
    draw_shape(
        cr,
        [&](cairo_t* c) {
          path_rounded_rect(c, {x - 26, y + 22, 52, 12}, 5);
        },
        calm(palette::wood_light), Outline::detail);
    draw_shape(
        cr,
        [&](cairo_t* c) {
          path_rounded_rect(c, {x - 20, y - 22, 40, 46}, 8);
        },
        threads[static_cast<size_t>(i)], Outline::prop,
        [&](cairo_t* c, Rect box) {
          draw_fabric_weave(c, box, threads[static_cast<size_t>(i)], 3);
        });
    draw_shape(
        cr,
        [&](cairo_t* c) {
          path_rounded_rect(c, {x - 26, y - 32, 52, 12}, 5);
        },
        calm(palette::wood_light), Outline::detail);
  }
  const Vec2 cushion{things_x + 80, 440};
  draw_contact_shadow(cr, {cushion.x, cushion.y + 28}, {56, 9});
  draw_shape(
      cr,
      [&](cairo_t* c) {
        path_ellipse(c, cushion, {54, 32});
      },
      calm(palette::accent_red, 0.4f), Outline::prop);
  draw_highlight(cr, {cushion.x - 18, cushion.y - 14}, {14, 7});
  for (const auto& pin :
       std::array<std::array<float, 2>, 4>{{{-22, -14}, {6, -22}, {26, -8}, {-2, 2}}}) {
    // Plain names, not a structured binding: the lambda below captures them.
    const float dx = pin[0];
    const float dy = pin[1];
    set_source(cr, palette::outline);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, cushion.x + dx, cushion.y + dy);
    cairo_line_to(cr, cushion.x + dx + 4, cushion.y + dy - 16);
    cairo_stroke(cr);
    draw_shape(
        cr,
        [&](cairo_t* c) {
          path_ellipse(c, {cushion.x + dx + 4, cushion.y + dy - 18}, {5, 5});
        },
        calm(palette::accent_yellow, 0.3f), Outline::detail);
  }
  return canvas;
}

}  // namespace

Vec2 background_pixel(Vec2 p) {
  return {p.x + (game::bg_width - game::ref_width) / 2,
          p.y + (game::bg_height - game::ref_height) / 2};
}

std::vector<BackgroundRecipe> background_recipes() {
  return {
      {picture_of("rm_menu"), draw_hall},
      {game::bg_presentation, draw_presentation},
      {picture_of("rm_8_solid_0"), draw_bench_corner},
      {picture_of("rm_8_solid_1"), draw_workbench},
      {picture_of("rm_8_stuffed_1"), draw_fabric_corner},
      {picture_of("rm_8_stuffed_3"), [] { return draw_sewing_room(false); }},
      {picture_of("rm_8_stuffed_4"), [] { return draw_sewing_room(true); }},
  };
}

}  // namespace wk::assetgen
