// Keeps the view fitted when the desktop window is resized in the middle of a screen (screens fit
// it on entry; without this a resized window would show a stretched or cut picture until the
// next screen). Buttons anchored to a corner of the visible area follow their corner.
#pragma once

#include "game/game_object.h"

namespace wk::game {

class window_watch : public GameObject {
 public:
  window_watch() { lasting = true; }
  void on_screen_start() override;
  void on_step() override;

 private:
  Vec2 last_;
};

}  // namespace wk::game
