// The parents' group: the gate's answer button, the parents' area's settings window, its round
// back button, the sound and music switches (off and on), the language and other-games buttons,
// each drawn at the size the parents' table gives.
#pragma once

#include <vector>

#include "build_context.h"
#include "job_pool.h"

namespace wk::assetgen {

std::vector<Job> parents_jobs(BuildContext& build);

}  // namespace wk::assetgen
