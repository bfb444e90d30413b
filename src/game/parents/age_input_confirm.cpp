/*
 * Dresses the common button in the gate's confirm text and passes a finished press on to the
 * window, if that still exists.
 */
#include "game/parents/age_input_confirm.h"

#include "game/game.h"
#include "game/parents/age_drawing.h"
#include "game/parents/age_input_table.h"
#include "game/parents/age_input_window.h"
#include "game/parents/age_texts_table.h"

namespace wk::game {

namespace {
constexpr Vec2 k_confirm_half{150, 35};
}

void age_input_confirm::on_create() {
  // The common setup goes first, so that the values below replace its own.
  btn::on_create();
  btn_sfx = 0;  // the gate is silent: all sound is paused while it shows
  btn_auto_align = false;
  spr = age_text_picture(game(), age_texts_for(globals().current_mod).confirm, age_confirm_size,
                         age_short_width);
  col = age_black;
}

void age_input_confirm::on_click() {
  if (age_input_window* w = window_.get()) w->confirm();
}

// The box is 300 by 70 at scale 1 however short the text is, and follows the button's scale: 270
// by 63 at 0.9.
std::optional<Rect> age_input_confirm::touch_box() const {
  return Rect{pos.x - k_confirm_half.x * scale.x, pos.y - k_confirm_half.y * scale.y,
              k_confirm_half.x * 2 * scale.x, k_confirm_half.y * 2 * scale.y};
}

}  // namespace wk::game
