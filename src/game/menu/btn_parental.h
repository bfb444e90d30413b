// The hall's parents' button: it stops the fairy's introduction from starting and opens the
// arithmetic gate; the right answer slides into the parents' area.
#pragma once

#include "game/frame/btn.h"

namespace wk::game {

class menu_ch_control;

class btnParental : public btn {
 public:
  void on_create() override;
  void on_end_step() override;
  void on_press() override;
  void on_click() override;
  void on_operation(int operation) override;

  static constexpr int op_open_parents_area = 0;
  static constexpr int op_gate_closed = 1;

  // The hall it stands in, told when a grown-up comes to the gate and when the gate closes.
  Handle<menu_ch_control> menu;
};

}  // namespace wk::game
