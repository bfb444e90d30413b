// The base of every object in the game: where it is, what it looks like, its timers, and the
// events the engine sends it. An object type overrides the events it uses and nothing else.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/extensions.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "runtime/handle.h"
#include "runtime/picture.h"
#include "runtime/skeleton/skeleton.h"

namespace wk {

class Engine;
class Scene;

inline constexpr int k_timer_count = 12;
// Depth given to objects created without one: smaller is drawn on top and hit first.
inline constexpr float k_default_depth = -1;

class Object {
 public:
  Object() = default;
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // --- events --------------------------------------------------------------------------------
  virtual void on_create() {}
  virtual void on_input(const InputFrame&) {}  // only the touch dispatcher listens
  virtual void on_timer(int /*timer*/) {}
  virtual void on_step() {}
  virtual void on_end_step() {}
  virtual void on_draw();            // default: the object's picture or skeleton
  virtual void on_draw_overlay() {}  // after everything, in window pixels
  virtual void on_screen_start() {}
  virtual void on_screen_end() {}
  virtual void on_animation_end(std::string_view /*track*/) {}
  virtual void on_async(const AsyncMessage&) {}
  virtual void on_destroy() {}
  // Numbered operations other objects run on this one (`ev`, `finish_stage`...).
  virtual void on_operation(int /*operation*/) {}

  // How a picture of the object is drawn where it stands: scaled, turned, faded and at its depth as
  // the object is, in `colour` (the object's own tint when none is given).
  PictureDraw drawn_here(Color colour) const {
    return {.position = pos,
            .scale = scale,
            .angle = angle,
            .tint = colour,
            .opacity = opacity,
            .depth = depth};
  }
  PictureDraw drawn_here() const { return drawn_here(tint); }

  // --- fields ----------------------------------------------------------------------------------
  Vec2 pos;
  Vec2 start_pos;  // where it was created; interface objects pin themselves by it
  float depth = k_default_depth;
  bool visible = true;
  PictureRef picture;
  std::unique_ptr<SkeletonInstance> skeleton;
  Vec2 scale{1, 1};
  float angle = 0;  // degrees counterclockwise
  Color tint = k_white;
  float opacity = 1;
  // Lives for the whole run: carried from screen to screen instead of leaving with its screen.
  bool lasting = false;

  // --- timers: each fires once, exactly `frames` frames after it was set -----------------------
  void set_timer(int timer, int frames);  // frames <= 0 switches the timer off
  void stop_timer(int timer) { set_timer(timer, 0); }
  bool timer_running(int timer) const;
  int timer_left(int timer) const;  // frames until it fires, 0 when off

  // --- life ------------------------------------------------------------------------------------
  // Removes the object: it gets on_destroy now, handles to it read empty at once, and the memory
  // goes at the next safe point, so `this` stays valid until the current event returns.
  void destroy();
  bool alive() const { return alive_; }
  ObjectId id() const { return id_; }

  Engine& engine() const { return *engine_; }
  Scene& scene() const;

  // Touch box of the object in design units, or nothing when it has no shape. Defaults to its
  // picture's or skeleton's box; derived types may give their own.
  virtual std::optional<Rect> touch_box() const;
  // Whether `point` (design units) lies on the object; `precise` tests the picture's pixels.
  virtual bool hit(Vec2 point, bool precise) const;

  // Used by the engine.
  std::int64_t timer_due(int timer) const { return timers_[timer]; }
  void shift_timers(std::int64_t frames);

 private:
  friend class Scene;
  Engine* engine_ = nullptr;  // the engine owns the scene that owns this object
  ObjectId id_;
  // Place among objects of equal depth: later-made objects stack over earlier ones (Scene).
  std::uint64_t stacking_ = 0;
  bool alive_ = true;
  // Frame number at which each timer fires; -1 when off.
  std::array<std::int64_t, k_timer_count> timers_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

}  // namespace wk
