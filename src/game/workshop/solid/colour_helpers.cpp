/*
 * Turns colour names into palette colours and measures the contrast between two colours, from 1
 * for equal ones to 21 for black against white.
 */
#include "game/workshop/solid/colour_helpers.h"

#include <algorithm>
#include <cmath>

namespace wk::game {

namespace {

template <class Palette>
Rgb look_up(const Palette& palette, std::string_view name, Rgb other) {
  const auto it = std::find_if(palette.begin(), palette.end(),
                               [&](const NamedColour& c) { return c.name == name; });
  return it == palette.end() ? other : it->rgb;
}

float relative_luminance(Color c) {
  auto channel = [](float v) {
    // Undoes the sRGB gamma, as the weights below apply to linear light; channels run from 0 to 1.
    return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

}  // namespace

float contrast_ratio(Color a, Color b) {
  const float la = relative_luminance(a), lb = relative_luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Rgb g8_solid_get_str_col(std::string_view name) {
  // "turquoise" is a fabric but not a paint, so here it gives solid_paint_other.
  return look_up(solid_paint_palette, name, solid_paint_other);
}

Rgb g8_get_str_col(std::string_view name) {
  return look_up(fabric_palette, name, fabric_other);
}

}  // namespace wk::game
