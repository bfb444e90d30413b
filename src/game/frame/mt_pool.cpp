#include "game/frame/mt_pool.h"

#include <algorithm>

#include "game/frame/btn_pause.h"
#include "runtime/engine.h"

namespace wk::game {

bool mtPool::mt_freeze() const {
  for (const Handle<GameObject>& h : freeze_holders_) {
    const GameObject* holder = h.get();
    if (holder != nullptr && scene().in_play(*holder)) return true;
  }
  return false;
}

void mtPool::hold_freeze(GameObject& holder) {
  // Holders that are gone are forgotten here, so the list stays as short as the holders alive.
  std::erase_if(freeze_holders_, [](const Handle<GameObject>& h) { return !h; });
  if (!holds_freeze(holder)) freeze_holders_.push_back(scene().handle_of(holder));
}

void mtPool::release_freeze(const GameObject& holder) {
  std::erase_if(freeze_holders_,
                [&holder](const Handle<GameObject>& h) { return !h || h.id() == holder.id(); });
}

bool mtPool::holds_freeze(const GameObject& holder) const {
  return std::any_of(freeze_holders_.begin(), freeze_holders_.end(),
                     [&holder](const Handle<GameObject>& h) { return h && h.id() == holder.id(); });
}

void mtPool::on_input(const InputFrame& input) {
  if (mt_freeze()) return;  // back presses of a frozen frame are dropped with the touches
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

touch_object* mtPool::touch_target_at(Vec2 point) const {
  return topmost_at(scene().all<touch_object>(), point);
}

touch_object* mtPool::topmost_at(const std::vector<touch_object*>& objects, Vec2 point) {
  touch_object* top = nullptr;
  for (touch_object* o : objects) {
    if (!o->alive() || !o->mt_enable || !o->touch_test(point)) continue;
    if (top == nullptr || Scene::drawn_over(*o, *top)) top = o;
  }
  return top;
}

void mtPool::dispatch(const InputFrame& input) {
  std::array<Vec2, k_finger_count> at{};
  for (int k = 0; k < k_finger_count; ++k)
    at[k] = engine().window_to_view(input.fingers[k].position);

  const std::vector<touch_object*> objects = scene().all<touch_object>();
  for (touch_object* o : objects) {
    // Notifications may remove or switch off objects (this one or others): check before each.
    auto usable = [&] { return o->alive() && o->mt_enable; };
    if (!usable()) continue;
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
      if (o->mt_devId_p != k) continue;
      const bool on = o->touch_test(at[k]);
      o->mt_mouse_xprev = o->mt_mouse_x, o->mt_mouse_yprev = o->mt_mouse_y;
      o->mt_mouse_x = at[k].x, o->mt_mouse_y = at[k].y;
      o->mt_over = on;
      if (input.fingers[k].released) {
        if (on) o->on_release_over();
        if (usable()) o->on_release();
        if (o->alive()) {
          o->mt_over = false;
          if (o->mt_devId_p == k) o->mt_devId_p = -1;
        }
      }
    }
  }

  // Of the fingers that went down, the one landing on the object highest in the stack presses
  // it: what the child sees under the finger is what answers.
  touch_object* pressed = nullptr;
  int k = -1;
  for (int f = 0; f < k_finger_count; ++f) {
    if (!input.fingers[f].pressed) continue;
    touch_object* top = topmost_at(objects, at[f]);
    if (top != nullptr && (pressed == nullptr || Scene::drawn_over(*top, *pressed)))
      pressed = top, k = f;
  }
  if (pressed == nullptr) return;
  const Handle<touch_object> candidate = scene().handle_of(*pressed);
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
