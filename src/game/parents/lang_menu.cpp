#include "game/parents/lang_menu.h"

#include "game/frame/navigation.h"
#include "game/frame/screens.h"
#include "game/game.h"
#include "game/language/interface_texts.h"
#include "game/parents/parents_table.h"

namespace wk::game {

void lang_menu::on_create() {
  parental_btn::on_create();
  show_picture(lang_menu_picture.path, lang_menu_picture.cache_name);
  // The language's own name, written like the other labels rather than its button picture from
  // the language screen, whose lettering is sized to that button.
  label_key = std::string(language_name_key);
}

void lang_menu::on_click() {
  go_to_screen(game(), screen_language, 0, true);
}

}  // namespace wk::game
