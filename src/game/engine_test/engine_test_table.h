// What the engine test screen shows: the pictures, the skeleton and the sounds it uses, and where
// its touch targets stand. The asset kit draws the same pictures from these numbers.
#pragma once

#include <array>
#include <string_view>

#include "platform/geometry.h"

namespace wk::game::engine_test {

struct PictureSpec {
  std::string_view path;
  int width;
  int height;
};

inline constexpr PictureSpec background{"test/engine_bg.png", 1024, 575};
inline constexpr PictureSpec ball{"test/ball.png", 96, 96};
inline constexpr PictureSpec target{"test/target.png", 150, 110};
inline constexpr PictureSpec star{"test/star.png", 160, 160};  // hit on its pixels only

// The skeleton: two bones turning a pinwheel. "spin" loops, "pop" plays once after a tap.
inline constexpr std::string_view pinwheel_path = "test/pinwheel/pinwheel.json";
inline constexpr std::string_view pinwheel_spin = "spin";
inline constexpr std::string_view pinwheel_pop = "pop";
inline constexpr float pinwheel_spin_seconds = 2.0f;
inline constexpr float pinwheel_pop_seconds = 0.6f;
inline constexpr Vec2 pinwheel_position{820, 300};

inline constexpr std::string_view tap_sound = "sounds/snd_test_tap.ogg";
inline constexpr std::string_view hello_voice = "en/test_hello.ogg";  // spoken by espeak-ng
inline constexpr std::string_view hello_text = "Hello! Touch the stars.";

inline constexpr int ball_count = 12;

struct TargetSpec {
  Vec2 position;
  Color color;
};
inline constexpr std::array<TargetSpec, 3> targets{{
    {{200, 470}, Color::from_rgb8(231, 96, 84)},
    {{420, 470}, Color::from_rgb8(92, 171, 222)},
    {{640, 470}, Color::from_rgb8(120, 196, 104)},
}};
inline constexpr Vec2 star_position{512, 250};

}  // namespace wk::game::engine_test
