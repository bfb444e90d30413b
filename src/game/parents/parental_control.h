// The parents' area: the settings window with its title, the sound and music switches, the
// language and other-games buttons, the two policy links and the way back to the hall. It keeps
// no state of its own: the switches write the settings at once and the screen is built anew.
#pragma once

#include "game/game_object.h"
#include "runtime/picture.h"

namespace wk::game {

class Game;

class parental_control : public GameObject {
 public:
  void on_create() override;
  void on_draw() override;

 private:
  PictureRef window_;
  PictureRef plate_;  // the cream plate behind the page links
};

// What the parents' area screen creates on entry.
void create_parental_screen(Game& game);

}  // namespace wk::game
