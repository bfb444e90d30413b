// Plain value types shared by every layer: points, rectangles and colours in design units.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace wk {

struct Vec2 {
  float x = 0;
  float y = 0;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
};

inline float distance(Vec2 a, Vec2 b) {
  const Vec2 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y);
}

// Direction from a to b in degrees, counterclockwise on the y-down screen (0 points right).
inline float direction_degrees(Vec2 a, Vec2 b) {
  return static_cast<float>(std::atan2(static_cast<double>(a.y - b.y), b.x - a.x) * 180.0 /
                            std::numbers::pi);
}

// A turn in degrees brought to the short way round: (-180, 180].
inline float short_turn(float degrees) {
  degrees = std::fmod(degrees, 360.0f);
  if (degrees > 180) degrees -= 360;
  if (degrees <= -180) degrees += 360;
  return degrees;
}

struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  constexpr bool contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h;
  }
  friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

// Colour with components from 0 to 1. The game's palettes are 0-255 triples; use from_rgb8.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  static constexpr Color from_rgb8(int r8, int g8, int b8, float a = 1) {
    return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a};
  }
  friend constexpr bool operator==(const Color& a, const Color& b) = default;
};

inline constexpr Color k_white{1, 1, 1, 1};
inline constexpr Color k_black{0, 0, 0, 1};

}  // namespace wk
