// The pattern stage's pictures, every one drawn from the cutting lines the scissors follow: the
// fabric sheet cut into its parts, each piece's dotted line, its paper pattern and its cut cloth
// (lying and in flight), and the cutting table under the fabric.
#pragma once

#include <vector>

#include "build_context.h"
#include "canvas.h"
#include "job_pool.h"
#include "platform/geometry.h"

namespace wk::assetgen {

std::vector<Job> pattern_jobs(BuildContext& build);

// The closed curve the scissors follow round `piece` of `toy`, in screen units, sampled about
// every half unit (built and read exactly as the scissors do). Empty for an unknown piece.
std::vector<Vec2> piece_outline(int toy, int piece);

// Every fabric part of the toy, by part number, each centred on its part position.
std::vector<Canvas> draw_cloth_parts(int toy);
Canvas draw_dot_line(int toy, int piece);
Canvas draw_tissue(int toy, int piece);
Canvas draw_tissue_flying(int toy, int piece);
Canvas draw_paper_pattern(int toy, int piece);
Canvas draw_pattern_board();

}  // namespace wk::assetgen
