// A button of the parents' area with its label beside it: the label's left edge stands a gap to
// the right of the button, so a longer word in another language grows away from the button. All
// the labels share that gap and one size (the interface texts render them so).
#pragma once

#include <string>

#include "game/parents/btn.h"

namespace wk::game {

class parental_btn : public btn {
 public:
  void on_create() override;
  void on_draw() override;

  std::string label_key;  // interface text shown beside it

 protected:
  // Shows `path` as the button's picture (the switches change theirs).
  void show_picture(std::string_view path, std::string_view cache_name);
};

}  // namespace wk::game
