// The screen shield under a window (the pause, the dialogs, the arithmetic gate): it covers the
// whole visible area, so nothing beneath the window can be touched, and a tap on it tells the
// window's owner.
#pragma once

#include "game/frame/touch_object.h"

namespace wk::game {

class screen_locker : public touch_object {
 public:
  void on_create() override;
  void on_end_step() override;
  void on_draw() override;
  void on_press() override;
  std::optional<Rect> touch_box() const override;

  Handle<Object> obj;  // the object to notify
  int ev = -1;         // the number of its custom operation to run on a tap

  static constexpr float k_above_all = 10;  // how far above the topmost object it starts
  static constexpr float k_dark_opacity = 0.6f;
};

// Creates a locker at the visible area's corner that runs operation `ev` of `owner` on a tap,
// lying directly beneath `owner` in the drawing order.
screen_locker& create_screen_locker(Scene& scene, Object& owner, int ev);

}  // namespace wk::game
