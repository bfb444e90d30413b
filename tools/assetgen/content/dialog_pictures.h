// The dialog group: the wooden dialog window, its long and plain buttons, and the picture of a
// lost connection, each drawn at the size the dialogs' table gives.
#pragma once

#include <vector>

#include "build_context.h"
#include "job_pool.h"

namespace wk::assetgen {

std::vector<Job> dialog_jobs(BuildContext& build);

}  // namespace wk::assetgen
