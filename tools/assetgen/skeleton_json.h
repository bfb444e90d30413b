// Writes a skeleton in the 4.x JSON export layout: "skeleton" header, "bones", "slots", "skins" as
// an array of {name, attachments}, and "animations" with rotate/translate/scale bone timelines and
// rgba/attachment slot timelines, bezier curves stored as 4.x "curve" arrays.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "skeleton_model.h"

namespace wk::assetgen {

inline constexpr const char* k_skeleton_format_version = "4.1.24";

// Empty when the skeleton is well formed; otherwise what is wrong (the first fault found): a
// root with a parent, a parent named before it exists, an unknown bone or slot, keys out of time
// order, a region without a size, two things of the same name.
std::string validate_skeleton(const SkeletonModel& skeleton);

// The export document. Call validate_skeleton first; this assumes a well-formed skeleton.
nlohmann::ordered_json skeleton_json(const SkeletonModel& skeleton);

}  // namespace wk::assetgen
