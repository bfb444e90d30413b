// The program's icon: a teddy bear's head on a rounded sky-blue tile, drawn afresh at every size
// the desktop's icon theme uses (so the small ones stay crisp) into icons/workshop_<size>.png.
// The window shows one of them; installing puts them all into the hicolor theme.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "build_context.h"
#include "canvas.h"
#include "job_pool.h"

namespace wk::assetgen {

inline constexpr std::array<int, 8> app_icon_sizes{16, 24, 32, 48, 64, 128, 256, 512};

std::string app_icon_path(int size);
Canvas draw_app_icon(int size);
std::vector<Job> app_icon_jobs(BuildContext& build);

}  // namespace wk::assetgen
