// A star that a finger can drag; it is touched only on its points, not in the corners of its box.
#pragma once

#include "game/frame/touch_object.h"

namespace wk::game::engine_test {

class test_star : public touch_object {
 public:
  void on_create() override;
  void on_press() override;
  void on_step() override;
  void on_release() override;
  // The back key spins the star once round.
  void on_back_key() override;

 private:
  Vec2 grab_;
  float spin_left_ = 0;
};

}  // namespace wk::game::engine_test
