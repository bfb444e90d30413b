// The design area and the limits within which the visible area may grow around it.
#pragma once

namespace wk::game {

inline constexpr float ref_width = 1024;
inline constexpr float ref_height = 575;
inline constexpr float max_width = 1440;  // widest: ratio 1440/575
inline constexpr float max_height = 800;  // tallest: ratio 1024/800
inline constexpr float min_view_ratio = ref_width / max_height;
inline constexpr float max_view_ratio = max_width / ref_height;

}  // namespace wk::game
