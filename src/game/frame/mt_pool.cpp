#include "game/frame/mt_pool.h"

#include <limits>

#include "game/frame/btn_pause.h"
#include "runtime/engine.h"

namespace wk::game {

void mtPool::on_input(const InputFrame& input) {
  if (mt_freeze) return;  // back presses of a frozen frame are dropped with the touches
  route_back_key(input);
  deliver_back_key();
  dispatch(input);
}

GameObject* mtPool::back_key_taker() {
  GameObject* chosen = nullptr;
  for (GameObject* o : scene().all<GameObject>()) {
    if (!o->track_back_key.value_or(false) || o->depth >= k_back_key_depth_limit) continue;
    if (chosen == nullptr || o->depth < chosen->depth) chosen = o;
  }
  return chosen;
}

void mtPool::route_back_key(const InputFrame& input) {
  for (Key key : input.keys) {
    if (key != Key::back) continue;
    if (back_key_pending_) continue;  // pressed again before the last one was delivered: lost
    GameObject* chosen = back_key_taker();
    back_key_target_ = chosen ? scene().handle_of(*chosen) : Handle<GameObject>();
    back_key_pending_ = true;
    back_key_due_ = engine().frame() + 1;
  }
  // A stage whose window is left (another window in front, the window minimised) pauses as the
  // back key pauses it: only where the back key would reach the stage's pause button, so a
  // dialog, the pause screen or the menu stay as they are.
  if (input.focus_lost && !back_key_pending_) {
    if (auto* button = dynamic_cast<btnPause*>(back_key_taker())) {
      back_key_target_ = scene().handle_of(static_cast<GameObject&>(*button));
      back_key_pending_ = true;
      back_key_due_ = engine().frame() + 1;
    }
  }
}

void mtPool::deliver_back_key() {
  if (!back_key_pending_ || engine().frame() < back_key_due_) return;
  back_key_pending_ = false;
  Handle<GameObject> target = back_key_target_;
  back_key_target_.reset();
  if (GameObject* o = target.get()) o->on_back_key();
}

void mtPool::dispatch(const InputFrame& input) {
  std::array<Vec2, k_finger_count> at{};
  for (int k = 0; k < k_finger_count; ++k)
    at[k] = engine().window_to_view(input.fingers[k].position);

  Handle<touch_object> candidate;
  int candidate_finger = -1;
  float candidate_depth = std::numeric_limits<float>::infinity();

  for (touch_object* o : scene().all<touch_object>()) {
    // Notifications may remove or switch off objects (this one or others): check before each.
    auto usable = [&] { return o->alive() && o->mt_enable; };
    if (!usable()) continue;
    const Handle<touch_object> self = scene().handle_of(*o);
    if (o->mt_global) {
      for (int k = 0; k < k_finger_count && usable(); ++k) {
        if (!input.fingers[k].pressed) continue;
        o->mt_globalDevId = k;
        o->mt_mouse_x = at[k].x, o->mt_mouse_y = at[k].y;
        o->on_global_press();
      }
      for (int k = 0; k < k_finger_count && usable(); ++k) {
        if (!input.fingers[k].released) continue;
        o->mt_mouse_x = at[k].x, o->mt_mouse_y = at[k].y;
        o->on_release();
      }
      if (!usable()) continue;
      const int g = o->mt_globalDevId;
      if (g >= 0 && g < k_finger_count) o->mt_mouse_x = at[g].x, o->mt_mouse_y = at[g].y;
    }
    for (int k = 0; k < k_finger_count && usable(); ++k) {
      const bool on = o->touch_test(at[k]);
      if (o->mt_devId_p == k) {
        o->mt_mouse_xprev = o->mt_mouse_x, o->mt_mouse_yprev = o->mt_mouse_y;
        o->mt_mouse_x = at[k].x, o->mt_mouse_y = at[k].y;
        o->mt_over = on;
      }
      if (input.fingers[k].pressed && on && o->depth < candidate_depth) {
        candidate = self;
        candidate_finger = k;
        candidate_depth = o->depth;
      }
      if (input.fingers[k].released && o->mt_devId_p == k) {
        if (on) o->on_release_over();
        if (usable()) o->on_release();
        if (o->alive()) {
          o->mt_over = false;
          if (o->mt_devId_p == k) o->mt_devId_p = -1;
        }
      }
    }
  }

  touch_object* pressed = candidate.get();
  if (pressed == nullptr || !pressed->mt_enable) return;
  const int k = candidate_finger;
  pressed->mt_devId_p = k;
  pressed->mt_mouse_x = pressed->mt_mouse_xprev = at[k].x;
  pressed->mt_mouse_y = pressed->mt_mouse_yprev = at[k].y;
  pressed->mt_over = true;
  pressed->on_press();
  // A finger that went down and up within one frame is a whole tap: finish it now rather than
  // leave the object held by a finger that is already gone.
  if (input.fingers[k].released && candidate.get() && pressed->mt_enable &&
      pressed->mt_devId_p == k) {
    if (pressed->touch_test(at[k])) pressed->on_release_over();
    if (candidate.get() && pressed->mt_enable) pressed->on_release();
    if (candidate.get()) {
      pressed->mt_over = false;
      if (pressed->mt_devId_p == k) pressed->mt_devId_p = -1;
    }
  }
}

}  // namespace wk::game
