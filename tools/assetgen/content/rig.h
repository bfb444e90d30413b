// Small helpers for building a character's skeleton: bones placed by name, a slot with its
// region in one call, and timelines that start empty. Shared by the hall's characters, the
// curtain and the splash sign.
#pragma once

#include <string>
#include <utility>

#include "skeleton_model.h"

namespace wk::assetgen {

inline void add_bone(SkeletonModel& s, std::string name, std::string parent, Vec2 at) {
  BoneModel b;
  b.name = std::move(name);
  b.parent = std::move(parent);
  b.x = at.x;
  b.y = at.y;
  s.bones.push_back(std::move(b));
}

// A slot on `bone` showing the part `part` with its centre at `at` (bone coordinates, y up).
// The slot takes the part's name unless given one.
inline void add_part(SkeletonModel& s, const std::string& bone, const std::string& part, Vec2 at,
                     float rotation = 0, std::string slot = {}, Color colour = k_white) {
  if (slot.empty()) slot = part;
  s.slots.push_back({slot, bone, part, colour});
  RegionModel r;
  r.slot = slot;
  r.name = part;
  r.x = at.x;
  r.y = at.y;
  r.rotation = rotation;
  s.regions.push_back(std::move(r));
}

// A second picture a slot can switch to (closed eyes, say), placed like the first.
inline void add_alternative(SkeletonModel& s, const std::string& slot, const std::string& part,
                            Vec2 at) {
  RegionModel r;
  r.slot = slot;
  r.name = part;
  r.x = at.x;
  r.y = at.y;
  s.regions.push_back(std::move(r));
}

// A bone standing at (x, y) of its parent, unturned and unscaled; the root has no parent.
inline BoneModel bone_at(std::string name, std::string parent = {}, float x = 0, float y = 0) {
  BoneModel b;
  b.name = std::move(name);
  b.parent = std::move(parent);
  b.x = x;
  b.y = y;
  return b;
}

inline BoneTimelines timelines(std::string bone) {
  BoneTimelines t;
  t.bone = std::move(bone);
  return t;
}

}  // namespace wk::assetgen
