#include "game/frame/btn_pause.h"

#include "game/frame/pause.h"
#include "game/frame/pause_table.h"
#include "game/game.h"

namespace wk::game {

void btnPause::on_create() {
  btn::on_create();
  picture = game().sprites.loadSprite(pause_button_picture.path, pause_button_cache_name).picture;
  mt_prec = true;  // round: only its face answers, not the corners of its box
  track_back_key = true;
}

void btnPause::on_click() {
  open_pause(game());
}

void btnPause::on_back_key() {
  // One button at a time: a press still playing (this one's included) keeps its turn.
  if (btn::any_pressing(scene())) return;
  open_pause(game());
}

}  // namespace wk::game
