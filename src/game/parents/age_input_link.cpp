#include "game/parents/age_input_link.h"

#include "game/analytics/send_event.h"
#include "game/frame/modal_window.h"
#include "game/game.h"
#include "game/parents/age_drawing.h"
#include "game/parents/age_input_table.h"
#include "game/parents/age_texts_table.h"
#include "game/parents/captcha.h"
#include "game/parents/parents_pages.h"
#include "game/parents/parents_table.h"
#include "platform/log.h"

namespace wk::game {

void age_input_link::on_create() {
  label = age_text_picture(game(), age_texts_for(globals().current_mod).privacy, age_link_size,
                           age_short_width, 0, age_link_box_height);
  // The words' left edge and their middle line stand at the corner offset, so the link stays in
  // the margin above the white panel rather than across its edge.
  if (label) label->origin.y = label->height / 2.0f;
  fix_pos();
}

void age_input_link::on_end_step() {
  fix_pos();
}

void age_input_link::on_press() {
  // One report and one gate per touch: a finger held down does not press again, and while the
  // gate is up its shield takes every other tap.
  if (gate_open(scene())) return;
  send_event(game(), "ads_counter", {"age_gate", "policy_link"});
  // A page outside the game is for grown-ups: the gate comes first.
  open_captcha(game(), *this, op_open_policy);
}

void age_input_link::on_operation(int operation) {
  if (operation != op_open_policy) {
    log(LogLevel::warning, "the privacy link has no operation ", operation);
    return;
  }
  open_parents_page(game(), ParentsPage::privacy_policy);
}

void age_input_link::on_draw() {
  if (label && label->usable()) {
    // The words on the links' cream plate, so they read well over the bunting.
    if (!plate_)
      plate_ =
          game().sprites.loadSprite(link_plate_picture.path, link_plate_picture.cache_name).picture;
    if (plate_ && plate_->usable() && plate_->width > 0 && plate_->height > 0) {
      const Vec2 size{static_cast<float>(label->width) + 2 * link_plate_margin.x,
                      static_cast<float>(label->height) + 2 * link_plate_margin.y};
      draw_picture(engine().platform().renderer, *plate_,
                   {.position = pos + Vec2{label->width / 2.0f - label->origin.x, 0},
                    .scale = {size.x / static_cast<float>(plate_->width),
                              size.y / static_cast<float>(plate_->height)},
                    .depth = depth + 0.5f});
    }
  }
  age_draw_text(game(), label, pos, age_link_tint, depth);
}

std::optional<Rect> age_input_link::touch_box() const {
  if (label && label->usable()) return picture_bounds(*label, pos, {1, 1}, 0);
  return Rect{pos.x, pos.y, 200, 30};
}

}  // namespace wk::game
