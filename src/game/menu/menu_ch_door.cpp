#include "game/menu/menu_ch_door.h"

#include "game/frame/btn.h"
#include "game/frame/end_anim.h"
#include "game/frame/modal_window.h"
#include "game/game.h"
#include "game/menu/fairy_helper.h"
#include "game/menu/menu_table.h"

namespace wk::game {

void menu_ch_door::on_create() {
  const int w = static_cast<int>(2 * door_reach_side);
  const int h = static_cast<int>(door_reach_up + door_reach_down);
  Pixels area{w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * h * 4, 255)};
  picture = engine().pictures().from_pixels(area, "door touch area");
  if (picture) {
    picture->origin = {door_reach_side, door_reach_up};
    game().sprites.add_to_release_queue(picture);
  }
  mt_enable = false;  // live once the menu is ready
}

void menu_ch_door::on_press() {
  if (dialog_open(scene()) || gate_open(scene())) return;
  enter = true;
  for (menu_ch_door* door : scene().all<menu_ch_door>()) door->mt_enable = false;
  for (btn* b : scene().all<btn>()) b->mt_enable = false;
  game().sounds.snd("snd_button");
  hide_fairy_help(game());
  close_curtain(game(), next_r);
}

}  // namespace wk::game
