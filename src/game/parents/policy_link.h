// A link at the foot of the parents' area (the privacy policy, the terms of use): blue words
// with a touch area wider than they are, opening their page outside the game.
#pragma once

#include <string>

#include "game/frame/btn.h"
#include "game/parents/parents_table.h"

namespace wk::game {

class policy_link : public btn {
 public:
  policy_link(std::string text_key, ParentsPage target) : key(std::move(text_key)), page(target) {}

  void on_create() override;
  void on_draw() override;
  void on_click() override;
  std::optional<Rect> touch_box() const override;

  std::string key;  // its interface text
  ParentsPage page;
};

}  // namespace wk::game
