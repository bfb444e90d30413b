// The parents' area's button that empties the child's shelf in the hall, after a dialog asks
// whether every kept toy should really go.
#pragma once

#include "game/parents/parental_btn.h"

namespace wk::game {

class btnClearShelf : public parental_btn {
 public:
  void on_create() override;
  void on_click() override;
};

}  // namespace wk::game
