// An answer button of the arithmetic gate: a small button with a digit on it that gives its
// digit to the gate when its press has played.
#pragma once

#include <string>

#include "game/frame/btn.h"

namespace wk::game {

class captcha;

class capBtn : public btn {
 public:
  capBtn(Handle<captcha> gate, int value) : num(value), gate_(std::move(gate)) {}

  void on_create() override;
  void on_end_step() override;
  void on_draw() override;
  void on_click() override;

  int num;          // its value
  std::string ind;  // the same value as text, its label

 private:
  Handle<captcha> gate_;
  float label_fit_ = 1;  // the label's scale that fits it into the button
};

}  // namespace wk::game
