// The music switch. Switching music on while sound is off switches sound on too.
#pragma once

#include "game/parents/parental_btn.h"

namespace wk::game {

class btnMusic : public parental_btn {
 public:
  void on_create() override;
  void on_click() override;
  // Shows the current value of `music`.
  void show();

  int save = 1;  // the music as this switch last had it, for the sound switch to restore
};

}  // namespace wk::game
