// The frame group: the start screen's splash and the stage curtain, from the start and
// navigation tables.
#pragma once

#include <vector>

#include "build_context.h"
#include "job_pool.h"

namespace wk::assetgen {

std::vector<Job> frame_jobs(BuildContext& build);

}  // namespace wk::assetgen
