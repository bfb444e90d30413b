// The sound switch: off silences everything and turns the music off with it; on brings the music
// back as the music switch last had it while this screen was open.
#pragma once

#include "game/parents/parental_btn.h"

namespace wk::game {

class btnSound : public parental_btn {
 public:
  void on_create() override;
  void on_click() override;
  // Shows the current value of `sound`.
  void show();
};

}  // namespace wk::game
