// Filling and decorating: the wool bag and tufts, where the toy, the bag and the decorating tray
// stand, the drop distances, fades and timings, and the stage's voice lines.
#pragma once

#include <array>
#include <string_view>

#include "game/workshop/solid/solid_toy_table.h"
#include "platform/geometry.h"

namespace wk::game {

// The wool bag: its front is an object in front of the tufts, its back is drawn by the stage
// behind them with three decorative tufts spilling out of it.
inline constexpr std::string_view wool_bag_front_picture = "games/rm_8/filling/bag_1.png";
inline constexpr PictureSize wool_bag_front_size{200, 130};
inline constexpr std::string_view wool_bag_front_look =
    "the front of a canvas sack, its top edge folded over, seen from the front";
inline constexpr std::string_view wool_bag_back_picture = "games/rm_8/filling/bag_2.png";
inline constexpr PictureSize wool_bag_back_size{220, 210};
inline constexpr std::string_view wool_bag_back_look =
    "the open canvas sack's back and inside, darker, standing open";
// Tufts of white wool; picture 0 also decorates the bag.
inline constexpr std::array<std::string_view, 2> wool_tuft_pictures{
    "games/rm_8/filling/wool_0.png", "games/rm_8/filling/wool_1.png"};
inline constexpr PictureSize wool_tuft_size{95, 95};
inline constexpr std::string_view wool_tuft_look = "a fluffy white cloud-like tuft of wool";

inline constexpr Vec2 wool_bag_position{100, 500};
inline constexpr float wool_bag_depth = -2;
inline constexpr std::array<Vec2, 3> wool_tuft_positions{{{130, 410}, {150, 440}, {180, 465}}};
inline constexpr float wool_depth = -1;       // behind the bag front
inline constexpr float wool_held_depth = -3;  // two steps nearer while dragged
// A tuft's touch box, in its picture's own pixels (top-left corner at (0, 0)).
inline constexpr Rect wool_touch_box{-20, -20, 135, 135};
inline constexpr Vec2 wool_bag_back_position{162, 430};
inline constexpr std::array<Vec2, 3> wool_deco_positions{{{112, 435}, {132, 460}, {162, 490}}};

// The sewn toy lies in the middle of the room.
inline constexpr Vec2 fill_toy_centre{512, 287.5f};
inline constexpr float fill_toy_depth = -2;
inline constexpr float fill_parrot_shift = 50;  // the parrot's centre is this far right
inline constexpr int fill_steps = 2;            // tufts that fill the toy
inline constexpr float fill_drop_distance = 220;
inline constexpr float kit_fade_step = 0.06f;
inline constexpr float deco_tray_fade_step = 0.06f;
inline constexpr float deco_tray_open = 0.6f;
inline constexpr float deco_tray_width = 200;
// The decorating tray is a pale warm panel: the accessories' dark outlines and their colours
// (the giraffe's browns as much as the hare's white patch) stand out on it. Once open it is
// drawn this opaque; it fades in and out in step with the tray opacity above. The filling room
// keeps its props clear of it.
inline constexpr Color deco_tray_colour = Color::from_rgb8(0xFF, 0xF6, 0xE6);
inline constexpr float deco_tray_shown_opacity = 0.92f;
// A picture smaller than this (its larger side) waits in the tray enlarged to it, so even a beak
// shows at least 60 units across there; it shrinks to its own size on the way to its spot.
inline constexpr float accessory_tray_reach = 90;
constexpr float accessory_tray_scale(PictureSize size) {
  const float side = static_cast<float>(size.w > size.h ? size.w : size.h);
  return side > 0 && side < accessory_tray_reach ? accessory_tray_reach / side : 1.0f;
}

// Accessories in the tray: x from the visible area's left edge, y = p * 600 / (m + 1).
inline constexpr float accessory_tray_x = 100;
inline constexpr float accessory_tray_span = 600;
inline constexpr float accessory_box_w = 170;
inline constexpr float accessory_box_h = 120;
inline constexpr float accessory_depth = -3;
inline constexpr float accessory_held_depth = -5;
inline constexpr float accessory_behind_depth = -1;
inline constexpr float accessory_fade_step = 0.06f;
inline constexpr int choice_group_size = 4;
inline constexpr int max_extra_group = 3;

inline constexpr Vec2 fill_fairy_position{650, 300};
inline constexpr float fill_fairy_depth = -6;
inline constexpr int fill_first_hint_frames = 12 * 60;
inline constexpr int fill_hint_frames = 14 * 60;
inline constexpr int fill_after_action_frames = 10 * 60;

inline constexpr std::string_view fill_praise_prefix = "inspiration_yes_";
inline constexpr int fill_praise_count = 10;
inline constexpr std::string_view fill_line_task = "game_8_mg2_fill_with_filler";
inline constexpr std::string_view fill_line_repeat = "game_8_mg2_fill_with_filler_repeat";
inline constexpr std::string_view deco_line_task = "game_8_mg2_decorate";
inline constexpr std::string_view deco_line_repeat = "game_8_mg2_decorate_repeat";

}  // namespace wk::game
