#include "game/menu/btn_parental.h"

#include "game/frame/fsnd.h"
#include "game/frame/navigation.h"
#include "game/frame/screen_names.h"
#include "game/frame/ui_pictures_table.h"
#include "game/game.h"
#include "game/menu/fairy_helper.h"
#include "game/menu/menu_ch_control.h"
#include "game/parents/captcha.h"
#include "game/parents/parents_table.h"
#include "platform/log.h"

namespace wk::game {

void btnParental::on_create() {
  btn::on_create();
  btn_auto_align = false;  // pinned to the visible area's corner through fix_pos
  picture =
      game().sprites.loadSprite(parental_button_picture.path, btn_parental_cache_name).picture;
  mt_prec = true;  // round: only its face answers, not the corners of its box
  fix_pos();
}

void btnParental::on_end_step() {
  fix_pos();
}

void btnParental::on_press() {
  const bool starts = !pressing();
  btn::on_press();
  // The introduction must not begin while a grown-up is at the gate.
  if (starts) {
    if (menu_ch_control* hall = menu.get()) hall->cancel_intro();
  }
}

void btnParental::on_click() {
  if (gate_open(scene())) return;  // one gate at a time
  hide_fairy_help(game());
  for (fsnd* line : scene().all<fsnd>()) line->silence();
  open_captcha(game(), *this, op_open_parents_area, op_gate_closed);
}

void btnParental::on_operation(int operation) {
  if (operation == op_open_parents_area) {
    go_to_screen(game(), screen_parental, Transition::slide, Pictures::release);
  } else if (operation == op_gate_closed) {
    if (menu_ch_control* hall = menu.get()) hall->gate_closed();
  } else {
    log(LogLevel::warning, "the parents' button has no operation ", operation);
  }
}

}  // namespace wk::game
