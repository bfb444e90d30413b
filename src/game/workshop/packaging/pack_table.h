// Packaging: the seven gift boxes with their skeletons and tracks, where boxes, table, master and
// toy stand, how the finished solid toys are carried into the box, and the stage's timings.
#pragma once

#include <array>
#include <string_view>

#include "game/workshop/common/pack_toy_table.h"
#include "game/workshop/solid/solid_toy_table.h"

namespace wk::game {

struct GiftBoxSpec {
  std::string_view name;
  std::string_view front;  // "games/rm_8/package/box_" + name + "_front.json"
  std::string_view back;   // "games/rm_8/package/box_" + name + "_back.json"
  float table_y;           // its spot on the table is (pack_table_spot_x, table_y)
  std::string_view first_tap_sound;
  float placed_scale;  // on the table
  std::string_view look;
};

inline constexpr std::array<GiftBoxSpec, 7> gift_boxes{{
    {"blue", "games/rm_8/package/box_blue_front.json", "games/rm_8/package/box_blue_back.json", 310,
     "snd_box_open_2", 1.2f, "sky-blue box with a white ribbon"},
    {"green", "games/rm_8/package/box_green_front.json", "games/rm_8/package/box_green_back.json",
     304, "snd_box_open_2", 1.2f, "leaf-green box with white dots and a yellow ribbon"},
    // The design's own spelling: its files are named so.
    {"orandge", "games/rm_8/package/box_orandge_front.json",
     "games/rm_8/package/box_orandge_back.json", 300, "snd_box_open_1", 1.2f,
     "orange box with a red ribbon"},
    {"purple", "games/rm_8/package/box_purple_front.json",
     "games/rm_8/package/box_purple_back.json", 290, "snd_box_open_2", 1.2f,
     "purple box with golden stars and a pink ribbon"},
    {"striped", "games/rm_8/package/box_striped_front.json",
     "games/rm_8/package/box_striped_back.json", 282, "snd_box_open_2", 1.2f,
     "red and white striped box with a green ribbon"},
    {"white", "games/rm_8/package/box_white_front.json", "games/rm_8/package/box_white_back.json",
     320, "snd_box_open_1", 1.2f, "white box with a blue ribbon"},
    {"yellow", "games/rm_8/package/box_yellow_front.json",
     "games/rm_8/package/box_yellow_back.json", 316, "snd_box_open_2", 1.0f,
     "big yellow box with an orange ribbon"},
}};
inline constexpr int boxes_offered = 3;

// Both halves of a box play the same tracks. The front is the box's front wall and its lid, the
// back is the inside and back wall, drawn behind the toy. "action_0" opens the lid, "action_1"
// closes it with the bow; "idle_2" stands closed, "idle_0" stands open waiting, "idle_1" holds the
// lid up.
inline constexpr std::string_view box_idle_tray = "idle_2";  // in the tray, and at the very end
inline constexpr std::string_view box_idle_table = "idle_0";
inline constexpr std::string_view box_open = "action_0";
inline constexpr std::string_view box_idle_open = "idle_1";
inline constexpr std::string_view box_close = "action_1";
inline constexpr float box_idle_seconds = 1.2f;
inline constexpr float box_open_seconds = 0.8f;
inline constexpr float box_close_seconds = 1.0f;
inline constexpr PictureSize box_size{200, 180};  // skeleton bounds, centred on the box's place

// The box as it stands on the table, in screen units (y down), the same for every design whatever
// its table spot and scale: the asset kit draws each design so. The toy in the open box shows above
// the front wall's top; the closed lid reaches down over the wall and covers the toy.
inline constexpr float pack_box_bottom_y = 402;
inline constexpr float pack_box_wall_top_y = 312;
inline constexpr float pack_box_lid_top_y = 214;  // the top of the closed lid
inline constexpr float pack_box_half_width = 98;  // the lid's; the wall is a little narrower

// Where things stand.
inline constexpr Vec2 pack_table_position{460, 430};
inline constexpr float pack_table_depth = -1;
inline constexpr Vec2 pack_master_position{870, 540};
inline constexpr float pack_master_depth = -1;
inline constexpr float pack_table_spot_x = 464;
inline constexpr float box_tray_x = 100;  // from the visible area's left edge
inline constexpr float box_tray_y = 130;
inline constexpr float box_tray_step = 164;
inline constexpr float box_tray_scale = 0.5f;
inline constexpr float box_front_depth = -4;
inline constexpr float box_held_depth = -6;
inline constexpr float box_back_depth = -2;
inline constexpr float box_land_distance = 200;  // a drop nearer than this lands on the table

inline constexpr float pack_tray_width = 200;
inline constexpr float pack_tray_start_opacity = 0.6f;
inline constexpr float pack_tray_fade_step = 0.04f;
inline constexpr float box_fade_step = 0.06f;

// The finished solid toy: where it waits on the table and where it goes into the box. In the box it
// stands high enough that the child still sees most of it over the front wall, its bottom hidden
// behind the wall and its top under where the closed lid will come.
struct SolidPackToy {
  Vec2 start;
  Vec2 target;
  float scale;
};
inline constexpr std::array<SolidPackToy, solid_toy_count> solid_pack_toys{{
    {{640, 300}, {460, 300}, 0.45f},  // robot
    {{640, 300}, {475, 295}, 0.4f},   // ballerina
    {{640, 300}, {465, 260}, 0.35f},  // car
    {{640, 300}, {465, 258}, 0.3f},   // train
}};

inline constexpr int pack_hint_frames = 14 * 60;
inline constexpr int pack_hint_after_open_frames = 10 * 60;
inline constexpr Vec2 pack_fairy_position{650, 300};
inline constexpr float pack_fairy_depth = -10;
inline constexpr float pack_fairy_below_box = 20;

inline constexpr std::string_view pack_line_box = "game_8_mg1_task3";
inline constexpr std::string_view pack_line_toy = "game_8_mg1_task4";
inline constexpr std::string_view pack_line_tap = "game_8_mg1_task5";
inline constexpr std::string_view pack_hint_box = "game_8_mg1_task3_repeat";
inline constexpr std::string_view pack_hint_toy = "game_8_mg1_task4_repeat";
inline constexpr std::string_view pack_hint_tap = "game_8_mg1_task5_repeat";

}  // namespace wk::game
