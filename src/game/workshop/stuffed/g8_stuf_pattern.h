// A paper pattern piece of the pattern stage. Laying: it fades in at the left edge, the child
// drags it onto its outline on the fabric, where it snaps and glides into place (dropped elsewhere
// it flies home). Cutting: a tap sends the scissors round it; then the paper fades, leaving the
// cut fabric piece, which finally flies up in an arc to the master.
#pragma once

#include <vector>

#include "game/frame/drag.h"

namespace wk::game {

class g8_stuf_2_control;

class g8_stuf_pattern : public drag {
 public:
  void on_press() override;
  void on_release() override;
  void on_step() override;
  void on_timer(int timer) override;
  void on_operation(int operation) override;
  void on_draw() override;

  // Gives the piece its pictures, its number and its target on the fabric.
  void show(int toy_number, int piece);
  // Becomes piece `piece`: its pictures, its number and its target. Pieces that look the same
  // trade numbers when one is laid on the other's outline.
  void take_number(int piece);
  // The scissors have gone all the way round: the paper fades and the cut piece stays.
  void start_cut_fade();
  // The cutting phase begins: a piece still gliding is put in its place first.
  void begin_cutting();
  bool faded_in() const { return faded_in_; }
  bool cut_fading() const { return cut_fade_; }
  bool in_flight() const { return path_.size() > 0 && !landed_; }
  bool landed() const { return landed_; }

  int numb = 0;
  float strt_x = 0;
  float strt_y = 0;
  float tar_x = 0;
  float tar_y = 0;
  float tar_rad = 0;
  bool placed = false;
  // The pattern stage that made it; empty for a piece on its own.
  Handle<g8_stuf_2_control> control;
  bool second_phase = false;
  bool back = false;
  float alpha = 0;   // the cut picture
  float alpha2 = 0;  // the flying picture
  bool end_round = false;

  static constexpr int op_start_cutting = 40;
  static constexpr int op_fly_to_master = 41;

 private:
  // The outline it would snap onto where it is now, -1 for none.
  int outline_under() const;
  void snap();
  void glide_home();
  void arrive_home();
  void follow_path();
  void start_cutting();
  void fly_to_master();
  void others_touchable(bool touchable) const;

  int toy_ = 0;
  float speed_ = 0;  // of the current glide
  bool faded_in_ = false;
  bool cut_fade_ = false;
  bool landed_ = false;
  PictureRef paper_;
  PictureRef tissue_;
  PictureRef tissue_fly_;
  // The flight to the master: the points still ahead, and the length of the last leg.
  std::vector<Vec2> path_;
  size_t path_next_ = 0;
  float last_leg_ = 0;
};

// Loads the paper picture of piece `piece` of the current toy.
PictureRef g8_pattern_sprite(Game& game, int piece);

}  // namespace wk::game
