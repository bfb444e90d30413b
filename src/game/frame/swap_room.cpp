/*
 * Carries the picture from one screen to the next. start_transition copies the last frame and
 * takes over presenting; on the transition screen a timer then requests the target, and
 * on_draw_overlay holds the old picture until the new one is ready, then advances pos to 1. The
 * object outlives both screens, and its destruction hands presenting back to the engine.
 */
#include "game/frame/swap_room.h"

#include <cmath>
#include <numbers>

#include "game/frame/navigation.h"
#include "game/frame/navigation_table.h"
#include "game/frame/screens.h"
#include "game/game.h"

namespace wk::game {

namespace {
// Adding 0.1 ten times lands a hair below 1.
constexpr float k_done = 1.0f - 1e-4f;

// Starts and ends with zero slope, so the slide has no jerk: 0.25 gives 0.0625 * 2.5 = 0.156, and
// 0.5 gives 0.5.
float ease(float t) {
  return t * t * (3 - 2 * t);
}
}  // namespace

float swap_room::speed() const {
  return type == transition_slide ? slide_speed : fade_speed;
}

void swap_room::start_transition() {
  Engine& e = engine();
  Renderer& r = e.platform().renderer;
  pos = 0;
  capture_offset = e.display_offset();
  capture_display = e.view().display;
  if (e.frame_surface() != 0 && r.target_exists(e.frame_surface())) {
    // The last frame drawn, copied on the GPU over white, so transparent corners do not show the
    // window behind.
    const TextureId frame = r.target_texture(e.frame_surface());
    const Vec2 size = r.texture_size(frame);
    capture = r.create_target(static_cast<int>(size.x), static_cast<int>(size.y));
    if (capture != 0) {
      r.set_target(capture);
      r.set_camera({{0, 0, size.x, size.y}, {0, 0, size.x, size.y}});
      r.clear(k_white);
      Quad q;
      q.texture = frame;
      q.source = {0, 0, size.x, size.y};
      q.debug_name = "<screen capture>";
      r.draw_quad(q);
      // Later drawing would otherwise still go into the capture.
      e.target_scene();
    }
  }
  // Done even when no capture was made; on_destroy undoes it in either case.
  e.set_auto_present(false);
}

void swap_room::on_screen_start() {
  // A lasting object also hears the target screen start, and draw_swap is already true by then, so
  // pictures are released and the timer set just once.
  if (draw_swap || scene().current_screen() != screen_swap) return;
  if (clear) game().sprites.FreeRes();
  set_timer(k_timer_go, 1);
}

void swap_room::on_timer(int timer) {
  if (timer != k_timer_go) return;
  draw_swap = true;
  ScreenChange how;
  how.decode_in_background = true;
  scene().request_screen(target, std::move(how));
}

void swap_room::on_draw_overlay() {
  Engine& e = engine();
  Renderer& r = e.platform().renderer;
  const Vec2 offset = e.display_offset();
  const Vec2 display = e.view().display;
  const TextureId frame = r.target_texture(e.frame_surface());
  const Vec2 frame_size = r.texture_size(frame);

  auto quad_for = [&](TextureId texture, Vec2 texture_size, Vec2 at, float opacity,
                      Vec2 shown = {}) {
    if (shown.x <= 0 || shown.y <= 0) shown = display;
    Quad q;
    q.texture = texture;
    q.source = {0, 0, texture_size.x, texture_size.y};
    q.position = at;
    q.scale = {texture_size.x > 0 ? shown.x / texture_size.x : 1,
               texture_size.y > 0 ? shown.y / texture_size.y : 1};
    q.opacity = opacity;
    q.depth = depth;
    return q;
  };
  const bool have_capture = capture != 0 && r.target_exists(capture);
  const TextureId old_frame = have_capture ? r.target_texture(capture) : 0;
  const Vec2 capture_size = have_capture ? r.texture_size(old_frame) : Vec2{};
  // The new screen shows once it is there with its pictures; until then the old picture holds.
  const bool new_ready =
      draw_swap && scene().current_screen() != screen_swap && !e.pictures().batch_open();

  if (type == transition_slide) {
    r.clear(k_black);
    const float e_pos = ease(std::min(pos, 1.0f));
    // The blur is zero at both ends and strongest halfway, so each picture is sharp when it stands
    // still.
    const float blur = slide_blur_strength * std::sin(std::numbers::pi_v<float> * e_pos);
    if (have_capture) {
      Quad q = quad_for(old_frame, capture_size, {offset.x - e_pos * display.x, offset.y}, 1);
      q.effect = Effect::blur_horizontal;
      q.strength = blur;
      q.debug_name = "<transition old>";
      r.draw_quad(q);
    }
    if (frame != 0 && new_ready) {
      // One display width behind the old picture, so their edges meet: with a width of 1000 and
      // e_pos 0.25, the old one is at -250 and the new one at 750.
      Quad q = quad_for(frame, frame_size, {offset.x + display.x - e_pos * display.x, offset.y}, 1);
      q.effect = Effect::blur_horizontal;
      q.strength = blur;
      q.debug_name = "<transition new>";
      r.draw_quad(q);
    }
  } else {
    if (have_capture) {
      Quad q = quad_for(old_frame, capture_size, capture_offset, 1, capture_display);
      q.debug_name = "<transition old>";
      r.draw_quad(q);
    }
    if (frame != 0 && (new_ready || !have_capture)) {
      // Only the new picture changes opacity; the old one stays opaque beneath it, so the
      // background never shines through. Without a capture the frame is drawn at full opacity at
      // once.
      Quad q = quad_for(frame, frame_size, offset, have_capture ? pos : 1);
      q.debug_name = "<transition new>";
      r.draw_quad(q);
    }
  }

  // pos moves after drawing and only once the new screen is ready, so slow loading does not use up
  // the transition.
  if (new_ready) {
    pos = std::min(1.0f, pos + speed());
    if (pos >= k_done) finish_transition();
  }
}

void swap_room::finish_transition() {
  pos = 1;
  // Taken out before destroy(), so the follow-up change relies on a local copy and starts after
  // this transition has ended itself.
  std::optional<Queued> next = std::move(queued);
  destroy();
  if (next) go_to_screen(game(), next->target, next->mode, next->clear);
}

void swap_room::on_destroy() {
  if (capture != 0) engine().platform().renderer.destroy_target(capture);
  capture = 0;
  engine().set_auto_present(true);
}

}  // namespace wk::game
