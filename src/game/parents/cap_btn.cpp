/*
 * Shows one answer of the gate as a digit drawn over the small button picture, and hands that
 * digit to the gate on a click. The digit takes its position, scale, angle and opacity from the
 * button, so the two move as one.
 */
#include "game/parents/cap_btn.h"

#include "game/game.h"
#include "game/parents/captcha.h"

namespace wk::game {

void capBtn::on_create() {
  btn::on_create();
  btn_auto_align = false;  // pinned with its gate through fix_pos instead
  picture = game()
                .sprites.loadSprite(captcha_button_picture.path, captcha_button_picture.cache_name)
                .picture;
  ind = std::to_string(num);
  spr = captcha_text_picture(game(), ind);
  col = captcha_text_colour;
  if (spr) {
    label_fit_ = captcha_fit_scale(*spr, {static_cast<float>(captcha_button_picture.width),
                                          static_cast<float>(captcha_button_picture.height)});
  }
  fix_pos();
}

void capBtn::on_end_step() {
  fix_pos();
}

void capBtn::on_draw() {
  Object::on_draw();
  if (!visible || !spr || !spr->usable()) return;
  draw_picture(engine().platform().renderer, *spr,
               {.position = pos,
                .scale = scale * label_fit_,
                .angle = angle,
                .tint = col,
                .opacity = opacity,
                .depth = depth - 0.5f});
}

void capBtn::on_click() {
  if (captcha* gate = gate_.get()) {
    // Stored before the check, because check_answer reads otvet; the check then destroys all the
    // answer buttons, this one included.
    gate->otvet = num;
    gate->on_operation(captcha::op_check_answer);
  }
}

}  // namespace wk::game
