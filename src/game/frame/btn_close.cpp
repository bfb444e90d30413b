#include "game/frame/btn_close.h"

#include "game/frame/ui_pictures_table.h"
#include "game/game.h"

namespace wk::game {

void btn_close::on_create() {
  btn::on_create();
  btn_auto_align = false;  // it keeps its offset from the visible area's corner through fix_pos
  picture = game().sprites.loadSprite(close_button_picture.path, btn_close_cache_name).picture;
  mt_prec = true;  // round: only its face answers, not the corners of its box
  fix_pos();
}

void btn_close::on_end_step() {
  fix_pos();
}

void btn_close::on_click() {
  if (Object* o = obj.get()) o->on_operation(ev);
}

}  // namespace wk::game
