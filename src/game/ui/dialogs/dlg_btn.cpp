#include "game/ui/dialogs/dlg_btn.h"

#include "game/game.h"
#include "game/language/interface_texts.h"
#include "game/ui/dialogs/dlg.h"

namespace wk::game {

void dlg_btn::on_create() {
  btn::on_create();
  btn_auto_align = false;  // it belongs to its window, not to the screen's corners
  fix_pos();
}

void dlg_btn::on_end_step() {
  fix_pos();
}

void dlg_btn::on_draw() {
  // Texts rendered again (a language change) release the old label: take the new one.
  if (!spr || !spr->usable()) spr = interface_text_picture(game(), label);
  btn::on_draw();
}

void dlg_btn::on_click() {
  if (dlg* d = owner.get()) {
    d->run(use);
  } else {
    close_every_dialog(scene());
  }
}

}  // namespace wk::game
