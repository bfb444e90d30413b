// The playing side of a skeleton: tracks on layers, their time and end notices, mixing from one
// animation to the next, the object's speed and the tints set from code. Without data the tracks
// still keep time and end (after k_fallback_track_seconds), so the game never waits forever.
#include <algorithm>
#include <cmath>
#include <map>

#include "runtime/skeleton/animation.h"
#include "runtime/skeleton/draw.h"
#include "runtime/skeleton/skeleton.h"

namespace wk {

namespace {

// A step that lands within this of the end counts as reaching it: sixty steps of 1/60 s add up
// to a hair under one second in floating point.
constexpr double k_end_epsilon = 1e-6;

struct Entry {
  std::string name;
  int animation = -1;  // -1: unknown or no data, timed by the fallback length
  double duration = 0;
  double time = 0;
  double event_time = -1;  // events after this are still to come; -1 lets keys at 0 fire
  bool loop = false;
  bool ended = false;
};

struct Layer {
  Entry current;
  bool mixing = false;
  Entry from;
  double mix_time = 0;
  double mix_duration = 0;
};

}  // namespace

struct SkeletonInstance::State {
  std::shared_ptr<SkeletonData> data;
  std::map<int, Layer> layers;
  double speed = 1;
  double default_mix = 0;
  std::map<std::pair<std::string, std::string>, double, std::less<>> mixes;
  std::vector<Color> tints;
  skel::Pose pose;
  skel::Pose base;  // the pose under a layer that is mixing
  std::vector<SkeletonEvent> events;
  std::vector<const skel::EventKey*> passed;
  mutable skel::DrawList draw_list;
  std::string empty;

  Entry make_entry(std::string_view name, bool loop) const {
    Entry e;
    e.name = std::string(name);
    e.loop = loop;
    e.animation = data ? data->find_animation(name) : -1;
    e.duration =
        e.animation >= 0 ? data->animations[e.animation].duration : k_fallback_track_seconds;
    return e;
  }

  double mix_for(const std::string& from, const std::string& to) const {
    auto it = mixes.find(std::make_pair(from, to));
    return it != mixes.end() ? it->second : default_mix;
  }

  static double animation_time(const Entry& e) {
    return e.loop || e.time < e.duration ? e.time : e.duration;
  }

  void fire_events(const std::string& track, int animation, double from, double to) {
    // Both ends are nudged by the same hair as the end test, so a key at 0.5 s fires on the
    // 30th frame of 1/60 s and never again on the 31st.
    passed.clear();
    const double lo = from < 0 ? from : from + k_end_epsilon;
    skel::collect_events(data->animations[animation], static_cast<float>(lo),
                         static_cast<float>(to + k_end_epsilon), passed);
    for (const skel::EventKey* key : passed) {
      events.push_back({track, data->events[key->event].name, key->int_value, key->float_value,
                        key->string_value});
    }
  }

  void build_pose() {
    if (!data) return;
    skel::reset_to_setup(*data, pose);
    for (auto& [index, layer] : layers) {
      const Entry& e = layer.current;
      if (layer.mixing && layer.from.animation >= 0) {
        const float a =
            static_cast<float>(std::clamp(layer.mix_time / layer.mix_duration, 0.0, 1.0));
        base = pose;
        skel::apply_animation(*data, data->animations[layer.from.animation],
                              static_cast<float>(animation_time(layer.from)), 1 - a, base, pose);
        if (e.animation >= 0)
          skel::apply_animation(*data, data->animations[e.animation],
                                static_cast<float>(animation_time(e)), a, base, pose);
      } else if (e.animation >= 0) {
        skel::apply_animation(*data, data->animations[e.animation],
                              static_cast<float>(animation_time(e)), 1, pose, pose);
      }
    }
    skel::update_world(*data, pose);
  }

  // Advances one entry; true when it reached its end in this step.
  bool advance(Entry& e, double dt, bool notify_events) {
    if (e.ended || e.name.empty()) return false;
    e.time += dt;
    const bool reached = e.time + k_end_epsilon >= e.duration;
    if (notify_events && e.animation >= 0) {
      const double until = reached ? e.duration : e.time;
      fire_events(e.name, e.animation, e.event_time, until);
      e.event_time = until;
    }
    if (!reached) return false;
    if (!e.loop) {
      e.time = e.duration;
      e.ended = true;
      return true;
    }
    // Wrap, however long the step was; a zero-length loop simply restarts every step.
    if (e.duration > 0) {
      e.time -= e.duration * std::floor((e.time + k_end_epsilon) / e.duration);
      e.time = std::max(0.0, e.time);
    } else {
      e.time = 0;
    }
    e.event_time = -1;
    if (notify_events && e.animation >= 0 && e.time > 0) {
      fire_events(e.name, e.animation, -1, e.time);
      e.event_time = e.time;
    }
    return true;
  }
};

SkeletonInstance::SkeletonInstance(std::shared_ptr<SkeletonData> data)
    : state_(std::make_unique<State>()) {
  state_->data = std::move(data);
  if (state_->data) {
    state_->tints.assign(state_->data->slots.size(), k_white);
    state_->build_pose();
  }
}
SkeletonInstance::~SkeletonInstance() = default;
SkeletonInstance::SkeletonInstance(SkeletonInstance&&) noexcept = default;
SkeletonInstance& SkeletonInstance::operator=(SkeletonInstance&&) noexcept = default;

bool SkeletonInstance::has_data() const {
  return state_->data != nullptr;
}

bool SkeletonInstance::has_track(std::string_view name) const {
  return state_->data && state_->data->find_animation(name) >= 0;
}

double SkeletonInstance::track_duration(std::string_view name) const {
  return state_->make_entry(name, false).duration;
}

void SkeletonInstance::set_track(std::string_view name, bool loop, int layer) {
  State& s = *state_;
  Layer& l = s.layers[layer];
  Entry next = s.make_entry(name, loop);
  const double mix = l.current.name.empty() ? 0 : s.mix_for(l.current.name, next.name);
  if (mix > 0 && l.current.animation >= 0 && next.animation >= 0) {
    l.from = l.current;
    l.mixing = true;
    l.mix_time = 0;
    l.mix_duration = mix;
  } else {
    l.mixing = false;
  }
  l.current = std::move(next);
  s.build_pose();
}

void SkeletonInstance::clear_track(int layer) {
  state_->layers.erase(layer);
  state_->build_pose();
}

const std::string& SkeletonInstance::track(int layer) const {
  auto it = state_->layers.find(layer);
  return it == state_->layers.end() ? state_->empty : it->second.current.name;
}

double SkeletonInstance::track_time(int layer) const {
  auto it = state_->layers.find(layer);
  return it == state_->layers.end() ? 0 : it->second.current.time;
}

bool SkeletonInstance::track_looping(int layer) const {
  auto it = state_->layers.find(layer);
  return it != state_->layers.end() && it->second.current.loop;
}

std::vector<std::string> SkeletonInstance::update(double seconds) {
  State& s = *state_;
  s.events.clear();
  std::vector<std::string> ended;
  const double dt = std::max(0.0, seconds) * s.speed;
  for (auto& [index, layer] : s.layers) {
    if (layer.mixing) {
      layer.mix_time += dt;
      s.advance(layer.from, dt, false);
      if (layer.mix_time >= layer.mix_duration) layer.mixing = false;
    }
    if (s.advance(layer.current, dt, s.data != nullptr)) ended.push_back(layer.current.name);
  }
  s.build_pose();
  return ended;
}

const std::vector<SkeletonEvent>& SkeletonInstance::events() const {
  return state_->events;
}

void SkeletonInstance::set_speed(double speed) {
  state_->speed = std::isfinite(speed) ? std::max(0.0, speed) : 1.0;
}
double SkeletonInstance::speed() const {
  return state_->speed;
}

void SkeletonInstance::set_default_mix(double seconds) {
  state_->default_mix = std::max(0.0, seconds);
}

void SkeletonInstance::set_mix(std::string_view from, std::string_view to, double seconds) {
  state_->mixes[{std::string(from), std::string(to)}] = std::max(0.0, seconds);
}

void SkeletonInstance::set_slot_color(std::string_view slot, Color color) {
  if (!state_->data) return;
  const int index = state_->data->find_slot(slot);
  if (index >= 0) state_->tints[index] = color;
}

Color SkeletonInstance::slot_color(std::string_view slot) const {
  if (!state_->data) return k_white;
  const int index = state_->data->find_slot(slot);
  return index >= 0 ? state_->tints[index] : k_white;
}

void SkeletonInstance::set_skin(std::string_view skin) {
  if (!state_->data) return;
  const int index = state_->data->find_skin(skin);
  state_->pose.skin = index >= 0 ? index : 0;
  // Attachments of the old skin do not carry over: the setup attachments are looked up again.
  for (skel::SlotPose& slot : state_->pose.slots) slot.attachment = -1;
  state_->build_pose();
}

void SkeletonInstance::draw(Renderer& renderer, Vec2 position, Vec2 scale, float angle, Color tint,
                            float opacity, float depth) const {
  const State& s = *state_;
  if (!s.data || s.data->released) return;
  skel::build_draw_list(*s.data, s.pose, s.tints, tint, {position, scale, angle}, s.draw_list);
  skel::submit_draw_list(renderer, s.draw_list, opacity, depth);
}

Rect SkeletonInstance::bounds() const {
  if (!state_->data) return {};
  return skel::pose_bounds(*state_->data, state_->pose);
}

const skel::Pose* SkeletonInstance::pose() const {
  return state_->data ? &state_->pose : nullptr;
}
const SkeletonData* SkeletonInstance::data() const {
  return state_->data.get();
}

}  // namespace wk
