#include "game/language/rm_lang_sel.h"

#include "game/frame/settings_table.h"
#include "game/game.h"
#include "game/language/btn_loc_back.h"
#include "game/language/lang_control.h"
#include "game/language/lang_screen_table.h"

namespace wk::game {

void create_language_screen(Game& game) {
  Scene& scene = game.engine.scene();
  const Globals& g = game.globals;
  // Decided before the controller acts: when it passes on to the menu at once (English at the
  // first start), the screen it leaves never showed a way back.
  const bool way_back = g.current_mod != no_language && g.update_lang == 0;
  scene.create<lang_control>({0, 0}, 0);
  if (way_back) scene.create<btn_loc_back>(lang_back_position, k_default_depth);
}

}  // namespace wk::game
