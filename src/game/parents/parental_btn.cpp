#include "game/parents/parental_btn.h"

#include "game/game.h"
#include "game/language/interface_texts.h"
#include "game/parents/parents_table.h"

namespace wk::game {

void parental_btn::on_create() {
  btn::on_create();
  btn_auto_align = false;  // the settings window is not re-anchored, nor is what stands on it
  col = k_white;
}

void parental_btn::show_picture(std::string_view path, std::string_view cache_name) {
  picture = game().sprites.loadSprite(path, cache_name).picture;
}

void parental_btn::on_draw() {
  Object::on_draw();
  if (!visible) return;
  // Text pictures are rendered again when the language changes; pick up the new one.
  if (!label_key.empty() && (!spr || !spr->usable()))
    spr = interface_text_picture(game(), label_key);
  if (!spr || !spr->usable()) return;
  const float own_half = picture ? static_cast<float>(picture->width) * scale.x / 2 : 0;
  const float label_half = static_cast<float>(spr->width) * scale.x / 2;
  const Vec2 at{pos.x + own_half + parental_label_gap + label_half, pos.y - parental_label_lift};
  draw_picture(
      engine().platform().renderer, *spr,
      {.position = at, .scale = scale, .tint = col, .opacity = opacity, .depth = depth - 0.5f});
}

}  // namespace wk::game
