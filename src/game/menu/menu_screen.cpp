#include "game/menu/menu_screen.h"

#include "game/frame/navigation.h"
#include "game/frame/screen_names.h"
#include "game/game.h"
#include "game/menu/btn_parental.h"
#include "game/menu/menu_ch_control.h"
#include "game/parents/parents_table.h"

namespace wk::game {

bool create_menu(Game& game) {
  Globals& g = game.globals;
  if (g.show_age_window == Globals::AgeGate::asked) {
    // The age gate first; it comes back here directly and the menu is made anew.
    g.show_age_window = Globals::AgeGate::shown;
    change_screen_directly(game, screen_age_input);
    return false;
  }
  Scene& s = game.engine.scene();
  auto& parental = s.create<btnParental>(btn_parental_position, btn_parental_depth);
  parental.menu = s.handle_of(s.create<menu_ch_control>({-500, -500}, 0));
  return true;
}

}  // namespace wk::game
