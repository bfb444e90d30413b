/*
 * Handles an object's timers, removal, default drawing and touch test. Timers are kept as absolute
 * frame numbers, read against the engine's frame counter. Where an object has both a skeleton and
 * a picture, the skeleton decides its drawing and touch box.
 */
#include "runtime/object.h"

#include "runtime/engine.h"
#include "runtime/scene.h"

namespace wk {

Scene& Object::scene() const {
  return engine_->scene();
}

void Object::set_timer(int timer, int frames) {
  if (timer < 0 || timer >= k_timer_count) return;
  // Set at frame 100 for 30 frames, the timer is due at 130; without an engine there is no frame
  // to count from, so it is switched off.
  timers_[timer] = frames > 0 && engine_ ? engine_->frame() + frames : -1;
}

bool Object::timer_running(int timer) const {
  return timer >= 0 && timer < k_timer_count && timers_[timer] >= 0;
}

int Object::timer_left(int timer) const {
  if (!timer_running(timer) || !engine_) return 0;
  return static_cast<int>(timers_[timer] - engine_->frame());
}

void Object::shift_timers(std::int64_t frames) {
  for (auto& t : timers_)
    if (t >= 0) t += frames;
}

void Object::destroy() {
  if (!alive_) return;
  // Cleared before on_destroy runs, so a destroy() called from inside that event returns at once.
  alive_ = false;
  if (engine_) engine_->scene().forget(*this);
  on_destroy();
}

void Object::on_draw() {
  if (!visible) return;
  Renderer& renderer = engine_->platform().renderer;
  if (skeleton) {
    skeleton->draw(renderer, pos, scale, angle, tint, opacity, depth);
  } else if (picture) {
    draw_picture(renderer, *picture, drawn_here());
  }
}

std::optional<Rect> Object::touch_box() const {
  if (skeleton) {
    Rect b = skeleton->bounds();
    Rect r{pos.x + b.x * scale.x, pos.y + b.y * scale.y, b.w * scale.x, b.h * scale.y};
    // A negative scale gives a negative width: x 100 with width -40 becomes x 60 with width 40.
    if (r.w < 0) r.x += r.w, r.w = -r.w;  // mirrored skeletons
    if (r.h < 0) r.y += r.h, r.h = -r.h;
    return r;
  }
  if (picture && (picture->usable() || picture->fallback))
    return picture_bounds(*picture, pos, scale, angle);
  return std::nullopt;
}

bool Object::hit(Vec2 point, bool precise) const {
  if (precise && picture && !skeleton) return picture_hit(*picture, pos, scale, angle, point, true);
  auto box = touch_box();
  return box && box->contains(point);
}

}  // namespace wk
