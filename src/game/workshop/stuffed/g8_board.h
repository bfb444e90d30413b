// The cutting board under the fabric on the pattern stage: a prop without behaviour.
#pragma once

#include "game/game_object.h"

namespace wk::game {

class g8_board : public GameObject {
 public:
  void on_create() override;
};

}  // namespace wk::game
