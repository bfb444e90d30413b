// The scissors that cut a laid pattern piece out by themselves: they fade in on the piece's
// contour, snip their way once round it along a smooth closed curve, pointing along the cut and
// slowing in bends, then fade away and tell the stage the piece is cut.
#pragma once

#include <span>

#include "game/game_object.h"
#include "runtime/curve.h"

namespace wk::game {

class g8_stuf_2_control;
class g8_stuf_pattern;

class g8_stuf_scissors : public GameObject {
 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end(std::string_view track) override;
  void on_operation(int operation) override;
  void on_destroy() override;

  // Builds the curve through the contour of piece `p_num` of the current toy and puts the
  // scissors on its first point.
  void load_contour();
  // The same for any point list (the contour editor's test cut).
  void load_points(std::span<const Vec2> points);

  Handle<g8_stuf_pattern> target_id;
  // The pattern stage the cut belongs to; empty for the contour editor's test cut.
  Handle<g8_stuf_2_control> control;
  int p_num = 0;
  Curve cut_path;
  float cur_p = 0;
  float spd = 4;
  bool start_move = false;
  bool fading_in = true;
  bool fading_out = false;
  float length = 0;  // of the curve, in screen units

  static constexpr int op_load_contour = 50;

 private:
  Vec2 curve_point(float t) const;
  void finish_cut();
};

}  // namespace wk::game
