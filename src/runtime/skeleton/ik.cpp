// Inverse kinematics: turning one bone, or a parent and its child, so that the chain's end
// reaches a target bone. Arms and legs of character rigs are posed this way, so an export
// played without it shows limbs pointing the wrong way.
#include <cmath>
#include <numbers>

#include "runtime/skeleton/pose.h"
#include "runtime/skeleton/skeleton_data.h"

namespace wk::skel {

namespace {

constexpr float k_deg = 180.0f / std::numbers::pi_v<float>;

const BonePose* parent_of(const SkeletonData& data, const Pose& pose, int bone) {
  const int parent = data.bones[bone].parent;
  return parent >= 0 ? &pose.bones[parent] : nullptr;
}

// The frame the bone's local rotation is measured in, as a 2x2 matrix.
void frame_of(const SkeletonData& data, const Pose& pose, int bone, float e[4]) {
  if (const BonePose* parent = parent_of(data, pose, bone)) {
    parent_frame(data.bones[bone].inherit, *parent, e);
  } else {
    e[0] = 1, e[1] = 0, e[2] = 0, e[3] = 1;
  }
}

// Turns `bone` so that its x axis points at `target` (world), by `mix` of the way.
void aim(const SkeletonData& data, Pose& pose, int bone, Vec2 target, float mix) {
  BonePose& b = pose.bones[bone];
  float e[4];
  frame_of(data, pose, bone, e);
  const float det = e[0] * e[3] - e[1] * e[2];
  if (std::abs(det) < 1e-9f) return;
  const float dx = target.x - b.world_x, dy = target.y - b.world_y;
  if (dx * dx + dy * dy < 1e-12f) return;
  // The direction in the bone's parent frame, where its rotation is measured.
  const float lx = (e[3] * dx - e[1] * dy) / det;
  const float ly = (-e[2] * dx + e[0] * dy) / det;
  const float wanted = std::atan2(ly, lx) * k_deg - b.shear_x;
  b.rotation += angle_delta(b.rotation, wanted) * mix;
}

// A world-space turn of the bone's frame by `degrees`, as a change of its local rotation: a
// mirrored parent frame turns the other way.
void turn(const SkeletonData& data, Pose& pose, int bone, float degrees) {
  float e[4];
  frame_of(data, pose, bone, e);
  const float sign = e[0] * e[3] - e[1] * e[2] < 0 ? -1.0f : 1.0f;
  pose.bones[bone].rotation += degrees * sign;
}

}  // namespace

void apply_ik(const SkeletonData& data, Pose& pose, int constraint) {
  const IkData& ik = data.ik[constraint];
  const float mix = pose.ik[constraint].mix;
  if (mix <= 0 || ik.bones.empty()) return;
  const BonePose& target_bone = pose.bones[ik.target];
  const Vec2 target{target_bone.world_x, target_bone.world_y};

  const int first = ik.bones[0];
  if (ik.bones.size() == 1) {
    aim(data, pose, first, target, mix);
    update_world_from(data, pose, first);
    return;
  }

  const int second = ik.bones[1];
  const BonePose& a = pose.bones[first];
  const BonePose& c = pose.bones[second];
  const float ux = c.world_x - a.world_x, uy = c.world_y - a.world_y;
  const float upper = std::sqrt(ux * ux + uy * uy);
  const float lower = data.bones[second].length * std::sqrt(c.a * c.a + c.c * c.c);
  const float tx = target.x - a.world_x, ty = target.y - a.world_y;
  const float reach = std::sqrt(tx * tx + ty * ty);
  if (upper < 1e-4f || lower < 1e-4f || reach < 1e-4f) {
    aim(data, pose, first, target, mix);
    update_world_from(data, pose, first);
    return;
  }

  // Law of cosines for the angle at the first bone; out of reach the chain stretches straight.
  float cos_a = (upper * upper + reach * reach - lower * lower) / (2 * upper * reach);
  cos_a = std::fmax(-1.0f, std::fmin(1.0f, cos_a));
  const float bend = std::acos(cos_a) * k_deg;
  // Bending "positive" means the child turns counterclockwise from its parent, so the parent
  // points clockwise of the target line.
  const float line = std::atan2(ty, tx) * k_deg;
  const float wanted = line + (pose.ik[constraint].bend_positive ? -bend : bend);
  const float current = std::atan2(uy, ux) * k_deg;
  turn(data, pose, first, angle_delta(current, wanted) * mix);
  update_world_from(data, pose, first);

  // The child now aims at the target from where the first bone put it.
  const BonePose& moved = pose.bones[second];
  const float along = std::atan2(moved.c, moved.a) * k_deg;
  const float to_target = std::atan2(target.y - moved.world_y, target.x - moved.world_x) * k_deg;
  turn(data, pose, second, angle_delta(along, to_target) * mix);
  update_world_from(data, pose, second);
}

}  // namespace wk::skel
