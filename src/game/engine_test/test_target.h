// A touch target: squashes while pressed, counts completed taps, plays the tap sound.
#pragma once

#include "game/frame/touch_object.h"

namespace wk::game::engine_test {

class test_target : public touch_object {
 public:
  explicit test_target(Color color) : color_(color) {}
  void on_create() override;
  void on_press() override;
  void on_release_over() override;
  void on_release() override;

  int taps = 0;

 private:
  Color color_;
};

}  // namespace wk::game::engine_test
