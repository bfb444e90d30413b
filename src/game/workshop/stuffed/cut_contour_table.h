// The cutting lines of every stuffed toy's pieces as they lie on the pattern stage's fabric: for
// each toy and piece a closed list of screen points the scissors follow, starting at (or near)
// the piece's lowest point and running counterclockwise as seen on the screen. The asset kit
// draws every piece's cloth, dotted line, paper pattern and cut pictures from these same points.
#pragma once

#include <array>
#include <span>

#include "game/workshop/stuffed/pattern_table.h"
#include "platform/geometry.h"

namespace wk::game {

// Points per piece, by toy and piece number (0 past the toy's last piece).
inline constexpr auto cut_contour_counts =
    std::to_array<std::array<int, max_pattern_pieces>>({{37, 13, 7, 9, 8, 11},
                                                        {8, 21, 11, 10, 0, 0},
                                                        {30, 12, 10, 9, 9, 8},
                                                        {23, 9, 14, 15, 10, 11},
                                                        {28, 16, 10, 10, 10, 11},
                                                        {28, 12, 9, 10, 8, 8},
                                                        {15, 15, 8, 18, 0, 0},
                                                        {16, 12, 9, 9, 19, 13},
                                                        {27, 26, 9, 9, 8, 10}});
static_assert(cut_contour_counts.size() == stuffed_toy_count,
              "every stuffed toy needs its row here");

// The contour of `piece` of `toy`; empty for a toy or piece that does not exist.
std::span<const Vec2> cut_contour(int toy, int piece);

}  // namespace wk::game
