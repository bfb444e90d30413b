// A group of outputs the kit can make on its own (`assetgen --only NAME`): usually one stage or
// screen, or a kind of file shared by all (fonts).
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "build_context.h"
#include "job_pool.h"

namespace wk::assetgen {

struct AssetGroup {
  std::string_view name;
  std::string_view what;  // one line for --list
  // The group's independent jobs; they run in parallel with every other group's.
  std::vector<Job> (*jobs)(BuildContext& build);
};

// Every group, in the order they are listed; defined in groups.cpp.
std::span<const AssetGroup> asset_groups();

}  // namespace wk::assetgen
