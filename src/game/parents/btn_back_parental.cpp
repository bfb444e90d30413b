#include "game/parents/btn_back_parental.h"

#include "game/frame/navigation.h"
#include "game/frame/screens.h"
#include "game/game.h"
#include "game/parents/parents_table.h"

namespace wk::game {

void btnBackParental::on_create() {
  btn::on_create();
  picture = game()
                .sprites.loadSprite(parental_back_picture.path, parental_back_picture.cache_name)
                .picture;
  mt_prec = true;  // round: only its face answers, not the corners of its box
  track_back_key = true;
}

void btnBackParental::on_click() {
  go_to_screen(game(), screen_menu, 0, true);
}

void btnBackParental::on_back_key() {
  if (btn::any_pressing(scene())) return;  // a press still playing keeps its turn
  on_click();
}

}  // namespace wk::game
