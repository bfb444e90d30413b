// An accessory in the decorating tray: dragged near the toy it jumps to its own spot on it and
// stays; dropped far away it flies back to the tray.
#pragma once

#include "game/frame/drag.h"

namespace wk::game {

class g8_stuf_accessory : public drag {
 public:
  void on_step() override;
  void on_press() override;
  void on_release() override;
  void on_arrive() override;

  // Shows accessory `index` of toy `toy_number` in the tray, fading in.
  void offer(int toy_number, int index, Vec2 toy_centre);
  // Becomes accessory `index` (one that looks the same): its number and its spot.
  void take_index(int index);

  int toy = 0;
  int spr_numb = 0;  // the accessory's index
  Vec2 tray;
  Vec2 spot;
  Vec2 target;
  bool placed = false;
  bool returning = false;
  bool fading_in = false;
  bool fading_out = false;
  float tray_scale = 1;  // its size in the tray and in the hand

 private:
  void box_for_tray();
  float flight_length_ = 0;  // of the flight to its spot
};

}  // namespace wk::game
