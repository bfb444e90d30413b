// The tools of the stuffed-toy workshop: the snipping scissors of the pattern stage, and the
// sewing machine with its base plate, all skeletons and pictures made from the stages' tables.
#pragma once

#include <vector>

#include "atlas_packer.h"
#include "build_context.h"
#include "canvas.h"
#include "job_pool.h"
#include "skeleton_model.h"

namespace wk::assetgen {

std::vector<Job> stuffed_tool_jobs(BuildContext& build);

// Scissors pointing up, the origin where the blades meet; "action_1" is one snip.
std::vector<AtlasPart> scissors_parts();
SkeletonModel scissors_skeleton();

// The machine with its origin at its place on the screen and its needle tip on the needle
// point; "idle" rests, "action" runs; the thread slots show pale thread for the game's tint.
std::vector<AtlasPart> sewing_machine_parts();
SkeletonModel sewing_machine_skeleton();
// The flat bed the toy lies on, reaching left under the needle.
Canvas draw_sewing_base();

}  // namespace wk::assetgen
