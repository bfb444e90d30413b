// The finished toy on its way into the gift box: its depths, how near the box a drop must land and
// how big its touch area is. Shared by the solid and the stuffed toy figures and by packaging.
#pragma once

namespace wk::game {

inline constexpr float pack_toy_depth = -3;
inline constexpr float pack_toy_held_depth = -5;
inline constexpr float toy_land_distance = 140;  // a drop nearer than this lands in the box
inline constexpr float pack_toy_touch_side = 160;

}  // namespace wk::game
