// The stuffed toy figure shared by the stuffed stages and packaging: the body picture tinted with
// the chosen fabric and the worn accessories drawn around it, some behind the body and the rest in
// front, the choice accessory last of all. It is carried into the box only on stuffed packaging.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/workshop/common/pack_toy.h"
#include "game/workshop/stuffed/stuffed_toy_table.h"

namespace wk::game {

class g8_stuf_toy : public pack_toy {
 public:
  g8_stuf_toy() { mt_enable = false; }

  void on_draw() override;

  // The finished toy's plain picture, without accessories or tint (toy choice).
  void show_ready(int toy_number);
  // The toy's full body picture ("filling/<name>_2"), tinted with `col`.
  void show_body(int toy_number);
  // The box the body and the worn accessories cover, unturned; nothing without a body.
  std::optional<Rect> figure_bounds() const;

  Color col = k_white;             // the fabric tint of the body
  int acces_req = 0;               // worn accessories
  int acces_below = 0;             // how many of the last worn ones are drawn behind the body
  std::vector<Vec2> acces_offset;  // per worn accessory, from the centre, unscaled
  std::vector<PictureRef> acces;   // per worn accessory, "spr_acces_" + index
  int toy = 0;
};

// Puts the current toy's worn accessories (`toy_type`, `toy_acces_n`) on the figure: the choice
// accessory as worn index 0 and every extra after it.
void g8_2_5_toy_setup(g8_stuf_toy& figure);
// The same for a given toy and choice accessory, the pictures cached under names of their own
// (several figures of different toys can stand on one screen).
void wear_accessories(g8_stuf_toy& figure, int toy_number, int choice);

// The toy number, checked: an unknown number gives the bear and a log line.
int checked_stuffed_toy(int toy_number);

}  // namespace wk::game
