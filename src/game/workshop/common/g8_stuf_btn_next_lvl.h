// The next-stage button of painting and of the fabric choice: fades in once the stage allows it,
// is untouchable until fully shown, and on its tap ends the stage it stands on.
#pragma once

#include "game/frame/btn.h"

namespace wk::game {

class stage_control;

class g8_stuf_btn_next_lvl : public btn {
 public:
  void on_create() override;
  void on_step() override;
  void on_press() override;
  void on_click() override;

  void fade_in() { fading = true; }

  bool fading = false;
  // The stage the button ends; empty for a button on its own.
  Handle<stage_control> stage;

  // Operations the button runs on its stage's controller: at the press (the stage makes its own
  // objects untouchable and stops its hints) and when the press animation is over (the stage
  // ends).
  static constexpr int op_next_pressed = 21;
  static constexpr int op_next_clicked = 22;

 private:
  bool clicked_ = false;
};

}  // namespace wk::game
