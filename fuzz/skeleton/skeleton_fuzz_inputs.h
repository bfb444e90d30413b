// What the skeleton fuzzers do with one input, shared with the corpus replay test: read it, and
// when it reads, play it a little so that the pose and draw code meet the damaged data too.
#pragma once

#include <cstdlib>

#include <memory>
#include <string_view>

#include "runtime/skeleton/atlas.h"
#include "runtime/skeleton/draw.h"
#include "runtime/skeleton/json_reader.h"
#include "runtime/skeleton/skeleton.h"

namespace wk::fuzz {

inline void run_skeleton_json(std::string_view input) {
  skel::SkeletonParse parsed = skel::parse_skeleton_json(input);
  if (!parsed.data) return;
  std::shared_ptr<SkeletonData> data(std::move(parsed.data));
  // However far away a file puts its keys, a track ends within the clamp.
  for (const auto& a : data->animations)
    if (!(a.duration >= 0 && a.duration <= skel::k_max_key_time)) std::abort();
  SkeletonInstance skeleton(data);
  skel::DrawList list;
  const size_t animations = std::min<size_t>(data->animations.size(), 8);
  for (size_t i = 0; i < animations; ++i) {
    skeleton.set_track(data->animations[i].name, i % 2 == 0);
    for (int frame = 0; frame < 4; ++frame) {
      skeleton.update(0.3);
      (void)skeleton.bounds();
    }
    skel::build_draw_list(*data, *skeleton.pose(), {}, k_white, {}, list);
  }
}

inline void run_atlas(std::string_view input) {
  skel::AtlasParse parsed = skel::parse_atlas(input);
  for (const skel::AtlasRegion& r : parsed.atlas.regions) {
    const skel::AtlasPage& page = parsed.atlas.pages.at(static_cast<size_t>(r.page));
    (void)skel::region_uv(r, page, 0, 0);
    (void)skel::region_uv(r, page, static_cast<float>(r.original_width),
                          static_cast<float>(r.original_height));
  }
}

}  // namespace wk::fuzz
