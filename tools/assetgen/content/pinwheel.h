// The engine test's pinwheel: a wooden stick and a wheel of four coloured vanes that turns. Its
// origin is the wheel's hub; the spin track turns the wheel once, the pop track bounces the whole
// toy while the wheel whirls.
#pragma once

#include <string_view>
#include <vector>

#include "atlas_packer.h"
#include "skeleton_model.h"

namespace wk::assetgen {

std::vector<AtlasPart> pinwheel_parts();
struct PinwheelTracks {
  std::string_view spin;
  float spin_seconds;
  std::string_view pop;
  float pop_seconds;
};
SkeletonModel pinwheel_skeleton(const PinwheelTracks& tracks);

}  // namespace wk::assetgen
