#include "game/parents/age_input_btn.h"

#include "game/game.h"
#include "game/parents/age_drawing.h"
#include "game/parents/age_input_list.h"
#include "game/parents/age_input_table.h"
#include "game/parents/age_texts_table.h"

namespace wk::game {

void age_input_btn::on_create() {
  mt_enable = false;
  set_timer(k_timer_ready, age_wheel_button_wait);
  const AgeTexts& texts = age_texts_for(globals().current_mod);
  // Each word is centred in a box of its own, so however long it is it stays on its own side.
  label = age_text_picture(game(), kind == Kind::ok ? texts.ok : texts.cancel, age_button_size,
                           static_cast<int>(age_wheel_button_box.x), 1, age_wheel_label_height);
}

void age_input_btn::on_timer(int timer) {
  if (timer == k_timer_ready) mt_enable = true;
}

void age_input_btn::on_press() {
  age_input_list* wheel = wheel_.get();
  if (!wheel) return;
  if (kind == Kind::ok)
    wheel->accept();
  else
    wheel->cancel();
}

void age_input_btn::on_draw() {
  age_draw_text(game(), label, pos, k_white, depth);
}

std::optional<Rect> age_input_btn::touch_box() const {
  // The whole box, not only the ink of the words: a short "OK" is still a finger's width wide.
  const Vec2 box = age_wheel_button_box;
  return Rect{pos.x - box.x / 2, pos.y - box.y / 2, box.x, box.y};
}

}  // namespace wk::game
