#include "game/workshop/common/g8_stuf_btn_next_lvl.h"

#include <algorithm>

#include "game/frame/stage_control.h"
#include "game/game.h"
#include "game/menu/fairy_helper.h"
#include "game/workshop/common/workshop_common.h"
#include "game/workshop/common/workshop_table.h"

namespace wk::game {

void g8_stuf_btn_next_lvl::on_create() {
  btn::on_create();
  picture = game().sprites.loadSprite(next_button_picture, next_button_cache_name).picture;
  opacity = 0;
  mt_enable = false;
}

void g8_stuf_btn_next_lvl::on_step() {
  if (fading && opacity < 1) opacity = std::min(1.0f, opacity + next_button_fade_step);
  mt_enable = opacity >= 1 && !clicked_;
  // The press plays only while the button can be touched.
  if (mt_enable) btn::on_step();
}

void g8_stuf_btn_next_lvl::on_press() {
  if (!mt_enable || pressing()) return;
  hide_fairy_help(game());
  if (stage_control* control = stage.get()) {
    control->stop_timer(stage_hint_timer);
    control->on_operation(op_next_pressed);
  }
  btn::on_press();
}

void g8_stuf_btn_next_lvl::on_click() {
  clicked_ = true;
  mt_enable = false;
  // The stage is ending: the other buttons stay untouchable under the closing curtain.
  btn_frozen = true;
  if (stage_control* control = stage.get()) control->on_operation(op_next_clicked);
}

}  // namespace wk::game
