/*
 * Turns a solid paint or fabric name into its colour, searching that kind's own palette and
 * falling back to its own default.
 */
#include "game/workshop/common/colour_helpers.h"

#include <algorithm>

namespace wk::game {

namespace {

template <class Palette>
Rgb look_up(const Palette& palette, std::string_view name, Rgb other) {
  // The first entry wins if a name is repeated; names must match exactly.
  const auto it = std::find_if(palette.begin(), palette.end(),
                               [&](const NamedColour& c) { return c.name == name; });
  return it == palette.end() ? other : it->rgb;
}

}  // namespace

Rgb g8_solid_get_str_col(std::string_view name) {
  return look_up(solid_paint_palette, name, solid_paint_other);
}

Rgb g8_get_str_col(std::string_view name) {
  return look_up(fabric_palette, name, fabric_other);
}

}  // namespace wk::game
