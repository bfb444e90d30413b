// What an animation export holds once read: the rig (bones, slots, constraints), the skins with
// their attachments, the animations and the atlas pages. Shared by every object that plays it and
// never changed after loading; the playing state lives in a Pose.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/renderer.h"
#include "runtime/picture.h"
#include "runtime/skeleton/atlas.h"
#include "runtime/skeleton/timeline.h"

namespace wk {

namespace skel {

// How a bone takes its parent's transform. Position is always inherited.
enum class Inherit : std::uint8_t {
  normal,
  only_translation,
  no_rotation_or_reflection,
  no_scale,
  no_scale_or_reflection,
};

struct BoneData {
  std::string name;
  int parent = -1;  // always a smaller index: parents come first
  float length = 0;
  float x = 0, y = 0, rotation = 0;
  float scale_x = 1, scale_y = 1, shear_x = 0, shear_y = 0;
  Inherit inherit = Inherit::normal;
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color color = k_white;
  bool has_dark = false;  // two-colour tint: read, but the renderer has no shader for it
  Color dark = k_black;
  std::string attachment;  // shown in the setup pose; "" for none
  BlendMode blend = BlendMode::normal;
};

struct IkData {
  std::string name;
  int order = 0;
  std::vector<int> bones;  // one bone, or a parent and its child
  int target = 0;
  float mix = 1;
  bool bend_positive = true;
};

enum class AttachmentKind : std::uint8_t { region, mesh };

// One bone's share of a weighted mesh vertex: the vertex in that bone's space, and its weight.
struct VertexWeight {
  int bone = 0;
  float x = 0, y = 0, weight = 0;
};

struct Attachment {
  AttachmentKind kind = AttachmentKind::region;
  std::string name;
  std::string path;  // the atlas region it shows
  Color color = k_white;
  int slot = 0;

  // Region: the quad's four corners in the slot bone's space (bottom-left, top-left, top-right,
  // bottom-right), filled in once the atlas region is known. The rest is the export's placement.
  float x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1, width = 0, height = 0;
  Vec2 corners[4];

  // Mesh: region uvs from the export (0..1 over the whole image), triangles, and either plain
  // bone-space positions (x, y pairs) or, when weighted, per vertex a run of bone weights.
  std::vector<float> region_uvs;
  std::vector<std::uint16_t> triangles;
  std::vector<float> positions;
  std::vector<VertexWeight> weights;
  std::vector<std::uint32_t> weight_start;  // vertex i uses weights[weight_start[i] .. [i+1])
  bool weighted = false;

  // Bound to the atlas: the page it draws from and a texture uv per vertex (4 for a region).
  int page = -1;
  std::vector<Vec2> uvs;

  size_t vertex_count() const { return kind == AttachmentKind::region ? 4 : region_uvs.size() / 2; }
};

// Sets a region attachment's corners from a rectangle in its own space (before its placement).
void place_region(Attachment& attachment, float left, float bottom, float right, float top);

struct Skin {
  std::string name;
  // slot index -> attachment name -> index into SkeletonData::attachments
  std::vector<std::map<std::string, int, std::less<>>> slots;
};

struct EventData {
  std::string name;
  int int_value = 0;
  float float_value = 0;
  std::string string_value;
  std::string audio;
};

struct Animation {
  std::string name;
  float duration = 0;  // the time of its last key
  std::vector<Timeline> timelines;
  std::vector<AttachmentTimeline> attachment_timelines;
  std::vector<DeformTimeline> deform_timelines;
  DrawOrderTimeline draw_order;
  EventTimeline events;
};

}  // namespace skel

struct SkeletonData {
  std::string version;  // the editor version that wrote it, e.g. "4.1.24"
  std::vector<skel::BoneData> bones;
  std::vector<skel::SlotData> slots;
  std::vector<skel::IkData> ik;  // in the order they are applied
  std::vector<skel::Attachment> attachments;
  std::vector<skel::Skin> skins;  // the first is the default skin
  std::vector<skel::EventData> events;
  std::vector<skel::Animation> animations;

  skel::Atlas atlas;
  std::vector<PictureRef> pages;  // one per atlas page; null where none was loaded
  bool released = false;

  // What the reader met: parts it does not play (one entry per kind) and problems it absorbed.
  std::vector<std::string> skipped;
  std::vector<std::string> errors;

  int find_bone(std::string_view name) const;
  int find_slot(std::string_view name) const;
  int find_skin(std::string_view name) const;
  int find_animation(std::string_view name) const;
  int find_event(std::string_view name) const;
  // The attachment `name` of `slot` in `skin`, else in the default skin; -1 when neither has it.
  int find_attachment(int skin, int slot, std::string_view name) const;
};

}  // namespace wk
