// The wheel's OK and Cancel: text buttons that take touches a few frames after they appear, so
// the tap that opened the wheel cannot close it.
#pragma once

#include "game/frame/touch_object.h"
#include "runtime/handle.h"

namespace wk::game {

class age_input_list;

class age_input_btn : public touch_object {
 public:
  enum class Kind { ok, cancel };
  age_input_btn(Handle<age_input_list> wheel, Kind kind) : kind(kind), wheel_(wheel) {}

  static constexpr int k_timer_ready = 0;

  void on_create() override;
  void on_timer(int timer) override;
  void on_press() override;
  void on_draw() override;
  std::optional<Rect> touch_box() const override;

  const Kind kind;
  PictureRef label;

 private:
  Handle<age_input_list> wheel_;
};

}  // namespace wk::game
