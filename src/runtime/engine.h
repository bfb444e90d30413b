// The engine: one frame loop over the scene, at a fixed 60 frames a second.
//
// The frame, in order: pictures decoded in the background (on the frame they are due), queued
// asynchronous messages, touch dispatch, timers, steps, end steps,
// animations, drawing by depth into the frame surface, presenting it, overlay drawing, and the
// screen change. run_frame is the whole of it; nothing happens elsewhere.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "platform/platform.h"
#include "runtime/picture_loader.h"
#include "runtime/random.h"
#include "runtime/scene.h"

namespace wk {

inline constexpr int k_frames_per_second = 60;
inline constexpr double k_frame_seconds = 1.0 / k_frames_per_second;
// Frames a screen's pictures take to arrive when they decode in the background (the decoding has
// the time between those frames).
inline constexpr int k_picture_batch_frames = 3;

// What the window shows: a rectangle of design units, presented on `display` pixels centred in
// the window.
struct View {
  Rect area{0, 0, 1024, 575};
  Vec2 display{1024, 575};
};

// What the game hangs on the engine so its objects can find it (the game's own state lives there).
class EngineClient {
 public:
  virtual ~EngineClient() = default;
};

class Engine {
 public:
  Engine(Platform& platform, std::uint64_t seed);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Platform& platform() { return platform_; }
  Scene& scene() { return *scene_; }
  PictureLoader& pictures() { return pictures_; }
  Random& random() { return random_; }

  std::int64_t frame() const { return frame_; }
  const InputFrame& input() const { return input_; }

  void set_view(const View& view) { view_ = view; }
  const View& view() const { return view_; }
  // Top-left corner of the presentation area inside the window, in pixels.
  Vec2 display_offset() const;
  // A window pixel to design units of the current view.
  Vec2 window_to_view(Vec2 window_pixel) const;
  Vec2 view_to_window(Vec2 design) const;

  // Queued for delivery to every object at the start of the next frame.
  void post_message(AsyncMessage message);

  // The frame surface holds the scene's drawing of this frame. Normally the engine presents it
  // in the window (or, where the renderer can copy the window, draws the scene on the window and
  // keeps a copy here); a transition switches that off and composes the window itself.
  void set_auto_present(bool on) { auto_present_ = on; }
  bool auto_present() const { return auto_present_; }
  TargetId frame_surface() const { return surface_; }
  // Points the renderer back at where the scene is drawn (the frame surface, or the window when
  // there is none), after an object has drawn into a layer of its own.
  void target_scene();
  // The colour the frame surface is cleared to before drawing.
  void set_clear_color(Color color) { clear_color_ = color; }

  void run_frame();

  // The game that runs on this engine; set once by the game, before any of its objects exist.
  void set_client(EngineClient* client) { client_ = client; }
  EngineClient* client() const { return client_; }

 private:
  void ensure_surface();
  void deliver_messages();
  void run_timers(const std::vector<Object*>& objects);
  void advance_animations(const std::vector<Object*>& objects);
  void draw();
  // Draws the frame surface's picture on the window at `offset`, one to one.
  void present_surface(Vec2 offset);

  Platform& platform_;
  PictureLoader pictures_;
  Random random_;
  std::unique_ptr<Scene> scene_;
  std::int64_t frame_ = 0;
  InputFrame input_;
  View view_;
  std::deque<AsyncMessage> messages_;
  TargetId surface_ = 0;
  Vec2 surface_size_;
  bool auto_present_ = true;
  bool direct_ = false;  // this frame's scene is drawn straight on the window
  Color clear_color_{0, 0, 0, 1};
  EngineClient* client_ = nullptr;
};

}  // namespace wk
