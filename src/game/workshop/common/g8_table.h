// The work table: a prop the toys stand on, without behaviour.
#pragma once

#include <string_view>

#include "game/game_object.h"

namespace wk::game {

class g8_table : public GameObject {
 public:
  void on_create() override;  // shows the default picture
  void set_picture(std::string_view path);
};

}  // namespace wk::game
