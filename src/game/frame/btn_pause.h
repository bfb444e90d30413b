// The pause button in the top-right corner of every stage; the back key on a stage reaches it
// too and opens the pause at once.
#pragma once

#include "game/frame/btn.h"

namespace wk::game {

class btnPause : public btn {
 public:
  void on_create() override;
  void on_click() override;
  void on_back_key() override;
};

}  // namespace wk::game
