#include "game/language/btn_loc_back.h"

#include "game/game.h"
#include "game/language/lang_control.h"
#include "game/language/lang_screen_table.h"

namespace wk::game {

void btn_loc_back::on_create() {
  btn::on_create();
  picture = game().sprites.loadSprite(lang_back_picture.path, lang_back_picture.cache_name).picture;
  mt_prec = true;  // round: only its face answers, not the corners of its box
  track_back_key = true;
}

void btn_loc_back::on_click() {
  if (lang_control* c = scene().first<lang_control>()) c->back();
}

void btn_loc_back::on_back_key() {
  if (btn::any_pressing(scene())) return;  // a press still playing keeps its turn
  on_click();
}

}  // namespace wk::game
