// The engine_test group: everything the engine test screen loads, from its own table.
#pragma once

#include <vector>

#include "build_context.h"
#include "job_pool.h"
#include "wav.h"

namespace wk::assetgen {

std::vector<Job> engine_test_jobs(BuildContext& build);

// The tap on a target: a soft wooden "pok".
Sound make_tap_sound();

}  // namespace wk::assetgen
