// The update prompt: on entering the menu, the store's flexible update prompt is asked for, but
// not more than twice in a row and not within two days of the last dismissal. The store's word
// that this is the latest version starts the count again. Kept in "upd.map".
#pragma once

#include <cstdint>

#include "game/game_object.h"

namespace wk::game {

class upd : public GameObject {
 public:
  static constexpr int k_timer_ask = 0;

  void on_create() override;
  void on_screen_start() override;
  void on_screen_end() override;
  void on_timer(int timer) override;
  void on_async(const AsyncMessage& message) override;

  int flexible_start = 0;
  int immediate_start = 0;
  std::int64_t last_showFlex = 0;  // seconds since 1970, UTC

 private:
  void load();
  void save();
};

}  // namespace wk::game
