/*
 * Runs fix_pos at creation and again at every end step.
 */
#include "game/ui/dialogs/dlg_pic.h"

namespace wk::game {

void dlg_pic::on_create() {
  fix_pos();
}

void dlg_pic::on_end_step() {
  fix_pos();
}

}  // namespace wk::game
