// The stuffed-toy workshop's pictures, all from the workshop's own tables: each animal's three
// fill steps (pale, for the fabric tint), its finished toy in its natural fabric wearing its
// accessories, every accessory, the fabric roll, the wool sack and the tufts.
#pragma once

#include <vector>

#include "build_context.h"
#include "canvas.h"
#include "job_pool.h"

namespace wk::assetgen {

std::vector<Job> stuffed_jobs(BuildContext& build);

// The toy's body at fill step 0-2, pale, at its table size.
Canvas draw_stuffed_fill(int toy, int step);
// The finished toy in its natural fabric, wearing choice accessory 0 and every extra.
Canvas draw_stuffed_ready(int toy);
// Accessory picture j of the toy, worn as the toy's face allows.
Canvas draw_stuffed_accessory(int toy, int j);

}  // namespace wk::assetgen
