// Packaging, the last stage of both workshops: the child drags a gift box onto the table, puts
// the finished toy into it and taps the box twice to close it; the master cheers and the workshop
// starts its next toy. The solid screen packs the solid toy, the stuffed screen the stuffed toy
// figure, through the same steps.
#pragma once

#include <vector>

#include "game/frame/stage_control.h"
#include "game/menu/blacksmith.h"
#include "game/workshop/common/pack_toy.h"
#include "game/workshop/common/workshop_common.h"
#include "game/workshop/packaging/g8_pack_package.h"

namespace wk::game {

class fairy_helper;

class g8_pack_control : public stage_control {
 public:
  static constexpr Vec2 control_position{-500, -500};
  static constexpr float control_depth = -2;

  void on_step() override;
  void on_draw() override;
  void on_timer(int timer) override;
  void on_master_track_end(std::string_view track) override;
  void on_operation(int operation) override;  // the toy's flights: pack_toy::op_toy_*

  // Ends the stage: the closing curtain back to the workshop's toy choice.
  void finish_packaging() { finish_stage(); }

  // What the boxes and the toy report.
  void box_landed(g8_pack_package& box);
  void box_returned();
  void toy_arrived(bool in_box);
  void box_tapped(g8_pack_package& box);
  void box_finished();

  static constexpr int op_praise_heard = 50;

  int stage = 0;  // 0 choose a box, 1 put the toy in, 2 finish the box
  bool tray_fade = false;
  float tray_alpha = 0;

  pack_toy* toy() const { return toy_.get(); }
  g8_pack_package* chosen_box() const { return box_.get(); }
  // The boxes offered, while they are about.
  std::vector<g8_pack_package*> boxes() const { return live(boxes_); }

 protected:
  void build_stage() override;

 private:
  // The toy of this screen's workshop; null when the workshop has no figure here yet.
  pack_toy* make_toy();
  pack_toy* make_stuffed_toy();
  void boxes_touchable();
  void restart_hint();
  // Puts the finished toy on the child's shelf, once.
  void keep_finished_toy();

  Handle<blacksmith> master_;
  Handle<pack_toy> toy_;
  Handle<g8_pack_package> box_;
  std::vector<Handle<g8_pack_package>> boxes_;
  Handle<fairy_helper> fairy_;
  ClosingPraise praise_;
  bool toy_kept_ = false;
};

}  // namespace wk::game
