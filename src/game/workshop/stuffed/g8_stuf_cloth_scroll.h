// A fabric roll of the fabric choice: it fades in, and a tap squashes it like any button and then
// offers its fabric to the stage. While one roll pulses the others cannot be tapped.
#pragma once

#include <string>

#include "game/frame/btn.h"
#include "game/workshop/common/palette_table.h"

namespace wk::game {

class g8_stuf_1_control;

class g8_stuf_cloth_scroll : public btn {
 public:
  void on_create() override;
  void on_step() override;
  void on_press() override;
  void on_click() override;

  void show(int slot_number, std::string_view colour_name);

  int slot = 0;
  std::string colour_name;
  Rgb colour;
  bool fading_in = true;
  // The fabric choice that offered it; empty for a roll on its own.
  Handle<g8_stuf_1_control> control;
};

}  // namespace wk::game
