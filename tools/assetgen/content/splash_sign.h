// The start screen's splash: a wooden workshop sign reading "Toy Workshop" with a few toys around
// it, on the white start screen. Its origin is the sign's centre; the whole picture is about
// 600 x 400 units. Its one track drops the sign in with a bounce, pops the toys up one after
// another and settles, ending on its last key.
#pragma once

#include <string_view>
#include <vector>

#include "atlas_packer.h"
#include "skeleton_model.h"

namespace wk::assetgen {

inline constexpr std::string_view k_splash_title = "Toy Workshop";

std::vector<AtlasPart> splash_parts();
SkeletonModel splash_skeleton(std::string_view track, float seconds);

}  // namespace wk::assetgen
