// The solid toy choice: the workshop picks the next toy (no repeats until all four are made), the
// master presents it on the table, and the stage moves on to assembling by itself.
#pragma once

#include "game/frame/stage_control.h"
#include "game/menu/blacksmith.h"

namespace wk::game {

class g8_solid_0_control : public stage_control {
 public:
  void on_timer(int timer) override;
  void on_master_track_end(std::string_view track) override;

  static constexpr int k_timer_present = 0;

 protected:
  void build_stage() override;

 private:
  void choose_toy();
  Handle<blacksmith> master_;
};

}  // namespace wk::game
