// What every workshop stage's controller shares: a sound session for the stage's effects, the
// opening curtain (not on a restart from the pause), the finishing curtain to the next stage,
// and the desktop right-arrow key that finishes a stage at once.
#pragma once

#include <string>

#include "game/game_object.h"

namespace wk::game {

class stage_control : public GameObject {
 public:
  // Where a stage's controller stands: outside the visible area unless a stage places its own
  // (the screen table creates each controller at its type's place).
  static constexpr Vec2 control_position{-500, -500};
  static constexpr float control_depth = 0;

  void on_create() override;
  void on_step() override;
  void on_screen_end() override;

  // Closes the stage: a closing curtain leads to the next screen of the workshop. Runs once.
  virtual void finish_stage();

  bool finished() const { return finished_; }
  // The screen this stage was built on, and whether it was entered by a restart.
  const std::string& stage_screen() const { return stage_screen_; }
  bool restarted() const { return restarted_; }
  // The screen the finishing curtain leads to, set by the screen table; empty: the menu.
  std::string next_screen;

  // The workshop master tells the stage each time one of his tracks ends.
  virtual void on_master_track_end(std::string_view /*track*/) {}

 protected:
  // Each stage builds its objects here (after the sound session and the curtain).
  virtual void build_stage() {}

 private:
  std::string stage_screen_;
  bool restarted_ = false;
  bool finished_ = false;
};

}  // namespace wk::game
