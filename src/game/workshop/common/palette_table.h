// The two named palettes: the paints of the solid-toy painting stage and the fabrics of the
// stuffed-toy fabric choice. They share most names but not their values.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/geometry.h"

namespace wk::game {

// A palette colour: red, green, blue, 0-255 each. Toy pictures are tinted with it
// multiplicatively, so pure white leaves a picture as it was drawn.
struct Rgb {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  friend constexpr bool operator==(Rgb, Rgb) = default;
  constexpr Color color() const { return Color::from_rgb8(r, g, b); }
};

struct NamedColour {
  std::string_view name;
  Rgb rgb;
};

// Pure white marks a solid-toy part that has not been painted; no paint is pure white (the paint
// called "white" is a hair darker), so a painted part never reads as unpainted again.
inline constexpr Rgb unpainted{255, 255, 255};

inline constexpr std::array<NamedColour, 12> solid_paint_palette{{
    {"brown", {196, 96, 27}},
    {"lightblue", {74, 202, 249}},
    {"green", {108, 209, 31}},
    {"grey", {145, 145, 145}},
    {"orange", {255, 157, 10}},
    {"pink", {252, 123, 173}},
    {"purple", {151, 90, 197}},
    {"black", {41, 41, 41}},
    {"blue", {64, 96, 233}},
    {"red", {244, 37, 0}},
    {"white", {250, 250, 250}},
    {"yellow", {246, 213, 27}},
}};
// Any name outside the paints ("gray" included: only "grey" is a paint).
inline constexpr Rgb solid_paint_other{238, 245, 253};

inline constexpr std::array<NamedColour, 14> fabric_palette{{
    {"brown", {182, 87, 22}},
    {"lightblue", {75, 180, 235}},
    {"green", {102, 160, 16}},
    {"grey", {180, 180, 180}},
    {"gray", {180, 180, 180}},
    {"orange", {249, 150, 51}},
    {"pink", {254, 115, 130}},
    {"turquoise", {0, 198, 194}},
    {"purple", {112, 100, 169}},
    {"black", {30, 30, 30}},
    {"blue", {45, 130, 250}},
    {"red", {220, 50, 37}},
    {"white", {230, 248, 252}},
    {"yellow", {245, 222, 19}},
}};
inline constexpr Rgb fabric_other{241, 14, 14};

}  // namespace wk::game
