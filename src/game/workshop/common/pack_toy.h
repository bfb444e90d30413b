// The finished toy as it is carried into the gift box: waits on the table, is dragged into the
// open box, and flies back when dropped too far away. The solid and the stuffed toy figures build
// on it.
#pragma once

#include <optional>

#include "game/frame/drag.h"

namespace wk::game {

class stage_control;

// `offset` turned by `angle` degrees counterclockwise on the y-down screen, the way pictures
// turn: the pieces of a figure keep their places around its centre as the figure turns.
Vec2 turned(Vec2 offset, float angle);
// The smallest box holding both (an empty box holds nothing).
Rect joined(const std::optional<Rect>& a, const Rect& b);

class pack_toy : public drag {
 public:
  // What the stage's controller is told when a flight of the toy ends.
  static constexpr int op_toy_in_box = 100;
  static constexpr int op_toy_back_on_table = 101;

  void on_press() override;
  void on_release() override;
  void on_arrive() override;

  // Puts the toy on the table for packing (untouchable until the master has spoken).
  void start_packing(Vec2 start, Vec2 target);

  bool packing = false;  // on a packaging screen: it can be carried; elsewhere it only shows
  Vec2 pack_start;
  Vec2 pack_target;
  bool placed = false;
  // The packaging stage that carries it; told when a flight ends. Empty elsewhere.
  Handle<stage_control> stage;

 private:
  bool heading_in_ = false;  // the flight under way goes into the box
};

}  // namespace wk::game
