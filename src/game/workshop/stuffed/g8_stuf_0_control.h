// The stuffed toy choice: the workshop draws the next of the nine animals (no repeats until all
// nine are made), shows it on the table, the master names it, and the stage moves on by itself.
#pragma once

#include "game/frame/stage_control.h"
#include "game/menu/blacksmith.h"

namespace wk::game {

class g8_stuf_0_control : public stage_control {
 public:
  void on_timer(int timer) override;
  void on_master_track_end(std::string_view track) override;

  // The master names the toy.
  void present_toy();

  static constexpr int k_timer_present = 0;

 protected:
  void build_stage() override;

 private:
  void choose_toy();
  Handle<blacksmith> master_;
};

}  // namespace wk::game
