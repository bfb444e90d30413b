// Assembling: the details of the chosen toy are offered a group at a time in the tray; the child
// drags each onto its outline. A close drop snaps, any other goes back; wheels fit any free spot
// of their kind and fill the opposite spot too. The last detail placed ends the stage.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/frame/stage_control.h"
#include "game/workshop/common/workshop_common.h"
#include "game/workshop/solid/solid_details_table.h"

namespace wk::game {

class fairy_helper;
class g8_solid_toy_detail;
class g8_solid_toy_outline;

class g8_solid_1_control : public stage_control {
 public:
  void on_draw() override;
  void on_timer(int timer) override;
  void on_operation(int operation) override;

  // The rule of a drop, run by the detail when the finger lets go of it.
  void detail_released(g8_solid_toy_detail& detail);
  void offer_next_group();
  // The details this stage has made (offered ones, wheel copies, stand-in pieces) still about.
  std::vector<g8_solid_toy_detail*> live_details() const;
  // An outline this stage keeps (the wheels' outlines make their partners through it).
  g8_solid_toy_outline& make_outline(Vec2 at, float at_depth);

  std::string toy_name;
  int toy = 0;
  int detail_count = 0;
  int detail_placed = 0;
  int step = 0;
  std::span<const SolidDetailSpec> details;

  static constexpr int op_praise_heard = 40;

 protected:
  void build_stage() override;

 private:
  void snap(g8_solid_toy_detail& detail, Vec2 at, float at_depth, int wheel_spot);
  void group_check();
  void remove_outline_named(std::string_view name);
  void remove_outline_at(Vec2 at, bool x_only);
  bool outline_at(Vec2 at) const;
  void place_special(g8_solid_toy_detail& detail, int wheel_spot);
  const WheelFamily* wheel_family_of(std::string_view name) const;
  g8_solid_toy_detail& make_detail(Vec2 at, float at_depth);
  int group_count_ = 0;
  ClosingPraise praise_;
  std::vector<Handle<g8_solid_toy_detail>> details_made_;
  std::vector<Handle<g8_solid_toy_outline>> outlines_;
  Handle<fairy_helper> fairy_;
};

}  // namespace wk::game
