// A ball that drifts about the visible area, turning, pulsing and tinted.
#pragma once

#include "game/game_object.h"

namespace wk::game::engine_test {

class test_ball : public GameObject {
 public:
  void on_create() override;
  void on_step() override;

 private:
  Vec2 speed_;
  float spin_ = 0;
  float phase_ = 0;
};

}  // namespace wk::game::engine_test
