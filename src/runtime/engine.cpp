/*
 * Runs the game one frame at a time: run_frame() polls input, delivers messages, takes the live
 * objects through input, timers, steps and animations, then draws and lastly changes the screen.
 * The scene is flushed after each phase and the live objects are listed anew for the next. draw()
 * puts the scene either straight on the window or into a frame surface that is then shown on it.
 * The same display offset and view area serve drawing and the coordinate conversions, which keeps
 * touches in line with the picture.
 */
#include "runtime/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace wk {

Engine::Engine(Platform& platform, std::uint64_t seed)
    : platform_(platform),
      pictures_(platform.renderer, platform.storage),
      random_(seed),
      scene_(std::make_unique<Scene>(*this)) {}

// The objects are destroyed here, while the engine's members still exist; those are torn down only
// after this body ends.
Engine::~Engine() {
  scene_->destroy_all();
  if (surface_ != 0) platform_.renderer.destroy_target(surface_);
}

Vec2 Engine::display_offset() const {
  const Vec2 window = platform_.renderer.window_size();
  // Centres the display on whole pixels: a window 1025 wide with a display of 1000 gives 12, not
  // 12.5.
  return {std::floor((window.x - view_.display.x) / 2),
          std::floor((window.y - view_.display.y) / 2)};
}

// With offset 12, a display 800 wide and an area 400 wide starting at 100, window x 212 becomes
// 100 + 200 * 400 / 800 = 200. A display without size would divide by zero, so the point comes
// back unchanged.
Vec2 Engine::window_to_view(Vec2 p) const {
  const Vec2 offset = display_offset();
  if (view_.display.x <= 0 || view_.display.y <= 0) return p;
  return {view_.area.x + (p.x - offset.x) * view_.area.w / view_.display.x,
          view_.area.y + (p.y - offset.y) * view_.area.h / view_.display.y};
}

// The inverse of window_to_view(): with the same numbers, 200 goes back to 12 + 100 * 800 / 400 =
// 212.
Vec2 Engine::view_to_window(Vec2 d) const {
  const Vec2 offset = display_offset();
  if (view_.area.w <= 0 || view_.area.h <= 0) return d;
  return {offset.x + (d.x - view_.area.x) * view_.display.x / view_.area.w,
          offset.y + (d.y - view_.area.y) * view_.display.y / view_.area.h};
}

void Engine::post_message(AsyncMessage message) {
  messages_.push_back(std::move(message));
}

void Engine::deliver_messages() {
  for (auto& m : platform_.extensions.take_messages()) messages_.push_back(std::move(m));
  // Messages posted while delivering wait for the next frame.
  std::deque<AsyncMessage> batch;
  batch.swap(messages_);
  for (const AsyncMessage& message : batch) {
    // The list is fetched again for each message, and alive() is tested because a handler may
    // destroy an object further along.
    for (Object* o : scene_->live_objects())
      if (o->alive()) o->on_async(message);
    scene_->flush();
  }
}

void Engine::run_timers(const std::vector<Object*>& objects) {
  for (Object* o : objects) {
    for (int t = 0; t < k_timer_count && o->alive(); ++t) {
      // A negative due frame means the timer is not running. One due at frame 100 fires then, or
      // on the first later frame that looks at it.
      if (o->timer_due(t) >= 0 && o->timer_due(t) <= frame_) {
        // Stopped before the handler runs, so that the handler can start the same timer again.
        o->stop_timer(t);
        o->on_timer(t);
      }
    }
  }
}

void Engine::advance_animations(const std::vector<Object*>& objects) {
  for (Object* o : objects) {
    if (!o->alive() || !o->skeleton) continue;
    for (const std::string& track : o->skeleton->update(k_frame_seconds)) {
      // A handler may destroy the object or drop its skeleton; the remaining ended tracks are then
      // not reported.
      if (!o->alive() || !o->skeleton) break;
      o->on_animation_end(track);
    }
  }
}

void Engine::ensure_surface() {
  Renderer& r = platform_.renderer;
  const Vec2 size{std::max(1.0f, std::round(view_.display.x)),
                  std::max(1.0f, std::round(view_.display.y))};
  // The surface is kept while the renderer still has it and the rounded display size is the same;
  // otherwise it is made again.
  if (surface_ != 0 && r.target_exists(surface_) && size == surface_size_) return;
  if (surface_ != 0) r.destroy_target(surface_);
  surface_ = r.create_target(static_cast<int>(size.x), static_cast<int>(size.y));
  surface_size_ = size;
  if (surface_ == 0)
    log(LogLevel::warning, "frame surface could not be made; drawing straight to the window");
}

void Engine::draw() {
  Renderer& r = platform_.renderer;
  r.begin_frame();
  ensure_surface();
  const Vec2 window = r.window_size();
  const Vec2 offset = display_offset();

  // Bottom of the stack first, so that what touch dispatch treats as on top ends on top.
  const std::vector<Object*> drawn = scene_->drawing_order();

  // Where the renderer can, the scene is drawn on the window itself and the frame surface holds
  // its picture only when the pause, a transition or a screenshot asks for it. A transition
  // composes the window itself, so then the scene goes into the surface.
  direct_ = surface_ != 0 && auto_present_ && r.draws_scene_on_window();
  // Without a surface there is no last frame to keep up, so the scene is drawn even while a batch
  // is open.
  const bool draw_scene = !pictures_.batch_open() || surface_ == 0;
  if (direct_) {
    r.set_target(0);
    r.set_camera({{0, 0, window.x, window.y}, {0, 0, window.x, window.y}});
    r.clear(k_black);
    const Rect shown{offset.x, offset.y, surface_size_.x, surface_size_.y};
    if (draw_scene) {
      r.begin_scene(surface_, shown);
      r.set_camera({view_.area, shown});
      // The window has just been cleared to black, so another colour is laid as a quad over the
      // view area alone, and the bars around the display stay black.
      if (clear_color_ != k_black) {
        Quad q;
        q.source = {0, 0, view_.area.w, view_.area.h};
        q.position = {view_.area.x, view_.area.y};
        q.tint = clear_color_;
        q.debug_name = "<clear>";
        r.draw_quad(q);
      }
      for (Object* o : drawn)
        if (o->alive()) o->on_draw();
      scene_->flush();
      r.end_scene();
    } else {
      // While the screen's pictures are still decoding, the last frame drawn stays up.
      r.set_camera({{0, 0, window.x, window.y}, {0, 0, window.x, window.y}});
      present_surface(offset);
    }
    r.set_target(0);
    r.set_camera({{0, 0, window.x, window.y}, {0, 0, window.x, window.y}});
  } else {
    if (surface_ != 0) {
      r.set_target(surface_);
      r.set_camera({view_.area, {0, 0, surface_size_.x, surface_size_.y}});
    } else {
      r.set_target(0);
      r.set_camera({view_.area, {offset.x, offset.y, view_.display.x, view_.display.y}});
    }
    // While the screen's pictures are still decoding the frame surface keeps the last frame
    // drawn (there is nothing to draw yet); the window still shows it, with the overlays.
    if (draw_scene) {
      r.clear(clear_color_);
      for (Object* o : drawn)
        if (o->alive()) o->on_draw();
      scene_->flush();
    }
    r.set_target(0);
    r.set_camera({{0, 0, window.x, window.y}, {0, 0, window.x, window.y}});
    if (surface_ != 0) {
      r.clear(k_black);
      if (auto_present_) present_surface(offset);
    }
  }
  // Both branches leave the window as target with a one-to-one camera, so overlays are drawn in
  // window pixels, even in frames that keep the old scene.
  for (Object* o : drawn)
    if (o->alive()) o->on_draw_overlay();
  scene_->flush();
  r.end_frame();
}

void Engine::present_surface(Vec2 offset) {
  Renderer& r = platform_.renderer;
  Quad q;
  q.texture = r.target_texture(surface_);
  q.source = {0, 0, surface_size_.x, surface_size_.y};
  q.position = offset;
  q.debug_name = "<frame>";
  r.draw_quad(q);
}

// Sets the target and camera that the scene is drawn with, following the choice draw() last left
// in direct_.
void Engine::target_scene() {
  Renderer& r = platform_.renderer;
  if (!direct_ && surface_ != 0 && r.target_exists(surface_)) {
    const Vec2 size = r.texture_size(r.target_texture(surface_));
    r.set_target(surface_);
    r.set_camera({view_.area, {0, 0, size.x, size.y}});
  } else {
    const Vec2 offset = display_offset();
    // Direct drawing uses the rounded surface size, so the same size is needed here to match it:
    // 800 for a display of 800.4.
    const Vec2 size = direct_ ? surface_size_ : view_.display;
    r.set_target(0);
    r.set_camera({view_.area, {offset.x, offset.y, size.x, size.y}});
  }
}

void Engine::run_frame() {
  // Counted first, so timers are compared with the frame now starting.
  ++frame_;
  pictures_.next_frame();
  input_ = platform_.input.poll();
  deliver_messages();

  std::vector<Object*> objects = scene_->live_objects();
  for (Object* o : objects)
    if (o->alive()) o->on_input(input_);
  scene_->flush();

  objects = scene_->live_objects();
  run_timers(objects);
  scene_->flush();

  objects = scene_->live_objects();
  for (Object* o : objects)
    if (o->alive()) o->on_step();
  scene_->flush();

  objects = scene_->live_objects();
  for (Object* o : objects)
    if (o->alive()) o->on_end_step();
  scene_->flush();

  advance_animations(scene_->live_objects());
  scene_->flush();

  draw();
  platform_.audio.advance(k_frame_seconds);
  // Done last, so that the handlers and the drawing of this frame all work on the same screen.
  scene_->apply_screen_change();
}

}  // namespace wk
