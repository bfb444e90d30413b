// The fabric choice: after the instruction six fabric rolls fade in, one of them the toy's
// natural fabric; tapping a roll dresses the toy in it at once and stores it for every later
// stuffed stage. After the first choice the next-stage button leads on.
#pragma once

#include <vector>

#include "game/frame/stage_control.h"
#include "game/workshop/common/g8_stuf_btn_next_lvl.h"
#include "game/workshop/stuffed/g8_stuf_cloth_scroll.h"
#include "game/workshop/stuffed/g8_stuf_toy.h"

namespace wk::game {

class g8_stuf_1_control : public stage_control {
 public:
  void on_timer(int timer) override;
  void on_operation(int operation) override;

  // The six rolls appear (when the instruction has ended).
  void offer_fabrics();
  // What the rolls report: a press, then the roll's choice when its pulse is over.
  void roll_pressed();
  void choose_fabric(const g8_stuf_cloth_scroll& roll);

  Color natural_col = k_white;
  bool level_end = false;

  g8_stuf_toy* figure() const { return figure_.get(); }
  // The rolls offered, while they are about.
  std::vector<g8_stuf_cloth_scroll*> rolls() const { return live(rolls_); }

  static constexpr int op_offer_fabrics = 30;

 protected:
  void build_stage() override;

 private:
  Handle<g8_stuf_toy> figure_;
  Handle<g8_stuf_btn_next_lvl> button_;
  std::vector<Handle<g8_stuf_cloth_scroll>> rolls_;
  bool offered_ = false;
};

}  // namespace wk::game
