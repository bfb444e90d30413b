// A button of a dialog: a common button with a text label that runs its dialog's action once its
// press has played.
#pragma once

#include <string>

#include "game/frame/btn.h"
#include "game/ui/dialogs/dialogs_table.h"

namespace wk::game {

class dlg;

class dlg_btn : public btn {
 public:
  void on_create() override;
  void on_end_step() override;
  void on_draw() override;
  void on_click() override;

  DialogAction use = DialogAction::ok;
  Handle<dlg> owner;
  std::string label;  // interface text key of the label (`spr` follows it when texts change)
};

}  // namespace wk::game
