// The parents' area's language button: shows the current language's name and leads to the
// language screen.
#pragma once

#include "game/parents/parental_btn.h"

namespace wk::game {

class lang_menu : public parental_btn {
 public:
  void on_create() override;
  void on_click() override;
};

}  // namespace wk::game
