// The animation half of the reader. 3.8 and 4.x differ here the most: 3.8 names a rotation
// "angle" and writes one normalised curve per key ("curve": cx1, "c2".."c4", 0..1 of time and
// value); 4.x names it "value" and writes per value its own control points in seconds and value
// units ("curve": [cx1, cy1, cx2, cy2, ...]). Both end up as absolute control points.
#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/skeleton/json_reader.h"

namespace wk::skel {

namespace {

// Reads each entry of the export's animations object into an Animation with timelines for bones,
// slots, IK, deforms, draw order and events. Targets are found by name through the ReadContext, so
// the rig sections must have been read before. Value timelines go through add_timeline, which
// reads the values and then calls read_keys for times and curves; deforms call read_keys directly.
// The readers keep key times from running backwards and extend animation.duration with them. An
// entry that cannot be used is dropped and the rest of the animation is still read.
constexpr float k_unset = std::numeric_limits<float>::quiet_NaN();

// References into the timeline being filled, so read_keys serves value and deform timelines alike.
// Channel c of key i has its control points as four floats (x1, y1, x2, y2) in beziers from (i *
// channels + c) * 4.
struct Keys {
  std::vector<float>& times;
  std::vector<CurveType>& curves;
  std::vector<float>& beziers;
  int channels;
};

// Times and curves of a key list; `values` (channels per key) is null where every segment runs
// from 0 to 1 (deform keys).
void read_keys(const Json& keys, Keys out, const std::vector<float>* values, bool v4,
               float& duration) {
  const size_t n = keys.size();
  const int ch = out.channels;
  out.times.resize(n);
  out.curves.assign(n, CurveType::linear);
  // NaN marks control points the file did not give; the second pass looks for it. Linear and
  // stepped keys get their four floats per channel as well, so a position follows from the key
  // index alone: with 2 channels, key 1 starts at 8.
  out.beziers.assign(n * ch * 4, k_unset);
  float previous = 0;
  for (size_t i = 0; i < n; ++i) {
    const Json& key = keys[i];
    // Keys come sorted; a damaged file is made monotonic rather than trusted.
    const float t = std::max(i == 0 ? 0.0f : previous, key_time(key));
    out.times[i] = previous = t;
    const Json* curve = field(key, "curve");
    if (!curve) continue;
    float* b = &out.beziers[i * ch * 4];
    if (curve->is_string()) {
      // Any other string leaves the key linear.
      if (curve->get_ref<const std::string&>() == "stepped") out.curves[i] = CurveType::stepped;
    } else if (curve->is_array()) {
      out.curves[i] = CurveType::bezier;
      if (!v4 && curve->size() == 4) {  // 3.7 and older: one normalised curve for all values
        for (int c = 0; c < ch; ++c)
          for (int k = 0; k < 4; ++k) b[c * 4 + k] = to_float((*curve)[k], k_unset);
      } else {
        // Numbers beyond four per channel are ignored. A short list leaves later channels at NaN,
        // so they run straight: four numbers on a 2-channel 4.x key curve channel 0 only.
        const size_t count = std::min(curve->size(), static_cast<size_t>(ch) * 4);
        for (size_t k = 0; k < count; ++k) b[k] = to_float((*curve)[k], k_unset);
      }
    } else if (curve->is_number()) {  // 3.8: cx1 here, the others in c2, c3, c4
      out.curves[i] = CurveType::bezier;
      // A key with only "curve": 0.25 gets the control points (0.25, 0) and (1, 1).
      const float c[4] = {to_float(*curve, 0), number(key, "c2", 0), number(key, "c3", 1),
                          number(key, "c4", 1)};
      for (int ci = 0; ci < ch; ++ci) std::copy(c, c + 4, b + ci * 4);
    }
  }
  if (n > 0) duration = std::max(duration, out.times.back());

  // A segment ends at the next key, so control points can be made absolute only in a second pass,
  // once all times are known.
  for (size_t i = 0; i < n; ++i) {
    if (out.curves[i] != CurveType::bezier) continue;
    // The last key has no segment after it; stopping here also keeps i + 1 inside the arrays
    // below.
    if (i + 1 == n) {
      out.curves[i] = CurveType::linear;
      continue;
    }
    const float t0 = out.times[i], t1 = out.times[i + 1];
    for (int c = 0; c < ch; ++c) {
      float* b = &out.beziers[(i * ch + c) * 4];
      const float v0 = values ? (*values)[i * ch + c] : 0.0f;
      const float v1 = values ? (*values)[(i + 1) * ch + c] : 1.0f;
      // One missing number is enough to replace all four. For times 0 to 3 and values 0 to 9 the
      // points become (1, 3) and (2, 6).
      if (std::isnan(b[0]) || std::isnan(b[1]) || std::isnan(b[2]) || std::isnan(b[3])) {
        // A value the curve list leaves out runs straight: control points on the line.
        b[0] = t0 + (t1 - t0) / 3, b[1] = v0 + (v1 - v0) / 3;
        b[2] = t0 + (t1 - t0) * 2 / 3, b[3] = v0 + (v1 - v0) * 2 / 3;
        continue;
      }
      if (!v4) {
        // Normalised points are scaled to the segment: between times 1 and 3 and values 10 and 20,
        // (0.25, 0) and (0.75, 1) become (1.5, 10) and (2.5, 20). Deform keys skip the value half
        // because their segment already runs from 0 to 1.
        b[0] = t0 + b[0] * (t1 - t0), b[2] = t0 + b[2] * (t1 - t0);
        if (values) b[1] = v0 + b[1] * (v1 - v0), b[3] = v0 + b[3] * (v1 - v0);
      }
      // Control times outside the segment would let the curve run backwards in time.
      b[0] = std::clamp(b[0], t0, t1);
      b[2] = std::clamp(b[2], t0, t1);
    }
  }
}

// A value timeline whose keys hold `channels` numbers read by `read_values`.
template <class ReadValues>
void add_timeline(const Json& keys, TimelineKind kind, int target, Animation& animation,
                  ReadContext& cx, ReadValues read_values) {
  if (!keys.is_array() || keys.empty()) return;
  Timeline tl;
  tl.kind = kind;
  tl.target = target;
  // The callback gets a bare pointer to this many floats per key, so it must not write more than
  // channel_count gives for the kind.
  tl.channels = channel_count(kind);
  tl.values.resize(keys.size() * tl.channels);
  // Values are read before read_keys runs, because it needs those at both ends of a segment to
  // place the control points.
  for (size_t i = 0; i < keys.size(); ++i) read_values(keys[i], &tl.values[i * tl.channels]);
  read_keys(keys, {tl.times, tl.curves, tl.beziers, tl.channels}, &tl.values, cx.v4,
            animation.duration);
  // bendPositive is kept as one flag per key, parallel to times, and takes no part in the curves.
  if (kind == TimelineKind::ik) {
    for (const Json& key : keys) tl.flags.push_back(boolean(key, "bendPositive", true) ? 1 : 0);
  }
  animation.timelines.push_back(std::move(tl));
}

// Writes three floats, or four with alpha, so callers lay out their channels by position. rgba2
// has light in v[0] to v[3] and dark in v[4] to v[6], seven in all; rgb2 starts dark at v[3] and
// has six.
void put_color(const Json& key, const char* name, Color fallback, float* out, bool alpha) {
  const Color c = color(key, name, fallback);
  out[0] = c.r, out[1] = c.g, out[2] = c.b;
  if (alpha) out[3] = c.a;
}

void read_bone_timelines(const Json& bones, Animation& animation, ReadContext& cx) {
  for (auto b = bones.begin(); b != bones.end(); ++b) {
    const int bone = cx.find_bone(b.key());
    if (bone < 0) {
      cx.error("animation " + animation.name + ": unknown bone " + b.key());
      continue;
    }
    if (!b->is_object()) continue;
    for (auto t = b->begin(); t != b->end(); ++t) {
      const std::string& type = t.key();
      // pair and single build the callbacks for add_timeline. The fallback is what a key means
      // when it leaves the field out: 0 for translation and shear, 1 for scale. It is captured by
      // value because the returned lambda outlives the call that made it.
      auto pair = [](float fallback) {
        return [fallback](const Json& k, float* v) {
          v[0] = number(k, "x", fallback), v[1] = number(k, "y", fallback);
        };
      };
      auto single = [](float fallback) {
        return [fallback](const Json& k, float* v) { v[0] = number(k, "value", fallback); };
      };
      if (type == "rotate") {
        add_timeline(*t, TimelineKind::rotate, bone, animation, cx, [](const Json& k, float* v) {
          // Takes the 4.x name first and then the 3.8 one, so this works whichever layout was
          // detected.
          v[0] = number(k, "value", number(k, "angle", 0));
        });
      } else if (type == "translate") {
        add_timeline(*t, TimelineKind::translate, bone, animation, cx, pair(0));
      } else if (type == "translatex") {
        add_timeline(*t, TimelineKind::translate_x, bone, animation, cx, single(0));
      } else if (type == "translatey") {
        add_timeline(*t, TimelineKind::translate_y, bone, animation, cx, single(0));
      } else if (type == "scale") {
        add_timeline(*t, TimelineKind::scale, bone, animation, cx, pair(1));
      } else if (type == "scalex") {
        add_timeline(*t, TimelineKind::scale_x, bone, animation, cx, single(1));
      } else if (type == "scaley") {
        add_timeline(*t, TimelineKind::scale_y, bone, animation, cx, single(1));
      } else if (type == "shear") {
        add_timeline(*t, TimelineKind::shear, bone, animation, cx, pair(0));
      } else if (type == "shearx") {
        add_timeline(*t, TimelineKind::shear_x, bone, animation, cx, single(0));
      } else if (type == "sheary") {
        add_timeline(*t, TimelineKind::shear_y, bone, animation, cx, single(0));
      } else {
        cx.skip("bone " + type + " timelines");
      }
    }
  }
}

void read_slot_timelines(const Json& slots, Animation& animation, ReadContext& cx) {
  for (auto s = slots.begin(); s != slots.end(); ++s) {
    const int slot = cx.find_slot(s.key());
    if (slot < 0) {
      cx.error("animation " + animation.name + ": unknown slot " + s.key());
      continue;
    }
    if (!s->is_object()) continue;
    for (auto t = s->begin(); t != s->end(); ++t) {
      const std::string& type = t.key();
      if (type == "attachment") {
        if (!t->is_array()) continue;
        AttachmentTimeline tl;
        tl.slot = slot;
        float previous = 0;
        for (const Json& key : *t) {
          // Attachment keys carry names instead of values and curves, so they bypass read_keys and
          // are kept in time order here.
          previous = std::max(previous, key_time(key));
          tl.times.push_back(previous);
          tl.names.push_back(text(key, "name"));
        }
        if (!tl.times.empty()) animation.duration = std::max(animation.duration, tl.times.back());
        animation.attachment_timelines.push_back(std::move(tl));
      } else if (type == "color" || type == "rgba") {
        add_timeline(*t, TimelineKind::rgba, slot, animation, cx,
                     [](const Json& k, float* v) { put_color(k, "color", k_white, v, true); });
      } else if (type == "rgb") {
        add_timeline(*t, TimelineKind::rgb, slot, animation, cx,
                     [](const Json& k, float* v) { put_color(k, "color", k_white, v, false); });
      } else if (type == "alpha") {
        add_timeline(*t, TimelineKind::alpha, slot, animation, cx,
                     [](const Json& k, float* v) { v[0] = number(k, "value", 0); });
      } else if (type == "twoColor" || type == "rgba2") {
        add_timeline(*t, TimelineKind::rgba2, slot, animation, cx, [](const Json& k, float* v) {
          put_color(k, "light", k_white, v, true);
          put_color(k, "dark", k_black, v + 4, false);
        });
      } else if (type == "rgb2") {
        add_timeline(*t, TimelineKind::rgb2, slot, animation, cx, [](const Json& k, float* v) {
          put_color(k, "light", k_white, v, false);
          put_color(k, "dark", k_black, v + 3, false);
        });
      } else {
        cx.skip("slot " + type + " timelines");
      }
    }
  }
}

// Expands each key to offsets for the whole mesh: the file gives a run starting at "offset" and
// the rest stays 0. With count 8, offset 2 and vertices 1, 5 the key becomes 0 0 1 5 0 0 0 0. One
// bad key drops the whole timeline, since it is added to the animation only after the last key has
// passed.
void read_deform(const Json& keys, int skin, int slot, const std::string& name,
                 Animation& animation, ReadContext& cx) {
  if (!keys.is_array() || keys.empty()) return;
  const int attachment = cx.data.find_attachment(skin, slot, name);
  if (attachment < 0 || cx.data.attachments[attachment].kind != AttachmentKind::mesh) {
    cx.error("animation " + animation.name + ": deform of unknown mesh " + name);
    return;
  }
  const Attachment& mesh = cx.data.attachments[attachment];
  // A weighted mesh is offset separately for each bone that holds a vertex, so it needs two floats
  // per weight rather than per vertex. attachment_world_vertices indexes the offsets the same way.
  const size_t count = mesh.weighted ? mesh.weights.size() * 2 : mesh.positions.size();
  DeformTimeline tl;
  tl.skin = skin, tl.slot = slot, tl.attachment = attachment;
  for (const Json& key : keys) {
    std::vector<float> offsets(count, 0.0f);
    const Json* vertices = field(key, "vertices");
    int start = 0;
    if (const Json* o = field(key, "offset");
        o && !index_value(*o, static_cast<long long>(count) + 1, start)) {
      cx.error("animation " + animation.name + ": deform of " + name + " starts outside the mesh");
      return;
    }
    if (vertices && vertices->is_array()) {
      if (start + vertices->size() > count) {
        cx.error("animation " + animation.name + ": deform of " + name + " has too many vertices");
        return;
      }
      for (size_t i = 0; i < vertices->size(); ++i)
        offsets[start + i] = to_float((*vertices)[i], 0);
    }
    tl.offsets.push_back(std::move(offsets));
  }
  // With one channel and no values, the curve describes a blend from 0 to 1 between the offsets of
  // two keys.
  read_keys(keys, {tl.times, tl.curves, tl.beziers, 1}, nullptr, cx.v4, animation.duration);
  animation.deform_timelines.push_back(std::move(tl));
}

// 3.8 keeps deforms under "deform": skin/slot/attachment -> keys; 4.x under "attachments":
// skin/slot/attachment -> {"deform": keys, "sequence": keys}.
void read_attachment_timelines(const Json& skins, bool nested, Animation& animation,
                               ReadContext& cx) {
  for (auto k = skins.begin(); k != skins.end(); ++k) {
    const int skin = cx.find_skin(k.key());
    if (skin < 0 || !k->is_object()) {
      cx.error("animation " + animation.name + ": deform in unknown skin " + k.key());
      continue;
    }
    for (auto s = k->begin(); s != k->end(); ++s) {
      const int slot = cx.find_slot(s.key());
      if (slot < 0 || !s->is_object()) continue;
      for (auto a = s->begin(); a != s->end(); ++a) {
        if (!nested) {
          read_deform(*a, skin, slot, a.key(), animation, cx);
          continue;
        }
        if (const Json* deform = field(*a, "deform"))
          read_deform(*deform, skin, slot, a.key(), animation, cx);
        if (field(*a, "sequence")) cx.skip("sequence timelines");
      }
    }
  }
}

void read_draw_order(const Json& keys, Animation& animation, ReadContext& cx) {
  if (!keys.is_array()) return;
  const int n = static_cast<int>(cx.data.slots.size());
  float previous = 0;
  for (const Json& key : keys) {
    // Each key with offsets stores one int per slot, so a small file could ask for a lot of
    // memory: 1000 such keys on 500 slots make 500000 entries. The count lives in cx and runs on
    // across all animations of the skeleton.
    if (cx.draw_order_entries > k_max_draw_order_entries) {
      cx.error("animation " + animation.name + ": more draw order keys than a skeleton may have");
      return;
    }
    previous = std::max(previous, key_time(key));
    std::vector<int> order;
    const Json* offsets = field(key, "offsets");
    if (offsets && offsets->is_array() && !offsets->empty()) {
      // Listed slots move by their offset from their setup place; the others keep their
      // relative order in the places left free.
      order.assign(n, -1);
      cx.draw_order_entries += static_cast<std::size_t>(n);
      std::vector<int> unmoved;
      int original = 0;
      bool ok = true;
      for (const Json& o : *offsets) {
        const int slot = cx.find_slot(text(o, "slot"));
        const float offset = number(o, "offset", 0);
        // Offsets must list slots in ascending setup order, each once. original has already passed
        // the slots dealt with, so a repeat, a step back or the negative index of an unknown slot
        // falls below it and fails the key.
        if (slot < original || offset != std::floor(offset)) {
          ok = false;
          break;
        }
        while (original < slot) unmoved.push_back(original++);
        // Worked out and range checked as a float, so a huge offset is refused before the cast to
        // int.
        const float place = static_cast<float>(original) + offset;
        if (place < 0 || place >= static_cast<float>(n) || order[static_cast<int>(place)] != -1) {
          ok = false;
          break;
        }
        order[static_cast<int>(place)] = original++;
      }
      while (ok && original < n) unmoved.push_back(original++);
      size_t next = 0;
      for (int& place : order) {
        if (place != -1 || !ok) continue;
        if (next >= unmoved.size()) {
          ok = false;
          break;
        }
        place = unmoved[next++];
      }
      // The key is dropped whole, but previous keeps its time, so later keys still cannot fall
      // before it.
      if (!ok) {
        cx.error("animation " + animation.name + ": a draw order key does not add up");
        continue;
      }
    }
    // A key without offsets stores an empty order, not a list of all slots, and adds nothing to
    // the entry count.
    animation.draw_order.times.push_back(previous);
    animation.draw_order.orders.push_back(std::move(order));
  }
  if (!animation.draw_order.times.empty())
    animation.duration = std::max(animation.duration, animation.draw_order.times.back());
}

void read_event_keys(const Json& keys, Animation& animation, ReadContext& cx) {
  if (!keys.is_array()) return;
  float previous = 0;
  for (const Json& key : keys) {
    const int event = cx.find_event(text(key, "name"));
    if (event < 0) {
      cx.error("animation " + animation.name + ": unknown event " + text(key, "name"));
      continue;
    }
    const EventData& e = cx.data.events[event];
    EventKey k;
    k.time = previous = std::max(previous, key_time(key));
    k.event = event;
    // Fields the key leaves out take the event's own values from read_events.
    k.int_value = whole_number(key, "int", e.int_value);
    k.float_value = number(key, "float", e.float_value);
    k.string_value = text(key, "string", e.string_value);
    animation.duration = std::max(animation.duration, k.time);
    animation.events.keys.push_back(std::move(k));
  }
}

}  // namespace

void read_animations(const Json& root, ReadContext& cx) {
  const Json* animations = field(root, "animations");
  if (!animations || !animations->is_object()) return;
  for (auto it = animations->begin(); it != animations->end(); ++it) {
    Animation animation;
    animation.name = it.key();
    const Json& a = *it;
    if (const Json* bones = field(a, "bones"); bones && bones->is_object())
      read_bone_timelines(*bones, animation, cx);
    if (const Json* slots = field(a, "slots"); slots && slots->is_object())
      read_slot_timelines(*slots, animation, cx);
    if (const Json* ik = field(a, "ik"); ik && ik->is_object()) {
      for (auto k = ik->begin(); k != ik->end(); ++k) {
        // cx.ik was filled after the constraints were sorted, so this index matches data.ik.
        const int constraint = cx.ik.find(k.key());
        if (constraint < 0) {
          cx.error("animation " + animation.name + ": unknown ik constraint " + k.key());
          continue;
        }
        add_timeline(*k, TimelineKind::ik, constraint, animation, cx,
                     [](const Json& key, float* v) { v[0] = number(key, "mix", 1); });
      }
    }
    if (const Json* deform = field(a, "deform"); deform && deform->is_object())
      read_attachment_timelines(*deform, false, animation, cx);
    if (const Json* attachments = field(a, "attachments"); attachments && attachments->is_object())
      read_attachment_timelines(*attachments, true, animation, cx);
    const Json* order = field(a, "drawOrder");
    // Both spellings are accepted; drawOrder wins when an animation has both.
    if (!order) order = field(a, "draworder");
    if (order) read_draw_order(*order, animation, cx);
    if (const Json* events = field(a, "events")) read_event_keys(*events, animation, cx);
    // Counted once per animation that has the section, however many constraints it names.
    for (const char* key : {"transform", "path", "physics"}) {
      if (field(a, key)) cx.skip(std::string(key) + " constraint timelines");
    }
    cx.data.animations.push_back(std::move(animation));
  }
}

}  // namespace wk::skel
