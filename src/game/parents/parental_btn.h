// A button of the parents' area: its icon and the word beside it are one row, and the whole row
// is the button (a tap on the word presses it as a tap on the icon does, and both squash
// together). The word's near edge stands a gap from the icon, so a longer word in another
// language grows away from the icon: to the right, or to the left in a language that reads right
// to left, where the row is mirrored across the settings window's face. All the labels share that
// gap and one size (the interface texts render them so).
#pragma once

#include <optional>
#include <string>

#include "game/frame/btn.h"

namespace wk::game {

class parental_btn : public btn {
 public:
  void on_create() override;
  void on_draw() override;
  std::optional<Rect> touch_box() const override;

  std::string label_key;  // interface text shown beside it
  bool mirrored = false;  // the row reads right to left: the icon on the right, the word left of it

 protected:
  // Shows `path` as the button's picture (the switches change theirs).
  void show_picture(std::string_view path, std::string_view cache_name);

 private:
  // The icon's and the word's boxes as drawn now: both squashed towards the row's centre while
  // a press plays.
  struct Row {
    Rect icon;
    std::optional<Rect> word;
    Vec2 word_centre;
    Vec2 icon_centre;
    float squash = 1;
  };
  Row row() const;
  PictureRef label() const;
  float rest_scale_ = 1;
};

}  // namespace wk::game
