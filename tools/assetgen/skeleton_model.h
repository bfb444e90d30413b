// A skeleton as the kit describes it before writing: bones, slots, region attachments and named
// animations. Stage content builds one of these; skeleton_json turns it into the export format.
// Coordinates are the export's: y points up, angles in degrees counter-clockwise.
#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

namespace wk::assetgen {

struct BoneModel {
  std::string name;
  std::string parent;  // empty only for the first (root) bone
  float length = 0;
  float x = 0;
  float y = 0;
  float rotation = 0;
  float scale_x = 1;
  float scale_y = 1;
};

struct SlotModel {
  std::string name;
  std::string bone;
  std::string attachment;  // shown in the setup pose; empty for none
  Color color = k_white;
};

// A picture placed on a slot's bone; `name` is also its region in the atlas.
struct RegionModel {
  std::string slot;
  std::string name;
  float x = 0;
  float y = 0;
  float rotation = 0;
  float scale_x = 1;
  float scale_y = 1;
  int width = 0;  // 0: the size of the part's picture
  int height = 0;
};

// How a key eases into the next one. Bezier handles are given as fractions of the segment
// (0..1 in time and in value change), the way easing is usually thought of; the writer turns them
// into the absolute handles the 4.x export stores.
struct Curve {
  enum class Kind { linear, stepped, bezier };
  Kind kind = Kind::linear;
  float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;

  static constexpr Curve linear() { return {}; }
  static constexpr Curve stepped() { return {Kind::stepped}; }
  static constexpr Curve bezier(float cx1, float cy1, float cx2, float cy2) {
    return {Kind::bezier, cx1, cy1, cx2, cy2};
  }
  static constexpr Curve ease_out() { return bezier(0.25f, 0.6f, 0.45f, 1); }
  static constexpr Curve ease_in_out() { return bezier(0.42f, 0, 0.58f, 1); }
};

struct RotateKey {
  float time = 0;
  float angle = 0;  // degrees added to the setup rotation
  Curve curve;
};
struct VectorKey {  // translate (added to setup) and scale (multiplies setup)
  float time = 0;
  float x = 0;
  float y = 0;
  Curve curve;
};
struct ColorKey {
  float time = 0;
  Color color = k_white;
  Curve curve;
};
struct AttachmentKey {
  float time = 0;
  std::string name;  // empty hides the slot's attachment
};

struct BoneTimelines {
  std::string bone;
  std::vector<RotateKey> rotate;
  std::vector<VectorKey> translate;
  std::vector<VectorKey> scale;
};
struct SlotTimelines {
  std::string slot;
  std::vector<ColorKey> rgba;
  std::vector<AttachmentKey> attachment;
};

struct AnimationModel {
  std::string name;
  std::vector<BoneTimelines> bones;
  std::vector<SlotTimelines> slots;
  // The time of the last key: what the game reads as the track's length.
  float duration() const;
};

struct SkeletonModel {
  std::vector<BoneModel> bones;
  std::vector<SlotModel> slots;  // in draw order, back to front
  std::vector<RegionModel> regions;
  std::vector<AnimationModel> animations;
};

}  // namespace wk::assetgen
