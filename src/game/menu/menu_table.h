// Where things stand in the hall, and the menu's timings and lines.
#pragma once

#include <array>
#include <string_view>

#include "platform/geometry.h"

namespace wk::game {

struct DoorSpec {
  Vec2 position;
  std::string_view next_screen;
};

inline constexpr std::array<DoorSpec, 2> menu_doors{{
    {{248, 270}, "rm_8_solid_0"},    // left: solid toys
    {{815, 270}, "rm_8_stuffed_0"},  // right: stuffed toys
}};
// A door's touch area around its position (it is painted in the background).
inline constexpr float door_reach_side = 130;
inline constexpr float door_reach_up = 150;
inline constexpr float door_reach_down = 180;
inline constexpr float door_depth = -1;
// The ring of lights round a door's window that fills while the workshops' pictures arrive.
inline constexpr Vec2 door_window_offset{0, -26};  // from the door's position
inline constexpr float door_lights_radius = 58;
inline constexpr int door_lights = 16;
inline constexpr int door_light_size = 14;  // pixels across
inline constexpr Color door_light_on = Color::from_rgb8(255, 214, 92);
inline constexpr Color door_light_off = Color::from_rgb8(90, 60, 40);

inline constexpr Vec2 menu_master_position{542, 540};
inline constexpr Vec2 menu_fairy_position{230, 380};
inline constexpr float menu_fairy_depth = -11;
inline constexpr Vec2 parents_button_position{70, 70};
inline constexpr float parents_button_depth = -5;

// Fairy's hint spots in front of each door.
inline constexpr Vec2 hint_left_door{240, 285};
inline constexpr Vec2 hint_right_door{810, 285};

inline constexpr int greeting_delay_frames = 60;
inline constexpr int intro_delay_first_frames = 4 * 60;
inline constexpr int intro_delay_later_frames = 60;
inline constexpr int intro_retry_frames = 2 * 60;
inline constexpr int intro_after_greeting_frames = 6;  // looks again whether the greeting is over
inline constexpr int first_hint_frames = 10 * 60;
inline constexpr int hint_interval_frames = 20 * 60;
// The longest the introduction may keep touch frozen (the line itself lasts a few seconds).
inline constexpr int intro_limit_frames = 45 * 60;

inline constexpr std::string_view greeting_first = "greetings_3";
inline constexpr std::string_view greeting_again = "greetings_6";
inline constexpr std::string_view intro_line = "game_8_enter";
inline constexpr std::string_view door_hint_line = "game_3_and_8_choose_room";

}  // namespace wk::game
