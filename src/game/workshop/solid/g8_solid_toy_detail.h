// A detail of a solid toy: waits in the tray, is dragged onto the toy, snaps into place or goes
// back to the tray. Placed copies of wheels and the pieces that stand in for some details once
// placed are details too, placed from the start and never touchable.
#pragma once

#include <string>

#include "game/frame/drag.h"

namespace wk::game {

class g8_solid_1_control;

class g8_solid_toy_detail : public drag {
 public:
  void on_press() override;
  void on_release() override;
  void on_step() override;
  std::optional<Rect> touch_box() const override;

  // A detail offered in the tray at `tray_scale`, fading in.
  void offer(int toy_number, int index, float tray_scale);
  // A picture standing placed on the toy (wheel copies, stand-in pieces).
  void stand_placed(std::string_view piece_name, std::string_view path);
  // Sends it back to its tray spot.
  void return_to_tray();
  void set_picture(std::string_view path);

  std::string name;
  int toy = 0;
  int index = -1;  // into the toy's detail table; -1 for copies and stand-in pieces
  Vec2 tray;       // where it was created
  Vec2 target;
  float target_depth = 0;
  float start_scale = 1;
  float image_scale = 1;
  bool placed = false;
  bool returning = false;
  bool fading_in = false;
  float return_speed = 0;
  // The assembling stage that made it; empty for a detail on its own.
  Handle<g8_solid_1_control> control;

 private:
  bool in_tray_mask() const;
};

}  // namespace wk::game
