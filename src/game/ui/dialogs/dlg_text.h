// The line of text of a dialog: an interface text picture, tinted; taps on it are absorbed.
#pragma once

#include <string>

#include "game/frame/touch_object.h"
#include "game/ui/dialogs/dialogs_table.h"

namespace wk::game {

class dlg_text : public touch_object {
 public:
  void on_create() override;
  void on_end_step() override;
  void on_draw() override;
  std::optional<Rect> touch_box() const override;

  PictureRef spr_text;
  std::string key;  // interface text key (`spr_text` follows it when texts change)
  Color col = dlg_text_colour;

 private:
  void refresh();
};

}  // namespace wk::game
