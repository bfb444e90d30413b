/*
 * Lays out an icon and its word as one button. on_create fixes the resting scale and the mirrored
 * place, and row() works out both boxes from these and the current scale. touch_box and on_draw
 * each ask row() afresh, so the area that takes a tap matches what is drawn, even in the middle of
 * a press.
 */
#include "game/parents/parental_btn.h"

#include <algorithm>

#include "game/game.h"
#include "game/language/interface_texts.h"
#include "game/parents/parents_table.h"

namespace wk::game {

void parental_btn::on_create() {
  btn::on_create();
  btn_auto_align = false;  // the settings window is not re-anchored, nor is what stands on it
  col = k_white;
  // The size the row is measured at; row() compares the current scale with it to find how far a
  // press has squashed the button.
  rest_scale_ = scale.x;
  mirrored = interface_reads_right_to_left(globals().current_mod);
  if (mirrored) {
    // Reflects the button across the middle of the face: the axis is 140 + 360 / 2 = 320, so a
    // button at 196 moves to 444.
    const float axis = parental_face.x + parental_face.w / 2;
    pos.x = 2 * axis - pos.x;
    start_pos.x = pos.x;
  }
}

void parental_btn::show_picture(std::string_view path, std::string_view cache_name) {
  picture = game().sprites.loadSprite(path, cache_name).picture;
}

PictureRef parental_btn::label() const {
  // Text pictures are rendered again when the language changes; pick up the new one.
  if (!label_key.empty() && (!spr || !spr->usable()))
    return interface_text_picture(game(), label_key);
  return spr;
}

parental_btn::Row parental_btn::row() const {
  Row r;
  // A button resting at scale 1 and now at 0.9 gives 0.9; a resting scale of zero counts as
  // unsquashed rather than dividing by zero.
  r.squash = rest_scale_ != 0 ? scale.x / rest_scale_ : 1;
  const float icon_w = picture ? static_cast<float>(picture->width) * rest_scale_ : 0;
  const float icon_h = picture ? static_cast<float>(picture->height) * rest_scale_ : 0;
  Rect icon{pos.x - icon_w / 2, pos.y - icon_h / 2, icon_w, icon_h};
  Rect whole = icon;
  std::optional<Rect> word;
  const PictureRef text = label();
  if (text && text->usable()) {
    const float w = static_cast<float>(text->width) * rest_scale_;
    const float h = static_cast<float>(text->height) * rest_scale_;
    // At scale 1 a 64 wide icon at 196 ends at 228, so its word starts at 244. Mirrored, the icon
    // at 444 starts at 412 and a word 100 wide runs from 296 to 396.
    const float near_edge =
        mirrored ? icon.x - parental_label_gap - w : icon.x + icon.w + parental_label_gap;
    word = Rect{near_edge, pos.y - parental_label_lift - h / 2, w, h};
    const float x0 = std::min(icon.x, word->x);
    const float y0 = std::min(icon.y, word->y);
    const float x1 = std::max(icon.x + icon.w, word->x + word->w);
    const float y1 = std::max(icon.y + icon.h, word->y + word->h);
    whole = {x0, y0, x1 - x0, y1 - y0};
  }
  // Squash every part towards the row's centre, as one button.
  const Vec2 centre{whole.x + whole.w / 2, whole.y + whole.h / 2};
  auto squashed = [&](const Rect& b) {
    const Vec2 c{b.x + b.w / 2, b.y + b.h / 2};
    // Centres move as well as sizes: with the row's centre at 254 and a squash of 0.9, an icon at
    // 196 is drawn at 254 - 58 * 0.9 = 201.8.
    const Vec2 at{centre.x + (c.x - centre.x) * r.squash, centre.y + (c.y - centre.y) * r.squash};
    return Rect{at.x - b.w * r.squash / 2, at.y - b.h * r.squash / 2, b.w * r.squash,
                b.h * r.squash};
  };
  r.icon = squashed(icon);
  r.icon_centre = {r.icon.x + r.icon.w / 2, r.icon.y + r.icon.h / 2};
  if (word) {
    r.word = squashed(*word);
    r.word_centre = {r.word->x + r.word->w / 2, r.word->y + r.word->h / 2};
  }
  return r;
}

std::optional<Rect> parental_btn::touch_box() const {
  const Row r = row();
  if (!picture && !r.word) return std::nullopt;
  Rect box = r.icon;
  if (r.word) {
    const float x0 = std::min(box.x, r.word->x);
    const float y0 = std::min(box.y, r.word->y);
    const float x1 = std::max(box.x + box.w, r.word->x + r.word->w);
    const float y1 = std::max(box.y + box.h, r.word->y + r.word->h);
    box = {x0, y0, x1 - x0, y1 - y0};
  }
  return box;
}

void parental_btn::on_draw() {
  if (!visible) return;
  const Row r = row();
  Renderer& renderer = engine().platform().renderer;
  if (picture && picture->usable()) {
    PictureDraw d = drawn_here();
    // Replaces the button's own position, because the icon slides towards the row's centre during
    // a press.
    d.position = r.icon_centre;
    draw_picture(renderer, *picture, d);
  }
  const PictureRef text = label();
  if (!r.word || !text || !text->usable()) return;
  draw_picture(renderer, *text,
               {.position = r.word_centre,
                .scale = scale,
                .tint = col,
                .opacity = opacity,
                .depth = depth - 0.5f});
}

}  // namespace wk::game
