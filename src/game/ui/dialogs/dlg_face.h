// The face of a dialog window: an invisible part that absorbs taps on the window away
// from its buttons, so a finger that misses a button neither closes the dialog nor, during the
// goodbye, ends the game; only the dark layer beside the window does that.
#pragma once

#include "game/frame/touch_object.h"

namespace wk::game {

class dlg_face : public touch_object {
 public:
  void on_draw() override {}
  std::optional<Rect> touch_box() const override;

  Handle<Object> window;  // the dialog whose window it covers
};

}  // namespace wk::game
