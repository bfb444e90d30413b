/*
 * Builds and draws one toy figure from the static toy table. The show methods pick the body
 * picture, while both accessory functions go through `put_on`, which fills the parallel lists of
 * pictures and centre offsets that `figure_bounds` and `on_draw` read back. Toy numbers are
 * checked before they index the table. `show_ready` empties the lists, so accessories must be put
 * on after it.
 */
#include "game/workshop/stuffed/g8_stuf_toy.h"

#include <string>

#include "game/game.h"
#include "platform/log.h"

namespace wk::game {

int checked_stuffed_toy(int toy_number) {
  if (toy_number >= 0 && toy_number < stuffed_toy_count) return toy_number;
  log(LogLevel::warning, "stuffed toy number ", toy_number, " unknown; showing the bear");
  return stuf_bear;
}

void g8_stuf_toy::show_ready(int toy_number) {
  toy = checked_stuffed_toy(toy_number);
  const std::string name = "spr_toy_" + std::to_string(toy);
  picture = game().sprites.loadSprite(stuffed_toys[toy].ready_picture, name).picture;
  // The ready picture already shows accessories in natural colours, so a leftover tint would
  // recolour it and leftover accessories would be drawn a second time.
  col = k_white;
  acces_req = acces_below = 0;
  acces_offset.clear();
  acces.clear();
}

// Changes only `toy` and the picture; the tint and the worn accessories stay as they were.
void g8_stuf_toy::show_body(int toy_number) {
  toy = checked_stuffed_toy(toy_number);
  const std::string name = "spr_toy_" + std::to_string(toy) + "_body";
  picture = game().sprites.loadSprite(stuffed_toys[toy].fill_pictures[2], name).picture;
}

namespace {

// `name_of(k, file)` names the cached picture of worn accessory k, picture number `file`.
template <class NameOf>
void put_on(g8_stuf_toy& figure, int toy_number, int choice, NameOf name_of) {
  const int t = checked_stuffed_toy(toy_number);
  const StuffedToySpec& info = stuffed_toys[t];
  if (choice < 0 || choice >= choice_accessory_count) {
    log(LogLevel::warning, "choice accessory ", choice, " unknown; wearing the first");
    choice = 0;
  }
  // The giraffe has four extras, so n is 5: index 0 takes the chosen picture and indexes 1 to 4
  // take pictures 4 to 7.
  const int n = worn_count(info);
  figure.acces_req = n;
  figure.acces_below = info.behind_count;
  figure.acces_offset.assign(n, Vec2{});
  figure.acces.assign(n, nullptr);
  for (int k = 0; k < n; ++k) {
    // Worn index k >= 1 is extra k + 3, the picture of that number.
    const int file = k == 0 ? choice : k + choice_accessory_count - 1;
    figure.acces_offset[k] = accessory_spot(info, file);
    figure.acces[k] =
        figure.game().sprites.loadSprite(info.accessories[file].path, name_of(k, file)).picture;
  }
}

}  // namespace

void g8_2_5_toy_setup(g8_stuf_toy& figure) {
  const Globals& g = figure.globals();
  put_on(figure, g.toy_type, g.toy_acces_n,
         [](int k, int) { return "spr_acces_" + std::to_string(k); });
}

void wear_accessories(g8_stuf_toy& figure, int toy_number, int choice) {
  // Checked before the lambda captures it, so the cache name carries the number whose pictures are
  // really loaded.
  const int t = checked_stuffed_toy(toy_number);
  put_on(figure, t, choice, [t](int, int file) {
    return "spr_toy_" + std::to_string(t) + "_acces_" + std::to_string(file);
  });
}

std::optional<Rect> g8_stuf_toy::figure_bounds() const {
  if (!picture) return std::nullopt;
  std::optional<Rect> box = picture_bounds(*picture, pos, scale, 0);
  for (size_t k = 0; k < acces.size() && k < acces_offset.size(); ++k) {
    if (!acces[k] || static_cast<int>(k) >= acces_req) continue;
    const Vec2 at{pos.x + acces_offset[k].x * scale.x, pos.y + acces_offset[k].y * scale.y};
    box = joined(box, picture_bounds(*acces[k], at, scale, 0));
  }
  return box;
}

void g8_stuf_toy::on_draw() {
  if (!visible) return;
  Renderer& renderer = engine().platform().renderer;
  const auto draw_worn = [&](int k) {
    if (k < 0 || k >= static_cast<int>(acces.size()) || !acces[k]) return;
    const Vec2 from_centre{acces_offset[k].x * scale.x, acces_offset[k].y * scale.y};
    // The offset is scaled first and then turned with the figure, so an accessory keeps its place
    // on a rotated body.
    draw_picture(renderer, *acces[k],
                 {.position = pos + turned(from_centre, angle),
                  .scale = scale,
                  .angle = angle,
                  .opacity = opacity,
                  .depth = depth});
  };
  // Behind the body: the last `acces_below` worn accessories.
  for (int k = acces_req - 1; k >= acces_req - acces_below && k >= 0; --k) draw_worn(k);
  // With the giraffe's 5 worn and 2 below, indexes 4 and 3 are drawn by now; 2, 1 and 0 follow the
  // body.
  if (picture) draw_picture(renderer, *picture, drawn_here(col));
  // In front, the choice accessory (index 0) last, over everything.
  for (int k = acces_req - acces_below - 1; k >= 0; --k) draw_worn(k);
}

}  // namespace wk::game
