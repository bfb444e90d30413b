// The picture of a dialog, drawn as it is; taps on it are absorbed.
#pragma once

#include "game/frame/touch_object.h"

namespace wk::game {

class dlg_pic : public touch_object {
 public:
  void on_create() override;
  void on_end_step() override;
};

}  // namespace wk::game
