// The background: lives for the whole run behind every screen, shows each screen's picture,
// keeps the right music going, and is the last stop of the back key (on the menu it asks to quit).
#pragma once

#include "game/game_object.h"

namespace wk::game {

class bg : public GameObject {
 public:
  bg() { lasting = true; }
  void on_screen_start() override;
  void on_timer(int timer) override;
  void on_back_key() override;

  static constexpr int k_timer_back_key = 1;
};

}  // namespace wk::game
