// A tuft of wool at the bag: dragged onto the toy it fills it a little more; dropped short it
// flies back behind the bag.
#pragma once

#include "game/frame/drag.h"

namespace wk::game {

class g8_stuf_wool : public drag {
 public:
  void on_create() override;
  void on_press() override;
  void on_release() override;
  void on_arrive() override;

  Vec2 home;    // where it was created
  Vec2 target;  // the toy centre
  bool returning = false;
};

}  // namespace wk::game
