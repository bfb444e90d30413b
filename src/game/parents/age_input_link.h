// The age gate's privacy-policy link in the top-left corner: a tap reports it and opens the
// arithmetic gate; only the right answer opens the policy page outside the game, once.
#pragma once

#include "game/frame/touch_object.h"

namespace wk::game {

class age_input_link : public touch_object {
 public:
  void on_create() override;
  void on_end_step() override;
  void on_press() override;
  void on_operation(int operation) override;
  void on_draw() override;
  std::optional<Rect> touch_box() const override;

  PictureRef label;

 private:
  PictureRef plate_;  // the links' cream plate, drawn to the words' size

  // Run by the gate on the right answer.
  static constexpr int op_open_policy = 1;
};

}  // namespace wk::game
