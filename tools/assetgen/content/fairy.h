// The fairy helper: small and light, a lilac dress, pale yellow hair, translucent wings and a
// wand with a star. She faces right (screens mirror her); her origin is her centre.
#pragma once

#include <string_view>
#include <vector>

#include "atlas_packer.h"
#include "skeleton_model.h"

namespace wk::assetgen {

struct FairyTrack {
  std::string_view name;
  float seconds;
};
struct FairyTracks {
  FairyTrack speak, help_start, help_idle, help_end, help_start_1, help_idle_1, help_end_1;
};

std::vector<AtlasPart> fairy_parts();
SkeletonModel fairy_skeleton(const FairyTracks& tracks);

}  // namespace wk::assetgen
