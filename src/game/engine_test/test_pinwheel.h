// The skeleton on the engine test screen: spins, and pops once when tapped.
#pragma once

#include "game/frame/touch_object.h"

namespace wk::game::engine_test {

class test_pinwheel : public touch_object {
 public:
  void on_create() override;
  void on_release_over() override;
  void on_animation_end(std::string_view track) override;

  int pops = 0;
};

}  // namespace wk::game::engine_test
