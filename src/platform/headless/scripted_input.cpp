/*
 * Turns queued touch and key events into one InputFrame per poll(). Scripted events go through
 * apply() first, then the immediate ones. apply() updates held_, which lasts from frame to frame,
 * and marks presses and releases in next_, which starts afresh each time.
 */
#include "platform/headless/scripted_input.h"

#include <algorithm>

namespace wk {

void ScriptedInput::load(const TouchScript& script) {
  std::vector<TouchEvent> events = script.events;
  // A stable sort keeps events of the same frame in script order, so a press listed before its
  // release stays before it.
  std::stable_sort(events.begin(), events.end(),
                   [](const TouchEvent& a, const TouchEvent& b) { return a.frame < b.frame; });
  script_.assign(events.begin(), events.end());
}

void ScriptedInput::press(int finger, Vec2 p) {
  immediate_.push_back({0, TouchEvent::Kind::press, finger, p, Key::back});
}
void ScriptedInput::move(int finger, Vec2 p) {
  immediate_.push_back({0, TouchEvent::Kind::move, finger, p, Key::back});
}
void ScriptedInput::release(int finger, Vec2 p) {
  immediate_.push_back({0, TouchEvent::Kind::release, finger, p, Key::back});
}
void ScriptedInput::key(Key k) {
  immediate_.push_back({0, TouchEvent::Kind::key, 0, {}, k});
}

void ScriptedInput::apply(const TouchEvent& e) {
  if (e.kind == TouchEvent::Kind::key) {
    next_.keys.push_back(e.key);
    return;
  }
  if (e.finger < 0 || e.finger >= k_finger_count) return;
  FingerState& f = held_[e.finger];
  FingerState& out = next_.fingers[e.finger];
  switch (e.kind) {
    case TouchEvent::Kind::press:
      // Only a finger that was up counts as newly pressed. A press and release within one poll set
      // both pressed and released, while down ends up false.
      if (!f.down) out.pressed = true;
      f.down = true;
      break;
    case TouchEvent::Kind::move:
      break;
    case TouchEvent::Kind::release:
      if (f.down) out.released = true;
      f.down = false;
      break;
    case TouchEvent::Kind::key:
      break;
  }
  f.position = e.position;
}

InputFrame ScriptedInput::poll() {
  ++frame_;
  next_ = InputFrame{};
  // Events whose frame has already passed are taken too, as when a script is loaded after polling
  // began.
  while (!script_.empty() && script_.front().frame <= frame_) {
    apply(script_.front());
    script_.pop_front();
  }
  while (!immediate_.empty()) {
    apply(immediate_.front());
    immediate_.pop_front();
  }
  next_.focus_lost = focus_lost_;
  next_.focus_gained = focus_gained_;
  focus_lost_ = false;
  focus_gained_ = false;
  for (int i = 0; i < k_finger_count; ++i) {
    next_.fingers[i].down = held_[i].down;
    next_.fingers[i].position = held_[i].position;
  }
  return next_;
}

}  // namespace wk
