// The hall group: every screen's background, the master and the fairy, and the interface
// pictures of the pause window and the round buttons.
#pragma once

#include <vector>

#include "build_context.h"
#include "job_pool.h"

namespace wk::assetgen {

std::vector<Job> hall_jobs(BuildContext& build);

}  // namespace wk::assetgen
