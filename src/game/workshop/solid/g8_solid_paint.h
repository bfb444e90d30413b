// A paint pot on the painting board: tapping it picks its paint. The picked pot pulses and shows
// a halo of its colour behind it.
#pragma once

#include <string>

#include "game/frame/touch_object.h"
#include "game/workshop/common/palette_table.h"

namespace wk::game {

class g8_solid_2_control;

class g8_solid_paint : public touch_object {
 public:
  void on_press() override;
  void on_release_over() override;
  void on_step() override;
  void on_draw() override;

  void show(int pot_index, std::string_view paint_name);

  int pot = 0;
  std::string paint;
  Rgb colour;
  bool selected = false;
  bool growing = false;  // pulse phase: growing to the top, else settling
  // The painting stage that made it; empty for a pot on its own.
  Handle<g8_solid_2_control> control;
};

}  // namespace wk::game
