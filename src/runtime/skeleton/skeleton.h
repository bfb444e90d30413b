// Skeletal animations: shared skeleton data read from an export, and a playing instance per object.
//
// An instance always plays, even without data: when the file was missing or broken every named
// track lasts k_fallback_track_seconds and then ends, so no stage waits for an animation that can
// never finish.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/renderer.h"
#include "runtime/picture_loader.h"

namespace wk {

class PictureLoader;
struct SkeletonData;  // parsed export: bones, slots, skins, animations, atlas pages

namespace skel {
struct Pose;
}

inline constexpr double k_fallback_track_seconds = 0.5;

struct SkeletonLoad {
  std::shared_ptr<SkeletonData> data;  // null when the export could not be read
  std::string error;                   // why, for the one log line
};

// Reads `path` (the JSON export) and the atlas beside it (same name, ".atlas"), loading the atlas
// pages through `pictures`. Never throws; a broken file gives a null data and an error.
SkeletonLoad load_skeleton(std::string_view path, const Storage& storage, PictureLoader& pictures);
// The same with the atlas named explicitly (the inspector's --atlas).
SkeletonLoad load_skeleton(std::string_view path, std::string_view atlas_path,
                           const Storage& storage, PictureLoader& pictures);

// Frees the atlas pages of a skeleton (a screen change releases pictures).
void release_skeleton(SkeletonData& data, PictureLoader& pictures);
bool skeleton_released(const SkeletonData& data);

// What an export holds, for the inspector and the asset checks.
struct SkeletonInfo {
  std::string version;
  int bones = 0;
  int slots = 0;
  std::vector<std::string> skins;
  std::vector<std::pair<std::string, double>> animations;  // name, seconds (its last key's time)
  std::vector<std::string> skipped;                        // parts read but not played
  std::vector<std::string> errors;                         // damaged parts that were left out
};
SkeletonInfo describe_skeleton(const SkeletonData& data);

// An event key an animation passed during the last update.
struct SkeletonEvent {
  std::string track;  // the animation it belongs to
  std::string name;
  int int_value = 0;
  float float_value = 0;
  std::string string_value;
};

class SkeletonInstance {
 public:
  explicit SkeletonInstance(std::shared_ptr<SkeletonData> data);
  ~SkeletonInstance();
  SkeletonInstance(SkeletonInstance&&) noexcept;
  SkeletonInstance& operator=(SkeletonInstance&&) noexcept;

  bool has_data() const;
  bool has_track(std::string_view name) const;
  // Seconds a track lasts; the fallback length for unknown tracks or missing data.
  double track_duration(std::string_view name) const;

  // Starts `name` on a track layer (0 is the main one) from its beginning. Higher layers are
  // applied over lower ones. When a mix time is set for the change, the old animation fades
  // out under the new one over that time.
  void set_track(std::string_view name, bool loop = false, int layer = 0);
  void clear_track(int layer = 0);
  const std::string& track(int layer = 0) const;
  double track_time(int layer = 0) const;
  bool track_looping(int layer = 0) const;

  // Advances time. Returns the names of tracks that reached their end in this step (a looping
  // track reports each time it wraps, at most once a step); the runtime turns them into
  // animation-end events. A track played once then holds its last frame.
  std::vector<std::string> update(double seconds);
  // Events keyed in the animations that this last update passed, in track order.
  const std::vector<SkeletonEvent>& events() const;

  // Playback speed of the whole object (1 is normal). It stays set across track changes.
  void set_speed(double speed);
  double speed() const;

  // Mix (cross-fade) times between animations, in seconds; the default is 0 (a cut).
  void set_default_mix(double seconds);
  void set_mix(std::string_view from, std::string_view to, double seconds);

  // Tint of one slot from code, multiplied with the slot's own colour. Kept across animations.
  void set_slot_color(std::string_view slot, Color color);
  Color slot_color(std::string_view slot) const;
  void set_skin(std::string_view skin);

  void draw(Renderer& renderer, Vec2 position, Vec2 scale, float angle, Color tint, float opacity,
            float depth) const;
  // Box of what is drawn at the current pose, relative to the skeleton's origin at scale 1.
  Rect bounds() const;

  // The current pose (null without data), for tests and tools that look at bones and vertices.
  const skel::Pose* pose() const;
  const SkeletonData* data() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace wk
