// The parents' area's button to the developer's other games in the system's app store. The
// first visit of the parents' area in a run is also the moment to ask for a rating.
#pragma once

#include "game/parents/parental_btn.h"

namespace wk::game {

class btnOther : public parental_btn {
 public:
  void on_create() override;
  void on_click() override;
  void on_timer(int timer) override;

  static constexpr int k_timer_rate = 1;
};

}  // namespace wk::game
