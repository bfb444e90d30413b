// The front of the wool bag on the filling screen; the tufts wait behind it.
#pragma once

#include "game/game_object.h"

namespace wk::game {

class g8_stuf_wool_beg : public GameObject {
 public:
  void on_create() override;
};

}  // namespace wk::game
