// The two characters: the workshop master and the fairy, their skeletons and tracks.
#pragma once

#include <string_view>

#include "platform/geometry.h"

namespace wk::game {

// Gives the master and the fairy their skeleton files, cache names, track names, sounds and
// timings as compile-time constants. The track names work in two directions: the characters' code
// passes them to the skeleton to start a track, and compares them with the name reported when a
// track ends. A track renamed in a skeleton's file must be renamed here too, since the compiler
// can't tie the two together.
inline constexpr std::string_view blacksmith_path = "games/gnomes/blacksmith/blacksmith.json";
inline constexpr std::string_view blacksmith_cache_name = "spr_blacksmith";
inline constexpr std::string_view master_idle = "idle";
inline constexpr std::string_view master_start_speak = "start_speak";
inline constexpr std::string_view master_speak = "speak";
inline constexpr std::string_view master_finish_speak = "finish_speak";
inline constexpr std::string_view master_happy = "happy";
inline constexpr std::string_view master_menu_action = "menu_action";
inline constexpr std::string_view master_voice = "snd_master_talk";
// Counted in frames, not seconds, so its real length depends on the frame rate.
inline constexpr int master_speak_frames = 20;  // sp_time
// Track lengths as the asset kit makes them (seconds).
inline constexpr float master_idle_seconds = 2.4f;
inline constexpr float master_start_speak_seconds = 0.4f;
// The speak track repeats until the line is over but runs at least once, so a spoken line that
// isn't interrupted takes no less than 0.4 + 0.8 + 0.4 = 1.6 seconds at normal speed.
inline constexpr float master_speak_seconds = 0.8f;
inline constexpr float master_finish_speak_seconds = 0.4f;
inline constexpr float master_happy_seconds = 1.2f;
inline constexpr float master_menu_action_seconds = 1.6f;

inline constexpr std::string_view fairy_path = "games/gnomes/fairy/fairy.json";
inline constexpr std::string_view fairy_cache_name = "spr_fairy";
inline constexpr std::string_view fairy_speak = "speak";
inline constexpr std::string_view fairy_help_start = "help_start";
inline constexpr std::string_view fairy_help_idle = "help_idle";
inline constexpr std::string_view fairy_help_end = "help_end";
// The tracks ending in _1 belong to the pointing and flying help; they play between help_start and
// help_end in place of help_idle.
inline constexpr std::string_view fairy_help_start_1 = "help_start_1";
inline constexpr std::string_view fairy_help_idle_1 = "help_idle_1";
inline constexpr std::string_view fairy_help_end_1 = "help_end_1";
inline constexpr float fairy_speak_seconds = 1.6f;
inline constexpr float fairy_help_start_seconds = 0.8f;
inline constexpr float fairy_help_idle_seconds = 1.2f;
inline constexpr float fairy_help_end_seconds = 0.8f;
inline constexpr float fairy_help_start_1_seconds = 0.6f;
// The first pass runs at double speed and lasts 0.5 seconds; when she flies, later passes may
// follow.
inline constexpr float fairy_help_idle_1_seconds = 1.0f;
inline constexpr float fairy_help_end_1_seconds = 0.5f;
inline constexpr std::string_view fairy_show_sound = "snd_fairy_show";
inline constexpr std::string_view fairy_hide_sound = "snd_fairy_hide";
// One step is 20 * 0.4 = 8 units, taken once a frame.
inline constexpr float fairy_speed = 20;  // spd; flights go at 40 % of it
inline constexpr Vec2 fairy_stage_position{650, 300};

}  // namespace wk::game
