// The engine test screen's wall and floor; greets with the test voice line when the screen opens.
#pragma once

#include "game/game_object.h"

namespace wk::game::engine_test {

class test_backdrop : public GameObject {
 public:
  explicit test_backdrop(bool greet) : greet_(greet) {}
  void on_create() override;
  void on_screen_start() override;

 private:
  bool greet_;
};

}  // namespace wk::game::engine_test
