// The design area and the limits within which the visible area may grow around it.
#pragma once

#include "platform/geometry.h"

namespace wk::game {

inline constexpr float ref_width = 1024;
inline constexpr float ref_height = 575;
inline constexpr Vec2 design_size{ref_width, ref_height};
inline constexpr Vec2 design_centre{ref_width / 2, ref_height / 2};
inline constexpr float max_width = 1440;  // widest: ratio 1440/575
inline constexpr float max_height = 800;  // tallest: ratio 1024/800
inline constexpr float min_view_ratio = ref_width / max_height;
inline constexpr float max_view_ratio = max_width / ref_height;

}  // namespace wk::game
