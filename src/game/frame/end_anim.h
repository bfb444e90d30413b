// The curtain: opens over a new stage ("action_1") and closes over a finished one ("action_0").
// The whole screen is deaf to touch while it plays. A closed curtain lets the screen's closing
// line (the praise) end before the screen changes; a hint or task line ends as it closes.
#pragma once

#include <string>

#include "game/frame/fsnd.h"
#include "game/game_object.h"

namespace wk::game {

class end_anim : public GameObject {
 public:
  void on_create() override;
  void on_animation_end(std::string_view track) override;
  void on_step() override;
  void on_destroy() override;

  // Makes this curtain a closing one that leads to `screen` (run right after creating it).
  void close_to(std::string_view screen);

  std::string rm;  // where to go after closing; the menu unless the creator says otherwise

  // True while the closed curtain waits for a voice line before the screen changes.
  bool holding() const { return holding_; }

 private:
  void set_freeze(bool on);
  void leave();
  Handle<fsnd> held_line_;
  bool holding_ = false;
  bool left_ = false;
};

// Creates an opening curtain at the centre of the design area.
end_anim& open_curtain(Game& game);
// Creates a closing curtain that leads to `screen`.
end_anim& close_curtain(Game& game, std::string_view screen);

}  // namespace wk::game
