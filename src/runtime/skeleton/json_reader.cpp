// The rig half of the reader: skeleton header, bones, slots, IK constraints, events and skins
// with their region and mesh attachments. Animations are read in json_animation.cpp.
#include "runtime/skeleton/json_reader.h"

#include <algorithm>
#include <cmath>

namespace wk::skel {

namespace {

// Parses a skeleton export into SkeletonData, section by section, in the order parse_skeleton_json
// sets. The section readers turn names into indices through the tables in ReadContext and add
// their own names for the sections after them, so the order matters: slots need bones, skins need
// both, and animations need all of the rig. A fault in the bones ends the parse with no data. The
// other readers report through cx.error, drop the entry and go on, and features that are
// recognised but not played are counted for a summary.
Inherit read_inherit(const Json& bone) {
  // 4.2 calls it "inherit", earlier versions "transform"; the values are the same words.
  std::string mode = text(bone, "inherit", text(bone, "transform", "normal"));
  if (mode == "onlyTranslation") return Inherit::only_translation;
  if (mode == "noRotationOrReflection") return Inherit::no_rotation_or_reflection;
  if (mode == "noScale") return Inherit::no_scale;
  if (mode == "noScaleOrReflection") return Inherit::no_scale_or_reflection;
  return Inherit::normal;
}

// A missing or unrecognised word gives normal, without an error.
BlendMode read_blend(const Json& slot) {
  const std::string blend = text(slot, "blend", "normal");
  if (blend == "additive") return BlendMode::additive;
  if (blend == "multiply") return BlendMode::multiply;
  if (blend == "screen") return BlendMode::screen;
  return BlendMode::normal;
}

// Stops at the first fault, because other sections refer to bones by index and a dropped bone
// would shift those after it. A bone's name is added only after its parent was looked up, so a
// parent's index is lower than its child's and no bone can be its own ancestor.
bool read_bones(const Json& root, ReadContext& cx, std::string& error) {
  const Json* bones = field(root, "bones");
  if (!bones || !bones->is_array() || bones->empty()) {
    error = "no bones";
    return false;
  }
  if (bones->size() > k_max_bones) {
    error = std::to_string(bones->size()) + " bones, more than the " + std::to_string(k_max_bones) +
            " a skeleton may have";
    return false;
  }
  for (const Json& b : *bones) {
    BoneData bone;
    bone.name = text(b, "name");
    if (bone.name.empty()) {
      error = "a bone without a name";
      return false;
    }
    const std::string parent = text(b, "parent");
    if (!parent.empty()) {
      bone.parent = cx.find_bone(parent);
      if (bone.parent < 0) {
        error = "bone " + bone.name + ": parent " + parent + " is not defined before it";
        return false;
      }
    }
    bone.length = number(b, "length", 0);
    bone.x = number(b, "x", 0);
    bone.y = number(b, "y", 0);
    bone.rotation = number(b, "rotation", 0);
    bone.scale_x = number(b, "scaleX", 1);
    bone.scale_y = number(b, "scaleY", 1);
    bone.shear_x = number(b, "shearX", 0);
    bone.shear_y = number(b, "shearY", 0);
    bone.inherit = read_inherit(b);
    // The size before push_back is the index this bone is about to get. The name has to be added
    // first, since the move takes it away from bone.
    cx.bones.add(bone.name, static_cast<int>(cx.data.bones.size()));
    cx.data.bones.push_back(std::move(bone));
  }
  return true;
}

// A slot without a name or with an unknown bone is dropped, so slot indices can differ from
// positions in the file. Later sections therefore find slots by name.
void read_slots(const Json& root, ReadContext& cx) {
  const Json* slots = field(root, "slots");
  if (!slots || !slots->is_array()) return;
  for (const Json& s : *slots) {
    if (cx.data.slots.size() >= k_max_slots) {
      cx.error("more slots than the " + std::to_string(k_max_slots) + " a skeleton may have");
      break;
    }
    SlotData slot;
    slot.name = text(s, "name");
    const std::string bone = text(s, "bone");
    slot.bone = cx.find_bone(bone);
    if (slot.name.empty() || slot.bone < 0) {
      cx.error("slot " + slot.name + ": unknown bone " + bone);
      continue;
    }
    slot.color = color(s, "color", k_white);
    if (const Json* dark = field(s, "dark"); dark && dark->is_string()) {
      slot.has_dark = parse_color(dark->get_ref<const std::string&>(), slot.dark);
    }
    slot.attachment = text(s, "attachment");
    slot.blend = read_blend(s);
    cx.slots.add(slot.name, static_cast<int>(cx.data.slots.size()));
    cx.data.slots.push_back(std::move(slot));
  }
}

void read_ik(const Json& root, ReadContext& cx) {
  const Json* list = field(root, "ik");
  if (!list || !list->is_array()) return;
  for (const Json& k : *list) {
    if (cx.data.ik.size() >= k_max_constraints) {
      cx.error("more ik constraints than a skeleton may have");
      break;
    }
    IkData ik;
    ik.name = text(k, "name");
    ik.order = whole_number(k, "order", 0);
    const Json* bones = field(k, "bones");
    bool ok = bones && bones->is_array() && (bones->size() == 1 || bones->size() == 2);
    if (ok) {
      for (const Json& name : *bones) {
        const int bone = name.is_string() ? cx.find_bone(name.get<std::string>()) : -1;
        // An unknown name leaves -1 in ik.bones, but ok is then false and the whole constraint is
        // dropped below.
        ok = ok && bone >= 0;
        ik.bones.push_back(bone);
      }
    }
    ik.target = cx.find_bone(text(k, "target"));
    if (!ok || ik.target < 0) {
      cx.error("ik " + ik.name + ": needs one or two known bones and a known target");
      continue;
    }
    ik.mix = number(k, "mix", 1);
    ik.bend_positive = boolean(k, "bendPositive", true);
    if (number(k, "softness", 0) != 0 || boolean(k, "stretch", false) ||
        boolean(k, "compress", false))
      cx.skip("ik softness, stretch and compress");
    cx.data.ik.push_back(std::move(ik));
  }
  // Constraints with equal order keep their file order: orders 1, 0, 1 come out as the second, the
  // first, the third. Names go into cx.ik only after the sort; added earlier, they would lead to
  // the wrong constraint.
  std::stable_sort(cx.data.ik.begin(), cx.data.ik.end(),
                   [](const IkData& a, const IkData& b) { return a.order < b.order; });
  for (size_t i = 0; i < cx.data.ik.size(); ++i) cx.ik.add(cx.data.ik[i].name, static_cast<int>(i));
}

void read_events(const Json& root, ReadContext& cx) {
  const Json* events = field(root, "events");
  if (!events || !events->is_object()) return;
  for (auto it = events->begin(); it != events->end(); ++it) {
    if (cx.data.events.size() >= k_max_events) {
      cx.error("more events than a skeleton may have");
      break;
    }
    EventData e;
    e.name = it.key();
    e.int_value = whole_number(*it, "int", 0);
    e.float_value = number(*it, "float", 0);
    e.string_value = text(*it, "string");
    e.audio = text(*it, "audio");
    cx.events.add(e.name, static_cast<int>(cx.data.events.size()));
    cx.data.events.push_back(std::move(e));
  }
}

// On false, out may already hold the numbers before the bad one, so the caller must discard it.
bool read_numbers(const Json* array, std::vector<float>& out) {
  if (!array || !array->is_array()) return false;
  out.reserve(array->size());
  for (const Json& v : *array) {
    if (!v.is_number()) return false;
    out.push_back(to_float(v, 0));
  }
  return true;
}

// Mesh geometry: uvs, triangles, and plain or weighted vertices. False with a reason.
bool read_mesh(const Json& m, Attachment& a, int bone_count, std::string& why) {
  // The uvs are read first because they fix the vertex count that triangles and vertices are
  // checked against.
  if (!read_numbers(field(m, "uvs"), a.region_uvs) || a.region_uvs.size() % 2 != 0 ||
      a.region_uvs.empty()) {
    why = "bad uvs";
    return false;
  }
  const size_t count = a.region_uvs.size() / 2;
  // Triangle indices are stored in 16 bits, and build_draw_list must be able to fit the whole mesh
  // into one batch of at most 65535 vertices.
  if (count > 65535) {
    why = "too many vertices";
    return false;
  }
  const Json* triangles = field(m, "triangles");
  if (!triangles || !triangles->is_array() || triangles->size() % 3 != 0) {
    why = "bad triangles";
    return false;
  }
  for (const Json& t : *triangles) {
    int index = 0;
    if (!index_value(t, static_cast<long long>(count), index)) {
      why = "a triangle names a vertex it does not have";
      return false;
    }
    // The index is below count, so at most 65534, and the cast loses nothing.
    a.triangles.push_back(static_cast<std::uint16_t>(index));
  }
  std::vector<float> vertices;
  if (!read_numbers(field(m, "vertices"), vertices)) {
    why = "bad vertices";
    return false;
  }
  // Plain vertices are x, y pairs, as many numbers as the uvs. With at least one bone per vertex
  // the weighted form is longer: 3 vertices take 6 numbers plain and 15 or more weighted.
  if (vertices.size() == a.region_uvs.size()) {
    a.positions = std::move(vertices);
    return true;
  }
  // Weighted: per vertex a bone count, then that many (bone, x, y, weight).
  a.weighted = true;
  size_t pos = 0;
  for (size_t v = 0; v < count; ++v) {
    // Where this vertex's run of weights begins. Bone counts 2 and 1 give 0 and 2, and the entry
    // added after the loop closes the list with 3.
    a.weight_start.push_back(static_cast<std::uint32_t>(a.weights.size()));
    // Running out of numbers gives -1, which the check below refuses along with fractional counts.
    const float n = pos < vertices.size() ? vertices[pos++] : -1;
    // The count is checked against what is left before it becomes a whole number, so a huge
    // one cannot overflow the conversion.
    if (n < 0 || n != std::floor(n) || n > static_cast<float>(vertices.size() - pos) / 4 ||
        pos + static_cast<size_t>(n) * 4 > vertices.size()) {
      why = "weighted vertices do not add up";
      return false;
    }
    for (int i = 0; i < static_cast<int>(n); ++i) {
      const float bone = vertices[pos];
      // The file's bone numbers can be used directly as indices into data.bones, because
      // read_bones keeps every bone or fails. The range is checked on the float, before the cast.
      if (bone < 0 || bone >= static_cast<float>(bone_count) || bone != std::floor(bone)) {
        why = "a weighted vertex names an unknown bone";
        return false;
      }
      a.weights.push_back(
          {static_cast<int>(bone), vertices[pos + 1], vertices[pos + 2], vertices[pos + 3]});
      pos += 4;
    }
  }
  // attachment_world_vertices reads weight_start[i + 1], so the last vertex needs this closing
  // entry.
  a.weight_start.push_back(static_cast<std::uint32_t>(a.weights.size()));
  // Numbers left over mean the counts do not describe the list, so the mesh is refused.
  if (pos != vertices.size()) {
    why = "weighted vertices do not add up";
    return false;
  }
  return true;
}

// A mesh that borrows another's geometry, noted while skins are read and filled in at the end of
// read_skins. It keeps an index instead of a pointer because data.attachments may reallocate as it
// grows.
struct LinkedMesh {
  int attachment;
  std::string parent;
  std::string skin;
};

// An unsupported type or a bad mesh returns before anything is added, so the skin gets no entry
// for it. A linked mesh is added without geometry and waits for read_skins.
void read_attachment(const Json& j, const std::string& key, int skin, int slot, ReadContext& cx,
                     std::vector<LinkedMesh>& linked) {
  const std::string type = text(j, "type", "region");
  if (type != "region" && type != "mesh" && type != "linkedmesh") {
    cx.skip(type + " attachments");
    return;
  }
  if (field(j, "sequence")) cx.skip("attachment sequences (first frame shown)");
  Attachment a;
  a.name = key;
  a.slot = slot;
  // Falls back from "path" to "name" to the key: key "hand" with name "left/hand" and no path
  // gives "left/hand".
  a.path = text(j, "path", text(j, "name", key));
  a.color = color(j, "color", k_white);
  a.width = number(j, "width", 0);
  a.height = number(j, "height", 0);
  const std::string where = "attachment " + key + " of slot " + cx.data.slots[slot].name;
  if (type == "region") {
    a.x = number(j, "x", 0);
    a.y = number(j, "y", 0);
    a.rotation = number(j, "rotation", 0);
    a.scale_x = number(j, "scaleX", 1);
    a.scale_y = number(j, "scaleY", 1);
    // The whole image until the atlas tells how much of it was packed.
    place_region(a, -a.width / 2, -a.height / 2, a.width / 2, a.height / 2);
  } else if (type == "mesh") {
    a.kind = AttachmentKind::mesh;
    std::string why;
    if (!read_mesh(j, a, static_cast<int>(cx.data.bones.size()), why)) {
      cx.error(where + ": " + why);
      return;
    }
  } else {
    a.kind = AttachmentKind::mesh;
    // The size is the index that the push_back at the end will give this attachment, so nothing
    // else may be added to the list in between.
    linked.push_back(
        {static_cast<int>(cx.data.attachments.size()), text(j, "parent"), text(j, "skin")});
  }
  // When a skin name turns up twice, a later attachment under the same slot and key takes the
  // earlier one's place.
  cx.data.skins[skin].slots[slot][key] = static_cast<int>(cx.data.attachments.size());
  cx.data.attachments.push_back(std::move(a));
}

void read_skin_slots(const Json& slots, int skin, ReadContext& cx,
                     std::vector<LinkedMesh>& linked) {
  if (!slots.is_object()) return;
  for (auto s = slots.begin(); s != slots.end(); ++s) {
    const int slot = cx.find_slot(s.key());
    if (slot < 0) {
      cx.error("skin " + cx.data.skins[skin].name + ": unknown slot " + s.key());
      continue;
    }
    if (!s->is_object()) continue;
    for (auto a = s->begin(); a != s->end(); ++a)
      read_attachment(*a, a.key(), skin, slot, cx, linked);
  }
}

// The slot list is sized once, here, and read_attachment indexes it directly, so read_slots must
// have finished.
void add_skin(const std::string& name, ReadContext& cx) {
  Skin skin;
  skin.name = name;
  skin.slots.resize(cx.data.slots.size());
  cx.skins.add(skin.name, static_cast<int>(cx.data.skins.size()));
  cx.data.skins.push_back(std::move(skin));
}

void read_skins(const Json& root, ReadContext& cx) {
  std::vector<LinkedMesh> linked;
  const Json* skins = field(root, "skins");
  // The default skin always exists, first, even when the export has none.
  add_skin("default", cx);
  // A name already known, "default" included, adds to the existing skin instead of making a second
  // one. The limit holds back new names only, so merging still works once it is reached.
  auto take = [&](const std::string& name, const Json& slots) {
    int index = cx.find_skin(name);
    if (index < 0 && cx.data.skins.size() >= k_max_skins) {
      cx.error("more skins than a skeleton may have");
      return;
    }
    if (index < 0) {
      add_skin(name, cx);
      index = static_cast<int>(cx.data.skins.size()) - 1;
    }
    read_skin_slots(slots, index, cx, linked);
  };
  if (skins && skins->is_array()) {  // 4.x: [{"name", "attachments"}]
    for (const Json& s : *skins) {
      if (const Json* attachments = field(s, "attachments"))
        take(text(s, "name", "default"), *attachments);
      if (field(s, "bones") || field(s, "ik") || field(s, "transform") || field(s, "path"))
        cx.skip("skin-specific bones and constraints (always active)");
    }
  } else if (skins && skins->is_object()) {  // 3.x: {"skin name": {slots}}
    for (auto s = skins->begin(); s != skins->end(); ++s) take(s.key(), *s);
  }

  // Linked meshes share their parent's geometry; the parent may sit in a later skin.
  for (const LinkedMesh& l : linked) {
    Attachment& a = cx.data.attachments[l.attachment];
    // No skin name means the default skin, which is index 0 because it was added first.
    const int skin = l.skin.empty() ? 0 : cx.find_skin(l.skin);
    const int parent = skin < 0 ? -1 : cx.data.find_attachment(skin, a.slot, l.parent);
    // Empty region_uvs means there is no mesh geometry to copy. That also catches a linked mesh
    // that names itself as parent.
    if (parent < 0 || cx.data.attachments[parent].region_uvs.empty()) {
      cx.error("linked mesh " + a.name + ": parent mesh " + l.parent + " not found");
      continue;
    }
    const Attachment& p = cx.data.attachments[parent];
    // Only geometry is copied. The linked mesh keeps its own path, colour and size, so it can show
    // another image on the same shape.
    a.region_uvs = p.region_uvs;
    a.triangles = p.triangles;
    a.positions = p.positions;
    a.weights = p.weights;
    a.weight_start = p.weight_start;
    a.weighted = p.weighted;
  }
}

void note_skipped_sections(const Json& root, ReadContext& cx) {
  const char* sections[][2] = {{"transform", "transform constraints"},
                               {"path", "path constraints"},
                               {"physics", "physics constraints"}};
  // One skip per constraint, so the summary tells how many the export has.
  for (const auto& [key, what] : sections) {
    const Json* list = field(root, key);
    if (list && list->is_array())
      for (size_t i = 0; i < list->size(); ++i) cx.skip(what);
  }
}

// Reads leading digits only, four at most, which keeps the int from overflowing. "3.8.99" gives 3;
// an empty text or one that starts with anything but a digit gives -1, meaning unknown.
int major_version(const std::string& version) {
  int major = 0;
  size_t i = 0;
  while (i < version.size() && i < 4 && version[i] >= '0' && version[i] <= '9')
    major = major * 10 + (version[i++] - '0');
  return i == 0 ? -1 : major;
}

}  // namespace

// cx refers to data, which is handed to out only at the end. Each early return therefore leaves
// out.data unset and gives its reason in out.error.
SkeletonParse parse_skeleton_json(std::string_view text_in) {
  SkeletonParse out;
  // The last argument turns the parser's exceptions off; malformed text comes back as a discarded
  // value instead.
  Json root = Json::parse(text_in.begin(), text_in.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    out.error = "not a JSON object";
    return out;
  }
  auto data = std::make_unique<SkeletonData>();
  ReadContext cx{*data};
  try {
    if (const Json* header = field(root, "skeleton")) data->version = text(*header, "spine");
    const int major = major_version(data->version);
    // A file with neither a version nor a skins section is taken as 4.x.
    const Json* skins = field(root, "skins");
    // Without a version, the skins' shape tells the layout: 3.x keeps them in an object.
    cx.v4 = major >= 0 ? major >= 4 : !(skins && skins->is_object());
    if (major >= 0 && major < 3)
      cx.error("written by editor version " + data->version + "; only 3.8 and 4.x are known");

    if (!read_bones(root, cx, out.error)) return out;
    read_slots(root, cx);
    read_ik(root, cx);
    read_events(root, cx);
    read_skins(root, cx);
    note_skipped_sections(root, cx);
    read_animations(root, cx);
    // Late keys show up here as a duration at the limit, so this runs once all animations are
    // read.
    for (const Animation& a : data->animations)
      if (a.duration >= k_max_key_time)
        cx.error("animation " + a.name + ": keys later than " +
                 std::to_string(static_cast<int>(k_max_key_time)) + " s are taken as at " +
                 std::to_string(static_cast<int>(k_max_key_time)) + " s");
  } catch (const std::exception& e) {
    // The accessors do not throw; this only guards against what they did not foresee.
    out.error = std::string("unreadable skeleton: ") + e.what();
    return out;
  }
  // Comes after the animations because they add counts of their own. An entry reads like "path
  // constraints (2)".
  for (const auto& [what, count] : cx.skipped)
    data->skipped.push_back(what + " (" + std::to_string(count) + ")");
  out.data = std::move(data);
  return out;
}

}  // namespace wk::skel
