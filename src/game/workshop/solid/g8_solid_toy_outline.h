// The faint outline on the toy that shows where a detail belongs. A wheel's outline makes a second
// one on its partner spot a frame after it appears.
#pragma once

#include <optional>
#include <string>

#include "game/game_object.h"

namespace wk::game {

class g8_solid_1_control;

class g8_solid_toy_outline : public GameObject {
 public:
  void on_step() override;
  void on_timer(int timer) override;

  // Shows `path`, transparent, fading in.
  void show(std::string_view outline_name, std::string_view path);
  // A frame from now, another outline of the same picture appears at `at`.
  void add_partner(Vec2 at, float partner_depth);

  std::string name;
  // The assembling stage that made it, which keeps the partner too; empty for an outline on its
  // own.
  Handle<g8_solid_1_control> control;

  static constexpr int k_timer_partner = 0;

 private:
  std::string path_;
  std::optional<Vec2> partner_at_;
  float partner_depth_ = 0;
};

}  // namespace wk::game
