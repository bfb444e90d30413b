// The age gate's privacy-policy link in the top-left corner: a tap reports it and opens the
// policy page outside the game.
#pragma once

#include "game/frame/touch_object.h"

namespace wk::game {

class age_input_link : public touch_object {
 public:
  void on_create() override;
  void on_end_step() override;
  void on_press() override;
  void on_draw() override;
  std::optional<Rect> touch_box() const override;

  PictureRef label;
};

}  // namespace wk::game
