// The sewn toy on the filling screen: it shows its current fill picture in the chosen fabric.
#pragma once

#include "game/game_object.h"

namespace wk::game {

class g8_stuf_fill_toy : public GameObject {
 public:
  // Fill step 0 (empty) to 2 (full), from the pictures cached as "spr_fill_" + step.
  void show_step(int step);
  int fill_step = 0;
};

}  // namespace wk::game
