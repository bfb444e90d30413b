// The solid-toy workshop's pictures: every detail with its outline, every paint part, the extra
// pieces of assembling, the finished toys, the paint pots, the board, the tables and the
// next-stage button; and the gift boxes of packaging. All from the workshop's own tables.
#pragma once

#include <vector>

#include "build_context.h"
#include "canvas.h"
#include "job_pool.h"

namespace wk::assetgen {

std::vector<Job> solid_jobs(BuildContext& build);

// The finished toy as packaging shows it: its parts in part order, each tinted with its paint.
Canvas draw_ready_toy(int toy);

}  // namespace wk::assetgen
