// The start screen's splash and its timings.
#pragma once

#include <string_view>

namespace wk::game {

inline constexpr std::string_view splash_path = "UI/splash/splash.json";
inline constexpr std::string_view splash_cache_name = "spr_splash";
inline constexpr std::string_view splash_track = "go";
inline constexpr float splash_seconds = 2.5f;  // length of "go" as the asset kit makes it
inline constexpr std::string_view start_jingle = "snd_start";

// Waits before the first screen, in frames: the first start of a system that copies its data
// waits longer.
inline constexpr int first_start_wait_frames = 3 * 60;
inline constexpr int normal_wait_frames = 10;
// The desktop build skips the splash: its start screen is drawn once, then the first screen
// fades in over it.
inline constexpr int desktop_first_screen_frames = 2;
inline constexpr std::string_view first_start_marker_text = "kek";
inline constexpr std::string_view project_name = "toy_workshop";

}  // namespace wk::game
