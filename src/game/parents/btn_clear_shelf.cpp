/*
 * Gives the button its picture and label, and on a tap only opens the dialog; nothing is emptied
 * here.
 */
#include "game/parents/btn_clear_shelf.h"

#include "game/game.h"
#include "game/parents/parents_table.h"
#include "game/ui/dialogs/dialogs_table.h"

namespace wk::game {

void btnClearShelf::on_create() {
  parental_btn::on_create();
  show_picture(clear_shelf_picture.path, clear_shelf_picture.cache_name);
  label_key = "clear_shelf";
}

void btnClearShelf::on_click() {
  game().open_dialog(dlg_clear_shelf);
}

}  // namespace wk::game
