// The pattern stage: how each toy's fabric is made of parts (the toy's pieces first, then the
// cloth left over), where the pieces lie, the pictures of the fabric, the paper patterns and the
// cut pieces, where the stage's objects stand, and its speeds, timings and voice lines.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/workshop/stuffed/stuffed_toy_table.h"
#include "platform/geometry.h"

namespace wk::game {

inline constexpr int max_fabric_parts = 12;
inline constexpr int max_pattern_pieces = 6;
inline constexpr Vec2 fabric_centre{460, 334};

// One toy's fabric: `pieces` parts to cut (each with a dotted line, a paper pattern and two cut
// pictures), then the parts that stay in the fabric. Offsets are from the fabric's centre, y down.
struct FabricLayout {
  int pieces;
  int parts;
  std::array<Vec2, max_fabric_parts> offsets;
};

// clang-format off
inline constexpr auto fabric_layouts = std::to_array<FabricLayout>({
    {6, 10, {{{1, -80}, {5, 86}, {140, 100}, {153, -64}, {-138, 100}, {-148, -66}, {-164, 9},
              {-80, 5}, {84, 0}, {162, 5}}}},
    {4, 7, {{{111, 72}, {-58, -72}, {-57, 91}, {110, -17}, {-111, 10}, {14, 2}, {148, 5}}}},
    {6, 9, {{{4, -60}, {4, 94}, {-154, 42}, {156, 40}, {-114, 126}, {134, 126}, {0, -70},
             {-3, 62}, {-2, 152}}}},
    {6, 9, {{{-4, -70}, {-3, 92}, {-140, 16}, {142, 20}, {-132, 128}, {138, 128}, {0, -70},
             {-3, 44}, {-2, 165}}}},
    {6, 9, {{{105, -36}, {-80, -30}, {-127, 116}, {-43, 115}, {45, 115}, {132, 116}, {0, -84},
             {-3, 52}, {-2, 154}}}},
    {6, 9, {{{1, -53}, {0, 126}, {-146, 11}, {143, 13}, {-128, 141}, {129, 141}, {-4, -77},
             {-7, 58}, {-6, 153}}}},
    {4, 7, {{{-62, -122}, {-64, 48}, {97, -65}, {96, 72}, {-102, 14}, {12, 4}, {130, 6}}}},
    {6, 12, {{{-92, -87}, {-92, 107}, {-189, 80}, {1, 73}, {127, -69}, {126, 102}, {-96, -131},
              {-92, -47}, {-96, 123}, {125, -114}, {126, 34}, {124, 120}}}},
    {6, 9, {{{40, -65}, {66, 103}, {-124, -128}, {-127, -42}, {-128, 46}, {-128, 138}, {-166, 12},
             {-14, 12}, {96, 0}}}},
});
static_assert(fabric_layouts.size() == stuffed_toy_count, "every stuffed toy needs its row here");
// clang-format on

// Where fabric part `part` of `toy` lies on the screen (its picture's centre).
constexpr Vec2 fabric_part_position(int toy, int part) {
  return fabric_centre +
         fabric_layouts[static_cast<size_t>(toy)].offsets[static_cast<size_t>(part)];
}

// The penguin's white belly and wings keep their colour whatever the fabric.
constexpr bool fabric_part_untinted(int toy, int part) {
  return toy == stuf_penguin && (part == 4 || part == 5 || part == 9 || part == 10 || part == 11);
}
constexpr bool cut_piece_untinted(int toy, int piece) {
  return toy == stuf_penguin && (piece == 4 || piece == 5);
}

// Pictures, for toy name N and index i.
inline std::string cloth_part_picture(std::string_view toy, int i) {
  return "games/rm_8/cloth_parts/" + std::string(toy) + "_" + std::to_string(i) + ".png";
}
inline std::string dot_line_picture(std::string_view toy, int i) {
  return "games/rm_8/dot_lines/" + std::string(toy) + "_" + std::to_string(i) + ".png";
}
inline std::string tissue_picture(std::string_view toy, int i) {
  return "games/rm_8/tissue_slit/" + std::string(toy) + "_" + std::to_string(i) + ".png";
}
inline std::string tissue_fly_picture(std::string_view toy, int i) {
  return "games/rm_8/tissue_slit/" + std::string(toy) + "_fly_" + std::to_string(i) + ".png";
}
inline std::string pattern_picture(std::string_view toy, int i) {
  return "games/rm_8/patterns/" + std::string(toy) + "_" + std::to_string(i) + ".png";
}
inline std::string cloth_part_cache(int i) {
  return "spr_cloth_" + std::to_string(i);
}
inline std::string dot_line_cache(int i) {
  return "spr_dot_line_" + std::to_string(i);
}
inline std::string tissue_cache(int i) {
  return "spr_tissue_" + std::to_string(i);
}
inline std::string tissue_fly_cache(int i) {
  return "spr_tissue_fly_" + std::to_string(i);
}
inline std::string pattern_cache(int i) {
  return "spr_pattern_" + std::to_string(i);
}

// The board under the fabric.
inline constexpr std::string_view pattern_board_picture = "games/rm_8/spr_table_1.png";
inline constexpr std::string_view pattern_board_cache = "spr_table_1";
inline constexpr PictureSize pattern_board_size{560, 480};
inline constexpr std::string_view pattern_board_look =
    "a wooden cutting table seen from above: warm planks, a darker rim, a few pencil marks";
inline constexpr Vec2 pattern_board_position{340, 350};

// Depths (smaller is nearer).
inline constexpr float pattern_control_depth = 1;
inline constexpr float pattern_board_depth = -2;
inline constexpr float pattern_cloth_depth = -3;
inline constexpr float pattern_piece_depth = -4;
inline constexpr float scissors_depth = -5;
inline constexpr float pattern_master_front_depth = -5;
inline constexpr float pattern_fairy_depth = -9;
inline constexpr float pattern_depth_step = 2;  // a held piece comes this much nearer

inline constexpr Vec2 pattern_master_position{870, 540};
inline constexpr Vec2 pattern_fairy_position{650, 300};

// Paper pieces wait at the left edge, even pieces above odd ones.
inline constexpr float pattern_wait_x = 130;
inline constexpr float pattern_wait_y = 240;
inline constexpr float pattern_wait_step = 200;
constexpr float pattern_wait_shift(int toy, int piece) {
  if (toy == stuf_parrot && piece <= 1) return -30;
  if (toy == stuf_elephant && piece == 0) return 20;
  if (toy == stuf_hare && piece <= 1) return 20;
  return 0;
}
inline constexpr float pattern_wait_box = 150;    // touch box while waiting
inline constexpr float pattern_placed_box = 100;  // touch box once laid
inline constexpr float pattern_fade_step = 0.06f;
inline constexpr float pattern_jump_home_distance = 15;
inline constexpr float pattern_snap_speed = 15;  // + distance / 40 per frame
inline constexpr float pattern_snap_divisor = 40;
inline constexpr float pattern_return_speed = 15;  // + distance / 20 per frame
inline constexpr float pattern_return_divisor = 20;
inline constexpr float cloth_fade_step = 0.06f;
inline constexpr float dot_line_fade_step = 0.06f;
inline constexpr float flight_shrink_step = 0.006f;
inline constexpr int pattern_take_off_frames = 60;

// The flight of the cut pieces to the master: through these points to his hands.
inline constexpr std::array<Vec2, 5> pattern_flight_points{
    {{550, 90}, {600, 80}, {650, 70}, {700, 70}, {750, 80}}};
inline constexpr Vec2 pattern_flight_end_offset{20, -300};  // from the master
inline constexpr float pattern_flight_speed = 16;
inline constexpr float pattern_flight_last_speed = 12;

inline constexpr int pattern_first_hint_frames = 10 * 60;
inline constexpr int pattern_lay_hint_frames = 14 * 60;
inline constexpr int pattern_cut_hint_frames = 12 * 60;

inline constexpr std::string_view pattern_line_lay = "game_8_mg2_pattern_pulling_new";
inline constexpr std::string_view pattern_line_cut = "game_8_mg2_cut_the_pieces_new";

// The scissors: a skeleton playing its snipping track over and over, pointing along the cut.
inline constexpr std::string_view scissors_path = "games/rm_8/scissors/nozhnitsy.json";
inline constexpr std::string_view scissors_cache = "spr_scissors";
inline constexpr std::string_view scissors_track = "action_1";
inline constexpr float scissors_fade_step = 0.1f;
inline constexpr float scissors_step = 0.4f;  // units along the contour per sub-step
inline constexpr int scissors_sub_steps = 14;
inline constexpr float scissors_turn_limit = 6;  // degrees per frame before the frame ends
inline constexpr int scissors_curve_precision = 8;
inline constexpr float scissors_curve_scale = 4;  // points enter the curve multiplied by this

// The contour editor (a development tool): its sample points and where it saves.
inline constexpr std::string_view cut_points_file = "cut_points";
inline constexpr std::string_view cut_points_section = "cut_points";
inline constexpr std::string_view cut_points_key = "points";
inline constexpr float cut_points_pick_distance = 30;
inline constexpr int cut_points_curve_precision = 3;
inline constexpr std::array<Vec2, 9> cut_points_samples{{{400, 300},
                                                         {450, 280},
                                                         {500, 290},
                                                         {530, 330},
                                                         {520, 380},
                                                         {480, 410},
                                                         {430, 410},
                                                         {390, 380},
                                                         {380, 340}}};

}  // namespace wk::game
