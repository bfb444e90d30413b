// The theatre curtain that closes every stage and opens the next: two red velvet halves with a
// golden fringe and a swagged valance above them. Its origin is the centre of the screen; closed,
// it covers the widest and the tallest visible area (1440 x 800 units) with room to spare, and
// open, every piece lies outside that area.
#pragma once

#include <string_view>
#include <vector>

#include "atlas_packer.h"
#include "platform/geometry.h"
#include "skeleton_model.h"

namespace wk::assetgen {

// The box the closed curtain must cover, centred on its origin.
inline constexpr Vec2 k_curtain_cover{1440, 800};

struct CurtainTracks {
  std::string_view close;  // ends fully covered
  std::string_view open;   // starts covered, ends fully clear
  float seconds;           // each
};

std::vector<AtlasPart> curtain_parts();
SkeletonModel curtain_skeleton(const CurtainTracks& tracks);

}  // namespace wk::assetgen
