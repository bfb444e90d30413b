// A door of the hall. The door itself is painted in the background; this object is its touch
// area, a picture of its own released with the screen's other pictures.
#pragma once

#include <string>

#include "game/frame/touch_object.h"

namespace wk::game {

class menu_ch_door : public touch_object {
 public:
  explicit menu_ch_door(std::string next) : next_r(std::move(next)) {}
  void on_create() override;
  void on_draw() override {}
  void on_press() override;

  std::string next_r;
  bool enter = false;
};

}  // namespace wk::game
