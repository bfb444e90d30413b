// A door of the hall. The door itself is painted in the background; this object is its touch
// area, a picture of its own released with the screen's other pictures. While the workshops'
// pictures are still coming down (a tablet's browser on a slow connection), a ring of lights
// round the door's window fills as they arrive, and a door tapped meanwhile leads on once they
// are all there; when the download fails, a tap says "no connection" and fetches them again.
#pragma once

#include <string>

#include "game/frame/touch_object.h"

namespace wk::game {

class menu_ch_door : public touch_object {
 public:
  explicit menu_ch_door(std::string next) : next_r(std::move(next)) {}
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_press() override;

  std::string next_r;
  bool enter = false;
  // Tapped before the workshop's pictures were all there: leads on once they are.
  bool waiting = false;

 private:
  void go_in();
  PictureRef light_;  // one light of the ring
  int steps_ = 0;
};

}  // namespace wk::game
