// Setup pose and world transforms. Bones are kept parents first, so one pass in index order
// has every parent ready before its children.
#include "runtime/skeleton/pose.h"

#include <cmath>
#include <numbers>

#include "runtime/skeleton/skeleton_data.h"

namespace wk::skel {

namespace {

constexpr float k_rad = std::numbers::pi_v<float> / 180.0f;

void compute_world(const BoneData& data, BonePose& bone, const BonePose* parent) {
  const float rx = (bone.rotation + bone.shear_x) * k_rad;
  const float ry = (bone.rotation + 90.0f + bone.shear_y) * k_rad;
  const float la = std::cos(rx) * bone.scale_x, lb = std::cos(ry) * bone.scale_y;
  const float lc = std::sin(rx) * bone.scale_x, ld = std::sin(ry) * bone.scale_y;
  if (!parent) {
    bone.a = la, bone.b = lb, bone.c = lc, bone.d = ld;
    bone.world_x = bone.x, bone.world_y = bone.y;
    return;
  }
  const BonePose& p = *parent;
  bone.world_x = p.a * bone.x + p.b * bone.y + p.world_x;
  bone.world_y = p.c * bone.x + p.d * bone.y + p.world_y;
  float e[4];
  parent_frame(data.inherit, p, e);
  const float ea = e[0], eb = e[1], ec = e[2], ed = e[3];
  bone.a = ea * la + eb * lc;
  bone.b = ea * lb + eb * ld;
  bone.c = ec * la + ed * lc;
  bone.d = ec * lb + ed * ld;
}

}  // namespace

void parent_frame(Inherit inherit, const BonePose& p, float e[4]) {
  e[0] = p.a, e[1] = p.b, e[2] = p.c, e[3] = p.d;
  switch (inherit) {
    case Inherit::normal:
      break;
    case Inherit::only_translation:
      e[0] = 1, e[1] = 0, e[2] = 0, e[3] = 1;
      break;
    case Inherit::no_rotation_or_reflection: {
      // Turn the parent's frame back by its own rotation: its scale and shear stay, and a
      // mirrored parent is unmirrored.
      const float len = std::sqrt(p.a * p.a + p.c * p.c);
      const float det = p.a * p.d - p.b * p.c;
      if (len > 1e-6f) {
        const float cs = p.a / len, sn = p.c / len;
        e[0] = len, e[1] = cs * p.b + sn * p.d, e[2] = 0, e[3] = std::abs(det) / len;
      } else {
        e[0] = 0, e[2] = 0;
      }
      break;
    }
    case Inherit::no_scale:
    case Inherit::no_scale_or_reflection: {
      // Only the parent's direction, at unit scale; a mirrored parent mirrors a no_scale child.
      const float angle = std::atan2(p.c, p.a);
      const float cs = std::cos(angle), sn = std::sin(angle);
      e[0] = cs, e[1] = -sn, e[2] = sn, e[3] = cs;
      if (inherit == Inherit::no_scale && p.a * p.d - p.b * p.c < 0) e[1] = -e[1], e[3] = -e[3];
      break;
    }
  }
}

float angle_delta(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

void reset_to_setup(const SkeletonData& data, Pose& pose) {
  pose.bones.resize(data.bones.size());
  for (size_t i = 0; i < data.bones.size(); ++i) {
    const BoneData& b = data.bones[i];
    BonePose& p = pose.bones[i];
    p.x = b.x, p.y = b.y, p.rotation = b.rotation;
    p.scale_x = b.scale_x, p.scale_y = b.scale_y, p.shear_x = b.shear_x, p.shear_y = b.shear_y;
  }
  pose.slots.resize(data.slots.size());
  pose.draw_order.resize(data.slots.size());
  for (size_t i = 0; i < data.slots.size(); ++i) {
    const SlotData& s = data.slots[i];
    SlotPose& p = pose.slots[i];
    p.color = s.color;
    p.dark = s.dark;
    const int attachment = s.attachment.empty()
                               ? -1
                               : data.find_attachment(pose.skin, static_cast<int>(i), s.attachment);
    p.attachment = attachment;
    p.deform.clear();  // deform timelines set it again each time the pose is built
    pose.draw_order[i] = static_cast<int>(i);
  }
  pose.ik.resize(data.ik.size());
  for (size_t i = 0; i < data.ik.size(); ++i)
    pose.ik[i] = {data.ik[i].mix, data.ik[i].bend_positive};
}

void update_world_from(const SkeletonData& data, Pose& pose, int first_bone) {
  // Only `first_bone` and the bones below it change; a flag per bone marks the subtree.
  const int count = static_cast<int>(data.bones.size());
  if (first_bone < 0 || first_bone >= count) return;
  thread_local std::vector<char> moved;
  moved.assign(static_cast<size_t>(count), 0);
  moved[first_bone] = 1;
  for (int i = first_bone; i < count; ++i) {
    const int parent = data.bones[i].parent;
    if (i != first_bone && (parent < 0 || !moved[parent])) continue;
    moved[i] = 1;
    compute_world(data.bones[i], pose.bones[i], parent >= 0 ? &pose.bones[parent] : nullptr);
  }
}

void update_world(const SkeletonData& data, Pose& pose) {
  for (size_t i = 0; i < data.bones.size(); ++i) {
    const int parent = data.bones[i].parent;
    compute_world(data.bones[i], pose.bones[i], parent >= 0 ? &pose.bones[parent] : nullptr);
  }
  for (size_t i = 0; i < data.ik.size(); ++i) apply_ik(data, pose, static_cast<int>(i));
}

}  // namespace wk::skel
