/*
 * Draws a dialog's line of text from a held picture, fetched again by its key once unusable.
 */
#include "game/ui/dialogs/dlg_text.h"

#include "game/game.h"
#include "game/language/interface_texts.h"

namespace wk::game {

void dlg_text::on_create() {
  fix_pos();
}

void dlg_text::on_end_step() {
  fix_pos();
}

void dlg_text::refresh() {
  if (!spr_text || !spr_text->usable()) spr_text = interface_text_picture(game(), key);
}

void dlg_text::on_draw() {
  refresh();
  if (!visible || !spr_text) return;
  draw_picture(engine().platform().renderer, *spr_text, drawn_here(col));
}

// Does not call refresh, so a released picture takes no taps until the next draw replaces it.
std::optional<Rect> dlg_text::touch_box() const {
  if (!spr_text || !spr_text->usable()) return std::nullopt;
  return picture_bounds(*spr_text, pos, scale, angle);
}

}  // namespace wk::game
