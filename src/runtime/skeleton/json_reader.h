// Reading the JSON export of the animation editor, in the 3.8 and 4.x layouts, into
// SkeletonData. Parts the game does not play are counted in `skipped`; damaged parts are left
// out and described in `errors`; only a file that is not a skeleton at all gives no data.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/skeleton/json_util.h"
#include "runtime/skeleton/skeleton_data.h"

namespace wk::skel {

struct SkeletonParse {
  std::unique_ptr<SkeletonData> data;
  std::string error;
};

SkeletonParse parse_skeleton_json(std::string_view text);

// Shared by the reader's two halves (json_reader.cpp: rig and skins; json_animation.cpp).
struct ReadContext {
  SkeletonData& data;
  bool v4 = true;  // 4.x layout: values named "value", curves absolute per value
  std::map<std::string, int> skipped;

  void error(std::string message) {
    if (data.errors.size() < 64) data.errors.push_back(std::move(message));
  }
  void skip(const std::string& what) { ++skipped[what]; }
};

void read_animations(const Json& root, ReadContext& context);

}  // namespace wk::skel
