/*
 * Presents one fabric roll as a button that cannot be touched until it has faded in. A press
 * disables the other rolls and reports to the stage; the click enables the rolls again and offers
 * this one as the choice. Without a stage handle only the button behaviour is left.
 */
#include "game/workshop/stuffed/g8_stuf_cloth_scroll.h"

#include <algorithm>

#include "game/game.h"
#include "game/workshop/common/colour_helpers.h"
#include "game/workshop/stuffed/fabric_table.h"
#include "game/workshop/stuffed/g8_stuf_1_control.h"

namespace wk::game {

void g8_stuf_cloth_scroll::on_create() {
  btn::on_create();
  btn_auto_align = false;  // part of the play area, not of the interface
  opacity = 0;
  mt_enable = false;
}

void g8_stuf_cloth_scroll::show(int slot_number, std::string_view name) {
  slot = slot_number;
  colour_name = std::string(name);
  colour = g8_get_str_col(name);
  picture = game().sprites.loadSprite(cloth_roll_picture, cloth_roll_cache_name).picture;
  tint = colour.color();
}

void g8_stuf_cloth_scroll::on_step() {
  if (fading_in) {
    opacity = std::min(1.0f, opacity + roll_fade_step);
    if (opacity >= 1) {
      fading_in = false;
      mt_enable = true;
    }
  }
  btn::on_step();
}

void g8_stuf_cloth_scroll::on_press() {
  // A second press while the first is still pulsing is dropped, so the stage hears of it once.
  if (!mt_enable || pressing()) return;
  btn::on_press();
  g8_stuf_1_control* stage = control.get();
  if (!stage) return;
  for (auto* other : stage->rolls())
    if (other != this) other->mt_enable = false;
  stage->roll_pressed();
}

void g8_stuf_cloth_scroll::on_click() {
  g8_stuf_1_control* stage = control.get();
  if (!stage) return;
  // Rolls still fading in are left out, since on_step enables them when they are fully visible.
  for (auto* roll : stage->rolls())
    if (!roll->fading_in) roll->mt_enable = true;
  stage->choose_fabric(*this);
}

}  // namespace wk::game
