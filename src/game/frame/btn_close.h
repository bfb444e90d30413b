// The close button of modal windows (the dialogs, the arithmetic gate): pinned to the visible
// area, it runs a numbered operation of the window that owns it.
#pragma once

#include "game/frame/btn.h"

namespace wk::game {

class btn_close : public btn {
 public:
  void on_create() override;
  void on_end_step() override;
  void on_click() override;

  Handle<Object> obj;  // the object to notify
  int ev = -1;         // the number of the custom operation to run on it
};

}  // namespace wk::game
