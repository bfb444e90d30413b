// The fonts group: every font of the game's font table, copied into fonts/.
#pragma once

#include <vector>

#include "build_context.h"
#include "job_pool.h"

namespace wk::assetgen {

std::vector<Job> font_jobs(BuildContext& build);

}  // namespace wk::assetgen
