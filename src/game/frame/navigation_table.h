// The curtain that closes every stage and opens the next, and the transition speeds.
#pragma once

#include <string_view>

namespace wk::game {

inline constexpr std::string_view curtain_path =
    "games/rm_8/colors_animation/colors_animation.json";
inline constexpr std::string_view curtain_cache_name = "spr_colors_anim";
inline constexpr std::string_view curtain_open = "action_1";
inline constexpr std::string_view curtain_close = "action_0";
inline constexpr float curtain_seconds = 1.2f;  // each track, as the asset kit makes it
inline constexpr float curtain_depth = -99999;
inline constexpr std::string_view curtain_sound = "snd_curtain";

// How go_to_screen changes screens, and whether it frees the pictures loaded so far.
enum class Transition { fade, slide };
enum class Pictures { release, keep };
inline constexpr float fade_speed = 0.1f;    // 10 frames
inline constexpr float slide_speed = 0.04f;  // 25 frames
inline constexpr float slide_blur_strength = 20;

}  // namespace wk::game
