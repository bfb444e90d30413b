// The analytics controller: lives for the whole run, reports the session every ten seconds, and
// the way into and out of every screen and workshop as the child moves through the game.
#pragma once

#include <string>

#include "game/game_object.h"
#include "platform/ini.h"

namespace wk::game {

class metric_control : public GameObject {
 public:
  static constexpr int k_timer_tick = 0;    // every ten seconds
  static constexpr int k_timer_minute = 1;  // every minute

  void on_create() override;
  void on_timer(int timer) override;
  void on_screen_start() override;
  void on_screen_end() override;

  int room_timer = 0;  // ten-second ticks on the current screen since it was entered

 private:
  void tick();
  // Where the child is, for the ten-second report.
  void send_where();
  IniFile metric_;  // the counters as last read or written
};

}  // namespace wk::game
