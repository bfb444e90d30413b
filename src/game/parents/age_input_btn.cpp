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
  // OK reads leftwards from its right edge, Cancel rightwards from its left edge.
  label = kind == Kind::ok
              ? age_text_picture(game(), texts.ok, age_button_size, age_short_width, 2)
              : age_text_picture(game(), texts.cancel, age_button_size, age_short_width, 0);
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
  if (label && label->usable()) return picture_bounds(*label, pos, {1, 1}, 0);
  // Without its words the button still has a place a finger can find.
  const float w = 120, h = 50;
  return Rect{kind == Kind::ok ? pos.x - w : pos.x, pos.y - h / 2, w, h};
}

}  // namespace wk::game
