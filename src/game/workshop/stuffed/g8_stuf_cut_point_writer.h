// A developer's tool for drawing a cutting contour on a running screen (no screen of the game
// makes it): drag the points with a finger, add or remove points with the keypad, rebuild the
// curve with L, save the list with S and try a real cut along it with G.
#pragma once

#include <string>
#include <vector>

#include "game/frame/touch_object.h"
#include "runtime/curve.h"

namespace wk::game {

class g8_stuf_cut_point_writer : public touch_object {
 public:
  void on_create() override;
  void on_global_press() override;
  void on_release() override;
  void on_step() override;
  void on_draw() override;

  // The list as saved: [[x,y],[x,y],...] with whole numbers.
  std::string points_text() const;
  void save_points();
  void rebuild_curve();
  void add_point();
  void remove_point();
  void test_cut();

  std::vector<Vec2> points;
  Curve curve;  // empty until rebuilt
  int held = -1;

 private:
  PictureRef dot_;
};

}  // namespace wk::game
