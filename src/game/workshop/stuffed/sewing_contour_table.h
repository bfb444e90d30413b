// The seam round each stuffed toy: points in design units tracing the outline of the toy's filled
// body picture as it lies at rest under the needle, starting at the needle (given twice) and going
// round the body. Made from the body pictures by tools/contour_trace; a data test keeps them on
// the pictures' edges.
#pragma once

#include <array>
#include <span>

#include "game/workshop/stuffed/stuffed_toy_table.h"
#include "platform/geometry.h"

namespace wk::game {

// Points of each toy's seam, by toy number.
inline constexpr auto sewing_contour_counts =
    std::to_array<int>({66, 49, 74, 65, 69, 68, 52, 44, 61});
static_assert(sewing_contour_counts.size() == stuffed_toy_count,
              "every stuffed toy needs its row here");

// The toy's seam points; an unknown toy number gives the bear's.
std::span<const Vec2> sewing_contour(int toy);

}  // namespace wk::game
