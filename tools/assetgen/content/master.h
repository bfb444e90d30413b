// The workshop master: a round, kind gnome blacksmith and toymaker with a big white beard, a red
// pointed cap, a leather apron over a blue shirt and a small hammer. He faces right (the game
// mirrors him); his origin is between his feet.
#pragma once

#include <string_view>
#include <vector>

#include "atlas_packer.h"
#include "skeleton_model.h"

namespace wk::assetgen {

struct MasterTracks {
  std::string_view idle, start_speak, speak, finish_speak, happy, menu_action;
  float idle_seconds, start_speak_seconds, speak_seconds, finish_speak_seconds, happy_seconds,
      menu_action_seconds;
};

std::vector<AtlasPart> master_parts();
SkeletonModel master_skeleton(const MasterTracks& tracks);

}  // namespace wk::assetgen
