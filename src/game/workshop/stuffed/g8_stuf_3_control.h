// The sewing stage: while a finger holds the sewing machine or the toy under its needle, the
// machine runs and the toy is sewn round; lifting the finger stops it wherever it is. A complete
// seam earns a praise line and the curtain to filling.
#pragma once

#include "game/frame/stage_control.h"
#include "game/workshop/stuffed/sewing_table.h"
#include "runtime/picture.h"

namespace wk::game {

class fairy_helper;
class g8_stuf_sewing_machine;
class g8_stuf_sewing_toy;

class g8_stuf_3_control : public stage_control {
 public:
  static constexpr Vec2 control_position{0, 0};
  static constexpr float control_depth = sewing_control_depth;

  void on_step() override;
  void on_draw() override;
  void on_timer(int timer) override;
  void on_operation(int operation) override;

  // A finger went down on the machine or the toy: the machine runs, unless the seam is done.
  void start_sew();
  // The finger lifted: the machine stops; the fairy may come back after a while.
  void stop_sew();
  // The machine and the toy this stage made, while they are about.
  g8_stuf_sewing_machine* machine() const;
  g8_stuf_sewing_toy* toy() const;

  bool move = false;
  bool start_sewing = false;
  bool sewing_finish = false;
  bool level_end = false;

  static constexpr int op_finish = 40;

 protected:
  void build_stage() override;

 private:
  void end_of_seam();

  PictureRef base_;
  Handle<g8_stuf_sewing_machine> machine_;
  Handle<g8_stuf_sewing_toy> toy_;
  Handle<fairy_helper> fairy_;
};

}  // namespace wk::game
