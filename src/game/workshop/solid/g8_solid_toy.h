// The solid toy figure. On the toy choice screen it only shows the finished toy's picture; in
// packaging it is drawn from the painted part pictures in their stored colours and is carried
// into the gift box.
#pragma once

#include <optional>
#include <vector>

#include "game/workshop/common/pack_toy.h"

namespace wk::game {

class g8_solid_toy : public pack_toy {
 public:
  g8_solid_toy() { mt_enable = false; }

  // The finished toy's picture (toy choice).
  void show_ready(int toy_number);
  // The toy drawn from its parts at `figure_scale`, ready to be packed.
  void show_parts(int toy_number, float figure_scale);

  void on_draw() override;
  std::optional<Rect> touch_box() const override;
  // The box the drawn parts cover, unturned; nothing before show_parts.
  std::optional<Rect> figure_bounds() const;

  int toy = 0;
  // The colours the parts are painted in; without them, the colours of the toy being made.
  std::optional<std::vector<Color>> kept_colours;
  // How far apart the parts stand around the figure's position (1: as packed; smaller for a
  // toy shown smaller, with `scale` shrunk alike).
  float spread = 1;

 private:
  std::vector<PictureRef> parts_;  // in part order, each drawn over the ones before
};

}  // namespace wk::game
