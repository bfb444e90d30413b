// The workshop's house colours. Stage content adds its own paint and fabric palettes from the
// game's tables; these are the ones every picture shares.
#pragma once

#include "platform/geometry.h"

namespace wk::assetgen::palette {

inline constexpr Color outline = Color::from_rgb8(0x5A, 0x3B, 0x2E, 0.85f);
inline constexpr Color wood_light = Color::from_rgb8(0xC9, 0x8B, 0x5A);
inline constexpr Color wood_mid = Color::from_rgb8(0xA8, 0x69, 0x3F);
inline constexpr Color wood_dark = Color::from_rgb8(0x7A, 0x4A, 0x2B);
inline constexpr Color wall = Color::from_rgb8(0xF3, 0xDD, 0xB8);
inline constexpr Color floor = Color::from_rgb8(0xB7, 0x82, 0x5A);
inline constexpr Color natural_wood = Color::from_rgb8(0xE8, 0xC9, 0x9B);  // unpainted parts
inline constexpr Color highlight = Color{1, 1, 1, 0.4f};
inline constexpr Color contact_shadow = Color{0, 0, 0, 0.18f};

// Bright, friendly accents for touchable things (pinwheel vanes, stars, the test targets).
inline constexpr Color accent_red = Color::from_rgb8(0xE7, 0x60, 0x54);
inline constexpr Color accent_blue = Color::from_rgb8(0x5C, 0xAB, 0xDE);
inline constexpr Color accent_green = Color::from_rgb8(0x78, 0xC4, 0x68);
inline constexpr Color accent_yellow = Color::from_rgb8(0xF7, 0xC9, 0x48);

}  // namespace wk::assetgen::palette
