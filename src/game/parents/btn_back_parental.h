// The parents' area's back button: back to the hall, at once on the back key.
#pragma once

#include "game/frame/btn.h"

namespace wk::game {

class btnBackParental : public btn {
 public:
  void on_create() override;
  void on_click() override;
  void on_back_key() override;
};

}  // namespace wk::game
