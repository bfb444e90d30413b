// The age gate's confirm button: the common button's press without its tap sound; at the end of
// the press the window confirms the chosen year or, without one, opens the wheel.
#pragma once

#include "game/frame/btn.h"
#include "runtime/handle.h"

namespace wk::game {

class age_input_window;

class age_input_confirm : public btn {
 public:
  explicit age_input_confirm(Handle<age_input_window> window) : window_(window) {}
  void on_create() override;
  void on_click() override;
  std::optional<Rect> touch_box() const override;

 private:
  Handle<age_input_window> window_;
  PictureRef solid_;
};

}  // namespace wk::game
