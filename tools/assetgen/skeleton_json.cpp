/*
 * Turns a SkeletonModel into its export document in two steps: validate_skeleton reports the first
 * fault it finds, and skeleton_json then builds the JSON without checking again. The writer relies
 * on what validation established, such as parents listed before children and keys sorted by time.
 * Helpers round numbers, turn eased keys into curve arrays and compute the setup-pose box. The
 * JSON type keeps insertion order, so the order of statements here is the order of fields in the
 * file.
 */
#include "skeleton_json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <set>

#include "content_hash.h"

namespace wk::assetgen {

namespace {

using Json = nlohmann::ordered_json;

// Numbers are rounded so the file reads cleanly (0.6, not 0.60000002384) and stays byte-identical
// from run to run.
double tidy(double v) {
  // Four decimals are kept. A value such as -0.00003 rounds to negative zero, which the next line
  // turns into plain zero.
  const double r = std::round(v * 10000.0) / 10000.0;
  return r == 0 ? 0.0 : r;  // no "-0"
}

std::string hex_color(Color c) {
  auto byte = [](float v) {
    // Clamping first keeps each channel to two digits: 0.5 gives 128, written "80", and 1.7 gives
    // "ff".
    return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  // Eight hex digits and the terminating zero.
  char text[9];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return text;
}

// Equal neighbouring times pass, and so does an empty list; a negative time fails.
template <class Key>
bool in_time_order(const std::vector<Key>& keys) {
  for (size_t i = 1; i < keys.size(); ++i) {
    if (keys[i].time < keys[i - 1].time) return false;
  }
  return std::all_of(keys.begin(), keys.end(), [](const Key& k) { return k.time >= 0; });
}

// One bezier segment of one value, in the 4.x form: handle times and values, absolute.
void append_handles(Json& curve, const Curve& c, double t0, double t1, double v0, double v1) {
  // Fractions become absolute positions. From time 1 to 3 and value 10 to 30, ease_in_out (0.42,
  // 0, 0.58, 1) gives 1.84, 10, 2.16, 30.
  curve.push_back(tidy(t0 + c.cx1 * (t1 - t0)));
  curve.push_back(tidy(v0 + c.cy1 * (v1 - v0)));
  curve.push_back(tidy(t0 + c.cx2 * (t1 - t0)));
  curve.push_back(tidy(v0 + c.cy2 * (v1 - v0)));
}

// Adds "curve" to `key` for the segment towards `next` (nothing for linear: that is the default).
template <size_t N>
void write_curve(Json& key, const Curve& c, double t0, double t1, const std::array<double, N>& v0,
                 const std::array<double, N>& v1) {
  if (c.kind == Curve::Kind::linear) return;
  if (c.kind == Curve::Kind::stepped) {
    key["curve"] = "stepped";
    return;
  }
  Json curve = Json::array();
  // Each value gets its own four numbers, one value after the other, so a rotate key stores 4, a
  // translate or scale key 8 and a colour key 16. The same easing applies to them all.
  for (size_t i = 0; i < N; ++i) append_handles(curve, c, t0, t1, v0[i], v1[i]);
  key["curve"] = std::move(curve);
}

// Shared by the timelines that can ease. `values` returns the N numbers to interpolate, and `fill`
// writes them into the key in the form the file wants; the two can differ, as with colours, which
// are interpolated as channel fractions but written as hex. N cannot be deduced from the
// arguments, so callers spell out the template arguments.
template <class Key, size_t N, class Values, class Fill>
Json write_keys(const std::vector<Key>& keys, Values values, Fill fill) {
  Json out = Json::array();
  for (size_t i = 0; i < keys.size(); ++i) {
    Json key;
    key["time"] = tidy(keys[i].time);
    fill(key, keys[i]);
    // A curve describes the way to the next key, so the last key gets none, whatever its model
    // says.
    if (i + 1 < keys.size()) {
      const std::array<double, N> a = values(keys[i]);
      const std::array<double, N> b = values(keys[i + 1]);
      write_curve<N>(key, keys[i].curve, keys[i].time, keys[i + 1].time, a, b);
    }
    out.push_back(std::move(key));
  }
  return out;
}

// Setup-pose box of all region attachments, for the header's x, y, width, height.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty
  // Applies `local` first and then this transform, so a child's world transform is
  // parent.then(child).
  Affine then(const Affine& local) const {
    return {a * local.a + c * local.b,        b * local.a + d * local.b,
            a * local.c + c * local.d,        b * local.c + d * local.d,
            a * local.tx + c * local.ty + tx, b * local.tx + d * local.ty + ty};
  }
  // Scales, then rotates, then moves. With x 10, y 0, 90 degrees and scale 2 by 1, the point (1,
  // 0) is stretched to (2, 0), turned to (0, 2) and moved to (10, 2).
  static Affine make(double x, double y, double degrees, double sx, double sy) {
    const double r = degrees * 3.14159265358979323846 / 180.0;
    return {std::cos(r) * sx, std::sin(r) * sx, -std::sin(r) * sy, std::cos(r) * sy, x, y};
  }
};

Rect setup_bounds(const SkeletonModel& s) {
  std::map<std::string, Affine> world;
  for (const BoneModel& bone : s.bones) {
    const Affine local = Affine::make(bone.x, bone.y, bone.rotation, bone.scale_x, bone.scale_y);
    // Needs each parent earlier in the list. A parent not yet in the map would be inserted here as
    // an identity transform, and the child would land in the wrong place.
    world[bone.name] = bone.parent.empty() ? local : world[bone.parent].then(local);
  }
  std::map<std::string, std::string> slot_bone;
  for (const SlotModel& slot : s.slots) slot_bone[slot.name] = slot.bone;
  // The box starts inside out, so the first corner sets all four limits.
  double x0 = std::numeric_limits<double>::max(), y0 = x0;
  double x1 = -x0, y1 = -x0;
  for (const RegionModel& r : s.regions) {
    // Regions count whether or not their slot shows them in the setup pose.
    const Affine m =
        world[slot_bone[r.slot]].then(Affine::make(r.x, r.y, r.rotation, r.scale_x, r.scale_y));
    // A region is centred on its own origin, so its corners lie half a width and half a height
    // away: 100 by 40 runs from (-50, -20) to (50, 20). All four are transformed because a
    // rotation can make any of them the outermost.
    for (const auto& [cx, cy] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
      const double px = cx * r.width / 2.0, py = cy * r.height / 2.0;
      const double wx = m.a * px + m.c * py + m.tx, wy = m.b * px + m.d * py + m.ty;
      x0 = std::min(x0, wx), y0 = std::min(y0, wy), x1 = std::max(x1, wx), y1 = std::max(y1, wy);
    }
  }
  // Still inside out, so there were no regions to measure.
  if (x0 > x1) return {};
  return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
          static_cast<float>(y1 - y0)};
}

}  // namespace

// Looks at the last key of each timeline alone, which is the latest one provided that the keys are
// in time order. Without any keys the result is 0.
float AnimationModel::duration() const {
  float end = 0;
  auto last = [&end](const auto& keys) {
    if (!keys.empty()) end = std::max(end, keys.back().time);
  };
  for (const BoneTimelines& b : bones) last(b.rotate), last(b.translate), last(b.scale);
  for (const SlotTimelines& s : slots) last(s.rgba), last(s.attachment);
  return end;
}

std::string validate_skeleton(const SkeletonModel& s) {
  if (s.bones.empty()) return "a skeleton needs at least one bone";
  std::set<std::string, std::less<>> bones, slots, regions, animations;
  for (size_t i = 0; i < s.bones.size(); ++i) {
    const BoneModel& bone = s.bones[i];
    if (bone.name.empty()) return "a bone has no name";
    if (i == 0 && !bone.parent.empty()) return "the first bone must be the root (no parent)";
    // This also rejects a second root: an empty name never enters the set, so a later bone with no
    // parent fails here.
    if (i > 0 && !bones.contains(bone.parent)) {
      return "bone '" + bone.name + "' names parent '" + bone.parent + "' before it exists";
    }
    // Inserted after the parent check, so a bone cannot name itself as its parent.
    if (!bones.insert(bone.name).second) return "two bones are named '" + bone.name + "'";
  }
  for (const SlotModel& slot : s.slots) {
    if (!bones.contains(slot.bone))
      return "slot '" + slot.name + "' is on unknown bone '" + slot.bone + "'";
    if (!slots.insert(slot.name).second) return "two slots are named '" + slot.name + "'";
  }
  // Keyed by slot and name together, so the same picture may be placed on several slots but once
  // on each.
  std::set<std::pair<std::string, std::string>> placed;
  for (const RegionModel& r : s.regions) {
    if (!slots.contains(r.slot))
      return "region '" + r.name + "' is on unknown slot '" + r.slot + "'";
    if (r.name.empty()) return "a region on slot '" + r.slot + "' has no name";
    if (r.width <= 0 || r.height <= 0) return "region '" + r.name + "' has no size";
    if (!placed.insert({r.slot, r.name}).second) return "region '" + r.name + "' is placed twice";
  }
  // An empty name means that nothing is shown, which is valid anywhere. Another name must be
  // placed on this very slot; a region of that name on a different slot does not count.
  auto has_region = [&](const std::string& slot, const std::string& name) {
    return name.empty() || placed.contains({slot, name});
  };
  for (const SlotModel& slot : s.slots) {
    if (!has_region(slot.name, slot.attachment)) {
      return "slot '" + slot.name + "' shows unknown attachment '" + slot.attachment + "'";
    }
  }
  for (const AnimationModel& a : s.animations) {
    if (a.name.empty()) return "an animation has no name";
    if (!animations.insert(a.name).second) return "two animations are named '" + a.name + "'";
    for (const BoneTimelines& t : a.bones) {
      if (!bones.contains(t.bone))
        return "animation '" + a.name + "' moves unknown bone '" + t.bone + "'";
      if (!in_time_order(t.rotate) || !in_time_order(t.translate) || !in_time_order(t.scale)) {
        return "animation '" + a.name + "' has keys out of time order on bone '" + t.bone + "'";
      }
    }
    for (const SlotTimelines& t : a.slots) {
      if (!slots.contains(t.slot))
        return "animation '" + a.name + "' changes unknown slot '" + t.slot + "'";
      if (!in_time_order(t.rgba) || !in_time_order(t.attachment)) {
        return "animation '" + a.name + "' has keys out of time order on slot '" + t.slot + "'";
      }
      for (const AttachmentKey& k : t.attachment) {
        if (!has_region(t.slot, k.name)) {
          return "animation '" + a.name + "' shows unknown attachment '" + k.name + "'";
        }
      }
    }
    // Comes after the order checks because duration trusts the last key. An animation whose keys
    // all sit at time 0 is rejected here.
    if (a.duration() <= 0) return "animation '" + a.name + "' has no length";
  }
  return {};
}

Json skeleton_json(const SkeletonModel& s) {
  Json doc;
  Json body;

  Json bones = Json::array();
  // Fields at their default are left out, here and for slots and regions below. The defaults
  // tested must match those a reader of the format assumes: 0 for positions and angles, 1 for
  // scales.
  for (const BoneModel& b : s.bones) {
    Json bone{{"name", b.name}};
    if (!b.parent.empty()) bone["parent"] = b.parent;
    if (b.length != 0) bone["length"] = tidy(b.length);
    if (b.rotation != 0) bone["rotation"] = tidy(b.rotation);
    if (b.x != 0) bone["x"] = tidy(b.x);
    if (b.y != 0) bone["y"] = tidy(b.y);
    if (b.scale_x != 1) bone["scaleX"] = tidy(b.scale_x);
    if (b.scale_y != 1) bone["scaleY"] = tidy(b.scale_y);
    bones.push_back(std::move(bone));
  }
  body["bones"] = std::move(bones);

  Json slots = Json::array();
  // The list order is the draw order, so it must not be sorted.
  for (const SlotModel& sl : s.slots) {
    Json slot{{"name", sl.name}, {"bone", sl.bone}};
    if (sl.color != k_white) slot["color"] = hex_color(sl.color);
    if (!sl.attachment.empty()) slot["attachment"] = sl.attachment;
    slots.push_back(std::move(slot));
  }
  body["slots"] = std::move(slots);

  // Starts as an object so that a skeleton without regions writes {} rather than null.
  Json attachments = Json::object();
  // Going slot by slot groups the regions under their slot, in slot order. A slot without regions
  // gets no entry.
  for (const SlotModel& sl : s.slots) {
    for (const RegionModel& r : s.regions) {
      if (r.slot != sl.name) continue;
      Json region{{"type", "region"}};
      if (r.x != 0) region["x"] = tidy(r.x);
      if (r.y != 0) region["y"] = tidy(r.y);
      if (r.rotation != 0) region["rotation"] = tidy(r.rotation);
      if (r.scale_x != 1) region["scaleX"] = tidy(r.scale_x);
      if (r.scale_y != 1) region["scaleY"] = tidy(r.scale_y);
      region["width"] = r.width;
      region["height"] = r.height;
      attachments[sl.name][r.name] = std::move(region);
    }
  }
  // Json::array makes the one skin a list of one element, as the 4.x layout expects.
  body["skins"] = Json::array({Json{{"name", "default"}, {"attachments", std::move(attachments)}}});

  Json animations = Json::object();
  for (const AnimationModel& a : s.animations) {
    Json anim;
    for (const BoneTimelines& t : a.bones) {
      Json timelines;
      if (!t.rotate.empty()) {
        // The angle is written as it stands, an offset from the setup rotation; nothing is added
        // to it here.
        timelines["rotate"] = write_keys<RotateKey, 1>(
            t.rotate, [](const RotateKey& k) { return std::array<double, 1>{k.angle}; },
            [](Json& key, const RotateKey& k) { key["value"] = tidy(k.angle); });
      }
      auto vector_keys = [](const std::vector<VectorKey>& keys) {
        return write_keys<VectorKey, 2>(
            keys,
            [](const VectorKey& k) {
              return std::array<double, 2>{k.x, k.y};
            },
            [](Json& key, const VectorKey& k) {
              key["x"] = tidy(k.x);
              key["y"] = tidy(k.y);
            });
      };
      if (!t.translate.empty()) timelines["translate"] = vector_keys(t.translate);
      if (!t.scale.empty()) timelines["scale"] = vector_keys(t.scale);
      anim["bones"][t.bone] = std::move(timelines);
    }
    for (const SlotTimelines& t : a.slots) {
      Json timelines;
      if (!t.rgba.empty()) {
        timelines["rgba"] = write_keys<ColorKey, 4>(
            t.rgba,
            [](const ColorKey& k) {
              // Fractions from 0 to 1 go into the curve handles, while the key's own colour is
              // written as hex below.
              return std::array<double, 4>{k.color.r, k.color.g, k.color.b, k.color.a};
            },
            [](Json& key, const ColorKey& k) { key["color"] = hex_color(k.color); });
      }
      if (!t.attachment.empty()) {
        Json keys = Json::array();
        for (const AttachmentKey& k : t.attachment) {
          Json key{{"time", tidy(k.time)}};
          // A JSON null hides the attachment. These keys carry no curve, since a picture switches
          // at once.
          key["name"] = k.name.empty() ? Json(nullptr) : Json(k.name);
          keys.push_back(std::move(key));
        }
        timelines["attachment"] = std::move(keys);
      }
      anim["slots"][t.slot] = std::move(timelines);
    }
    animations[a.name] = std::move(anim);
  }
  body["animations"] = std::move(animations);

  const Rect box = setup_bounds(s);
  // The hash covers the body alone, as compact text, and is taken before the header exists because
  // it is stored in that header. The same model therefore gives the same hash on each run.
  const std::string content = body.dump();
  Json header;
  header["hash"] = ContentHash{}.add(content).hex();
  header["spine"] = k_skeleton_format_version;
  header["x"] = tidy(box.x);
  header["y"] = tidy(box.y);
  header["width"] = tidy(box.w);
  header["height"] = tidy(box.h);
  header["images"] = "./";
  doc["skeleton"] = std::move(header);
  // The body is moved in after the header, which keeps "skeleton" first. It must come after the
  // dump above, since the move empties the body's values.
  for (auto& [key, value] : body.items()) doc[key] = std::move(value);
  return doc;
}

}  // namespace wk::assetgen
