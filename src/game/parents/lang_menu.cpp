#include "game/parents/lang_menu.h"

#include "game/frame/navigation.h"
#include "game/frame/screen_names.h"
#include "game/game.h"
#include "game/language/lang_screen_table.h"
#include "game/parents/parents_table.h"

namespace wk::game {

void lang_menu::on_create() {
  parental_btn::on_create();
  show_picture(lang_menu_picture.path, lang_menu_picture.cache_name);
  spr = game()
            .sprites.loadSprite(lang_label_path(globals().current_mod), lang_menu_cache_name)
            .picture;
  label_gap = lang_label_gap;
  label_scale_less = lang_label_scale_less;
}

void lang_menu::on_click() {
  go_to_screen(game(), screen_language, Transition::fade, Pictures::release);
}

}  // namespace wk::game
