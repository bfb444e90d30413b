// Input from a script (the bot's --touches file) and from tests, frame by frame.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/input.h"
#include "platform/touch_script.h"

namespace wk {

class ScriptedInput final : public Input {
 public:
  // Events of a script are due on their frame; poll() is called once a frame, the first call
  // being frame 1.
  void load(const TouchScript& script);
  // Immediate events for the next poll (tests drive touches this way).
  void press(int finger, Vec2 window_pixel);
  void move(int finger, Vec2 window_pixel);
  void release(int finger, Vec2 window_pixel);
  void key(Key key);
  // The window loses focus in the next frame.
  void lose_focus() { focus_lost_ = true; }
  // The window has the focus again in the next frame.
  void gain_focus() { focus_gained_ = true; }

  InputFrame poll() override;
  std::int64_t frame() const { return frame_; }
  bool script_done() const { return script_.empty(); }

 private:
  void apply(const TouchEvent& e);
  std::deque<TouchEvent> script_;
  std::deque<TouchEvent> immediate_;
  InputFrame next_;
  std::array<FingerState, k_finger_count> held_{};
  std::int64_t frame_ = 0;
  bool focus_lost_ = false;
  bool focus_gained_ = false;
};

}  // namespace wk
