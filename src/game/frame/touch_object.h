// The base of everything a child can touch. The touch dispatcher (mtPool) fills the fields and
// sends the notifications; nothing else in the game reads the fingers.
#pragma once

#include "game/game_object.h"

namespace wk::game {

class touch_object : public GameObject {
 public:
  bool mt_enable = true;   // takes part in dispatch; off: neither hit nor told anything
  bool mt_global = false;  // also hears every finger anywhere on the screen
  bool mt_prec = false;    // hit test on the picture's pixels instead of its box
  int mt_devId_p = -1;     // the finger holding the object, -1 when none
  float mt_mouse_x = 0;    // the holding finger, in design units of the current view
  float mt_mouse_y = 0;
  float mt_mouse_xprev = 0;
  float mt_mouse_yprev = 0;
  bool mt_over = false;    // while held: the holding finger is over the object
  int mt_globalDevId = 0;  // global objects: the finger that went down most recently

  virtual void on_press() {}
  virtual void on_release_over() {}  // a completed tap
  virtual void on_release() {}       // after on_release_over when both apply
  virtual void on_global_press() {}

  // Whether a point in design units lies on the object (box, or pixels with mt_prec).
  virtual bool touch_test(Vec2 point) const { return hit(point, mt_prec); }
};

}  // namespace wk::game
