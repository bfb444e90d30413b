// The cut-out toy under the sewing machine's needle. It stands at the needle and never moves
// itself: its picture slides and turns about the needle so the needle walks once round its outline
// while the machine runs, leaving a dashed seam on a stitch layer of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "game/frame/touch_object.h"
#include "platform/renderer.h"
#include "runtime/curve.h"

namespace wk::game {

class g8_stuf_3_control;

class g8_stuf_sewing_toy : public touch_object {
 public:
  ~g8_stuf_sewing_toy() override;

  void on_create() override;
  void on_timer(int timer) override;
  void on_step() override;
  void on_draw() override;
  void on_press() override;
  void on_release() override;
  void on_screen_end() override;
  void on_destroy() override;

  int toy = 0;
  float start_xoffset = 0;  // the picture's origin at rest (the needle's resting pixel)
  float start_yoffset = 0;
  Curve contour;
  float spd = 0;
  float cur_p = 1;
  bool sewing = false;
  bool move_to_start_point = false;
  float count = 0;  // the glide's progress, then the dash phase
  // The sewing stage that made it; empty for a toy on its own.
  Handle<g8_stuf_3_control> control;

  // Where the picture's origin is now, in pixels of the toy at its drawn size.
  Vec2 offset() const { return offset_; }
  bool glided() const { return glided_; }
  // Sub-steps made in the last frame that sewed; sub-steps since the start.
  int last_sub_steps() const { return last_sub_steps_; }
  std::int64_t sub_steps() const { return sub_steps_; }
  TargetId stitch_layer() const { return layer_; }

 private:
  void place_origin(Vec2 offset);
  void glide_step();
  void sew_step();
  // Makes the layer anew when the platform lost it, drawing the seam sewn so far; otherwise adds
  // this frame's stitches. Leaves the renderer drawing the scene again.
  void update_layer();
  void draw_stitches(const std::vector<Vec2>& at);
  // Where on the stitch layer the stitch of contour position `p` goes: a little inside the
  // outline, in the layer's own units.
  Vec2 stitch_at(float p) const;
  // The colour of the dashes' edge on this fabric.
  Color seam_edge() const;
  void release_resources();

  Vec2 offset_;
  Vec2 layer_size_;
  bool glided_ = false;
  int last_sub_steps_ = 0;
  std::int64_t sub_steps_ = 0;
  int needle_phase_ = 0;  // the dash phase of the sub-step now under the needle
  TargetId layer_ = 0;
  bool layer_failed_ = false;
  bool counterclockwise_ = true;  // how the contour's points run on the screen
  PictureRef thread_;
  std::vector<Vec2> pending_;  // stitches sewn since the layer was last drawn on
};

}  // namespace wk::game
