// Applying timelines. Bone values are relative to the setup pose (rotation and translation
// added, scale multiplied); slot colours are absolute.
#include "runtime/skeleton/animation.h"

#include <algorithm>

namespace wk::skel {

namespace {

// Adds a share of the way from base to target on top of what value already holds, so several
// animations can add up. With value 14, base 10, target 20 and alpha 0.5 the result is 19. When
// base equals value and alpha is 1, value lands on target.
void blend(float& value, float base, float target, float alpha) {
  value += (target - base) * alpha;
}

void apply_timeline(const SkeletonData& data, const Timeline& tl, float time, float alpha,
                    const Pose& base, Pose& pose) {
  // The widest kind, rgba2, fills all seven: four for the light colour and three for the dark. A
  // timeline must not have more channels than this.
  float v[7];
  for (int c = 0; c < tl.channels; ++c) v[c] = tl.value(c, time);
  // Relies on the enum listing the bone kinds first, up to shear_y. For these tl.target is a bone
  // index; below it is an index into the ik list or the slots.
  if (tl.kind <= TimelineKind::shear_y) {
    const BoneData& setup = data.bones[tl.target];
    const BonePose& b = base.bones[tl.target];
    BonePose& p = pose.bones[tl.target];
    switch (tl.kind) {
      case TimelineKind::rotate:
        // Setup 30 and key 20 aim at 50. The change goes through angle_delta instead of a plain
        // subtraction because these are angles.
        p.rotation += angle_delta(b.rotation, setup.rotation + v[0]) * alpha;
        break;
      case TimelineKind::translate: {
        // Read before the pose is written, as b and p may be the same object.
        const float bx = b.x, by = b.y;
        blend(p.x, bx, setup.x + v[0], alpha);
        blend(p.y, by, setup.y + v[1], alpha);
        break;
      }
      case TimelineKind::translate_x:
        blend(p.x, b.x, setup.x + v[0], alpha);
        break;
      case TimelineKind::translate_y:
        blend(p.y, b.y, setup.y + v[0], alpha);
        break;
      case TimelineKind::scale: {
        // Keys multiply the setup scale: setup 2 and key 1.5 aim at 3, so from a base of 2 an
        // alpha of 0.5 adds 0.5.
        const float bx = b.scale_x, by = b.scale_y;
        blend(p.scale_x, bx, setup.scale_x * v[0], alpha);
        blend(p.scale_y, by, setup.scale_y * v[1], alpha);
        break;
      }
      case TimelineKind::scale_x:
        blend(p.scale_x, b.scale_x, setup.scale_x * v[0], alpha);
        break;
      case TimelineKind::scale_y:
        blend(p.scale_y, b.scale_y, setup.scale_y * v[0], alpha);
        break;
      case TimelineKind::shear: {
        const float bx = b.shear_x, by = b.shear_y;
        blend(p.shear_x, bx, setup.shear_x + v[0], alpha);
        blend(p.shear_y, by, setup.shear_y + v[1], alpha);
        break;
      }
      case TimelineKind::shear_x:
        blend(p.shear_x, b.shear_x, setup.shear_x + v[0], alpha);
        break;
      // Only shear_y is left here, given the range check above.
      default:
        blend(p.shear_y, b.shear_y, setup.shear_y + v[0], alpha);
        break;
    }
    return;
  }
  if (tl.kind == TimelineKind::ik) {
    const float bm = base.ik[tl.target].mix;
    blend(pose.ik[tl.target].mix, bm, v[0], alpha);
    int key = key_before(tl.times, time);
    // The flag comes from the key in force and ignores alpha; before the first key, the first
    // key's flag is used.
    pose.ik[tl.target].bend_positive = tl.flags[std::max(key, 0)] != 0;
    return;
  }
  const Color b = base.slots[tl.target].color;
  const Color bd = base.slots[tl.target].dark;
  Color& c = pose.slots[tl.target].color;
  Color& d = pose.slots[tl.target].dark;
  switch (tl.kind) {
    case TimelineKind::alpha:
      blend(c.a, b.a, v[0], alpha);
      return;
    case TimelineKind::rgba:
    case TimelineKind::rgb:
    case TimelineKind::rgba2:
    case TimelineKind::rgb2: {
      blend(c.r, b.r, v[0], alpha);
      blend(c.g, b.g, v[1], alpha);
      blend(c.b, b.b, v[2], alpha);
      const bool has_alpha = tl.kind == TimelineKind::rgba || tl.kind == TimelineKind::rgba2;
      if (has_alpha) blend(c.a, b.a, v[3], alpha);
      if (tl.kind == TimelineKind::rgba2 || tl.kind == TimelineKind::rgb2) {
        // The dark colour follows the light one's channels: v[4] to v[6] for rgba2, v[3] to v[5]
        // for rgb2.
        const int o = has_alpha ? 4 : 3;
        blend(d.r, bd.r, v[o], alpha);
        blend(d.g, bd.g, v[o + 1], alpha);
        blend(d.b, bd.b, v[o + 2], alpha);
      }
      return;
    }
    default:
      return;
  }
}

void apply_deform(const SkeletonData& data, const DeformTimeline& tl, float time, float alpha,
                  const Pose& base, Pose& pose) {
  SlotPose& slot = pose.slots[tl.slot];
  // Offsets fit one attachment only, so nothing happens while the slot shows another. The slot's
  // attachment must therefore be settled before this runs.
  if (slot.attachment != tl.attachment || tl.times.empty()) return;
  // The first key sets the length; every other key must hold at least as many offsets, since the
  // loop below indexes them all by it.
  const size_t count = tl.offsets.front().size();
  int i = std::max(key_before(tl.times, time), 0);
  const int last = static_cast<int>(tl.times.size()) - 1;
  float f = 0;
  const std::vector<float>& from = tl.offsets[i];
  const std::vector<float>& to = tl.offsets[std::min(i + 1, last)];
  // Outside the keyed times f stays 0, which holds the first or the last key's offsets. Between
  // keys f is the curve's progress from 0 to 1, with four bezier numbers stored per key.
  if (i < last && time > tl.times[i]) {
    const float* bezier = tl.curves[i] == CurveType::bezier ? &tl.beziers[i * 4] : nullptr;
    f = segment_value(tl.curves[i], bezier, tl.times[i], 0, tl.times[i + 1], 1, time);
  }
  const std::vector<float>& before = base.slots[tl.slot].deform;
  const bool had = before.size() == count;
  // Read the base before growing: `base` may be `pose`.
  thread_local std::vector<float> start;
  start.assign(count, 0.0f);
  // A base deform of another length counts as all zeros.
  if (had) std::copy(before.begin(), before.end(), start.begin());
  if (slot.deform.size() != count) slot.deform.assign(count, 0.0f);
  for (size_t k = 0; k < count; ++k) {
    // With offsets 2 and 6 and f 0.5 the target is 4; from a start of 0, an alpha of 0.5 adds 2.
    const float target = from[k] + (to[k] - from[k]) * f;
    slot.deform[k] += (target - start[k]) * alpha;
  }
  (void)data;
}

}  // namespace

void apply_animation(const SkeletonData& data, const Animation& animation, float time, float alpha,
                     const Pose& base, Pose& pose) {
  for (const Timeline& tl : animation.timelines) apply_timeline(data, tl, time, alpha, base, pose);

  // Runs before the deform timelines, which compare against the attachment chosen here.
  for (const AttachmentTimeline& tl : animation.attachment_timelines) {
    const int key = key_before(tl.times, time);
    // Before the first key the slot shows its setup attachment. An empty name means none, stored
    // as -1.
    const std::string& name = key < 0 ? data.slots[tl.slot].attachment : tl.names[key];
    SlotPose& slot = pose.slots[tl.slot];
    const int attachment = name.empty() ? -1 : data.find_attachment(pose.skin, tl.slot, name);
    // The old offsets belong to the attachment being replaced, so they must not carry over to the
    // new one.
    if (attachment != slot.attachment) slot.deform.clear();
    slot.attachment = attachment;
  }

  for (const DeformTimeline& tl : animation.deform_timelines)
    apply_deform(data, tl, time, alpha, base, pose);

  const DrawOrderTimeline& order = animation.draw_order;
  if (!order.times.empty()) {
    const int key = key_before(order.times, time);
    // Before the first key, or at a key with an empty list, slots go back to plain index order. An
    // animation with no draw order keys leaves the pose's order as it was.
    if (key < 0 || order.orders[key].empty()) {
      for (size_t i = 0; i < pose.draw_order.size(); ++i) pose.draw_order[i] = static_cast<int>(i);
    } else {
      pose.draw_order = order.orders[key];
    }
  }
}

void collect_events(const Animation& animation, float from, float to,
                    std::vector<const EventKey*>& out) {
  // Leaving out from and including to lets consecutive steps report a key once: one at 1.0 falls
  // in 0.5 to 1.0 and not in 1.0 to 1.5. If from is past to, nothing is collected, so a looping
  // caller has to ask for each side of the wrap separately. The pointers lead into the animation's
  // own key list and last only as long as it does.
  for (const EventKey& key : animation.events.keys)
    if (key.time > from && key.time <= to) out.push_back(&key);
}

}  // namespace wk::skel
