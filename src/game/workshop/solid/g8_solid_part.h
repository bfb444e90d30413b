// A part of the toy on the painting stage: a picture of its own, tinted with its paint. Paintable
// parts are touched only on their pixels; the others cannot be touched at all, so a tap goes
// through them to the parts beneath.
#pragma once

#include <string>

#include "game/frame/touch_object.h"

namespace wk::game {

class g8_solid_2_control;

class g8_solid_part : public touch_object {
 public:
  void on_press() override;
  void on_release_over() override;
  void on_draw() override;

  void show(int toy_number, int part_index);

  std::string name;
  int index = 0;
  bool paintable = false;
  Color col = k_white;  // pure white: not painted
  // The painting stage that made it; empty for a part on its own.
  Handle<g8_solid_2_control> control;
};

}  // namespace wk::game
