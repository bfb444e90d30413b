// Name look-ups in the shared skeleton data.
#include "runtime/skeleton/skeleton_data.h"

#include <cmath>
#include <numbers>

namespace wk {

namespace {
// Each name look-up is a linear search that gives an index into the shared vectors, or -1 when the
// name is not there. Attachments are found through a skin's map for the slot, and the corner
// placement below runs when the atlas is bound.
template <class List>
int find_named(const List& list, std::string_view name) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name) return static_cast<int>(i);
  return -1;
}
}  // namespace

int SkeletonData::find_bone(std::string_view name) const {
  return find_named(bones, name);
}
int SkeletonData::find_slot(std::string_view name) const {
  return find_named(slots, name);
}
int SkeletonData::find_skin(std::string_view name) const {
  return find_named(skins, name);
}
int SkeletonData::find_animation(std::string_view name) const {
  return find_named(animations, name);
}
int SkeletonData::find_event(std::string_view name) const {
  return find_named(events, name);
}

int SkeletonData::find_attachment(int skin, int slot, std::string_view name) const {
  if (slot < 0 || slot >= static_cast<int>(slots.size())) return -1;
  // A skin of -1 is skipped, so an unknown skin still reaches skin 0.
  for (int s : {skin, 0}) {
    if (s < 0 || s >= static_cast<int>(skins.size())) continue;
    // The check above used the skeleton's slots, so each skin needs a map for every slot, even an
    // empty one.
    const auto& map = skins[s].slots[slot];
    if (auto it = map.find(name); it != map.end()) return it->second;
  }
  return -1;
}

namespace skel {

// Scales, then rotates, then moves: at 90 degrees and scale 1, (2, 0) lands on (x, y + 2).
void place_region(Attachment& a, float left, float bottom, float right, float top) {
  constexpr float k_rad = std::numbers::pi_v<float> / 180.0f;
  const float cs = std::cos(a.rotation * k_rad), sn = std::sin(a.rotation * k_rad);
  const Vec2 local[4] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
  for (int i = 0; i < 4; ++i) {
    const float x = local[i].x * a.scale_x, y = local[i].y * a.scale_y;
    a.corners[i] = {a.x + x * cs - y * sn, a.y + x * sn + y * cs};
  }
}

}  // namespace skel

}  // namespace wk
