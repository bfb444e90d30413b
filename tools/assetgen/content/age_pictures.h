// The age group: the age gate's year-field highlight and the year wheel's frame, at the sizes the
// gate's table gives.
#pragma once

#include <vector>

#include "build_context.h"
#include "job_pool.h"

namespace wk::assetgen {

std::vector<Job> age_jobs(BuildContext& build);

}  // namespace wk::assetgen
