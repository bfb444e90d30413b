// The language screen's back button: back to the parents' area, or, during a download, the
// download abandoned and the buttons back. It does nothing while the current language's own pack
// is missing, so the screen cannot be left without a playable language.
#pragma once

#include "game/frame/btn.h"

namespace wk::game {

class btn_loc_back : public btn {
 public:
  void on_create() override;
  void on_click() override;
  void on_back_key() override;
};

}  // namespace wk::game
