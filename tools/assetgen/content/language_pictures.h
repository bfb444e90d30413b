// The language screen's pictures: the language button, its marks, the progress bar, the back
// button, and each language's label, its own name set in its own script.
#pragma once

#include <vector>

#include "build_context.h"
#include "job_pool.h"

namespace wk::assetgen {

std::vector<Job> language_picture_jobs(BuildContext& build);

}  // namespace wk::assetgen
