// Turning a colour name into a colour: the paints of the painting stage and the fabrics of the
// fabric choice. Names match exactly (lower case, no spaces); both are pure.
#pragma once

#include <string_view>

#include "game/workshop/solid/palette_table.h"
#include "platform/geometry.h"

namespace wk::game {

// A paint of the solid-toy painting stage; an unknown name gives (238, 245, 253).
Rgb g8_solid_get_str_col(std::string_view name);
// A fabric of the stuffed-toy fabric choice; an unknown name gives (241, 14, 14).
Rgb g8_get_str_col(std::string_view name);

// How much two colours stand apart to the eye: the ratio of their relative luminances (each plus
// 0.05), from 1 (the same) to 21 (black on white).
float contrast_ratio(Color a, Color b);

}  // namespace wk::game
