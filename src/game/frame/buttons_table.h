// The common button's look and feel: its press animation, its tap sounds and its pictures.
#pragma once

#include <string_view>

#include "platform/geometry.h"

namespace wk::game {

// Label tint of a button that does not choose its own (#784829, a warm wood brown).
inline constexpr Color btn_label_colour = Color::from_rgb8(0x78, 0x48, 0x29);

// The press animation: progress from 0.1 to 1 in steps of 0.1, so the action follows the press
// by 9 frames; the button is smallest (95 %) halfway.
inline constexpr float btn_start_pos = 0.1f;
inline constexpr float btn_step = 0.1f;
inline constexpr float btn_press_squash = 0.95f;
// Adding 0.1 nine times lands a hair below 1.
inline constexpr float btn_done = 1.0f - 1e-4f;

// Tap sounds by btn_sfx; any other value is silent.
inline constexpr int btn_sfx_button = 1;
inline constexpr int btn_sfx_alt = 2;
inline constexpr std::string_view btn_sound_button = "snd_button";
inline constexpr std::string_view btn_sound_alt = "snd_tap_alt";

// Alignment types of the re-anchoring on screen entry.
inline constexpr int btn_align_nearest_corner = 0;

inline constexpr std::string_view btn_close_cache_name = "spr_btn_close";

}  // namespace wk::game
