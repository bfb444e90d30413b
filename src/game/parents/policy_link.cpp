/*
 * Draws a link as a ready-made picture of its text, tinted and following the button's press, and
 * opens its page on a click.
 */
#include "game/parents/policy_link.h"

#include "game/game.h"
#include "game/language/interface_texts.h"
#include "game/parents/parents_pages.h"

namespace wk::game {

void policy_link::on_create() {
  btn::on_create();
  btn_auto_align = false;
  col = policy_link_colour;
  spr = interface_text_picture(game(), key);
}

void policy_link::on_draw() {
  if (!visible) return;
  // A missing or unusable picture is asked for again at each visible draw; until one can be drawn,
  // the link shows nothing.
  if (!spr || !spr->usable()) spr = interface_text_picture(game(), key);
  if (!spr || !spr->usable()) return;
  draw_picture(engine().platform().renderer, *spr, drawn_here(col));
}

std::optional<Rect> policy_link::touch_box() const {
  // The box shrinks and grows with the press like the button itself.
  const float hw = policy_link_half_width * scale.x;
  const float hh = policy_link_half_height * scale.y;
  return Rect{pos.x - hw, pos.y - hh, 2 * hw, 2 * hh};
}

void policy_link::on_click() {
  open_parents_page(game(), page);
}

}  // namespace wk::game
