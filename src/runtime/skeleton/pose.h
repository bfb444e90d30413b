// The state of one playing skeleton at one moment: each bone's local values and world transform,
// each slot's colour and attachment, the draw order. Animations write the local values; the
// world transforms (and the inverse kinematics that aim arms and legs) follow from them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace wk {
struct SkeletonData;
}

namespace wk::skel {

struct BonePose {
  float x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1, shear_x = 0, shear_y = 0;
  // World transform, y up: world = [a b; c d] * local + (world_x, world_y).
  float a = 1, b = 0, c = 0, d = 1, world_x = 0, world_y = 0;

  Vec2 to_world(Vec2 local) const {
    return {a * local.x + b * local.y + world_x, c * local.x + d * local.y + world_y};
  }
};

struct SlotPose {
  Color color = k_white;
  Color dark = k_black;
  int attachment = -1;        // index into SkeletonData::attachments
  std::vector<float> deform;  // offsets from the attachment's setup vertices; empty for none
};

struct IkPose {
  float mix = 1;
  bool bend_positive = true;
};

struct Pose {
  std::vector<BonePose> bones;
  std::vector<SlotPose> slots;
  std::vector<int> draw_order;  // slot indices, back to front
  std::vector<IkPose> ik;
  int skin = 0;  // index into SkeletonData::skins; 0 is the default skin
};

// Sizes the pose for `data` and puts every value back to the setup pose (the skin is kept).
void reset_to_setup(const SkeletonData& data, Pose& pose);

// Computes every bone's world transform from the local values, then applies the IK constraints
// in their order, recomputing the bones they move.
void update_world(const SkeletonData& data, Pose& pose);

// The shortest turn from one angle to another, in degrees within (-180, 180].
float angle_delta(float from, float to);

enum class Inherit : std::uint8_t;
// The part of a parent's world transform that a child with this inheritance takes on, as a 2x2
// matrix {a, b, c, d}: the child's world transform is that matrix times its local one.
void parent_frame(Inherit inherit, const BonePose& parent, float e[4]);

// Inverse kinematics (ik.cpp). Each changes the local rotations of its bones and brings the world
// transforms of those bones and everything below them up to date.
void apply_ik(const SkeletonData& data, Pose& pose, int constraint);
void update_world_from(const SkeletonData& data, Pose& pose, int first_bone);

}  // namespace wk::skel
