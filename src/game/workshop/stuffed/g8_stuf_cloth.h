// The fabric on the board: its parts, tinted with the chosen fabric colour (the toy's pieces
// first, then the cloth around them), and the dotted cutting lines of the pieces. A cut piece's
// line fades and then its part leaves the fabric, the cut picture standing in its place; when
// every piece is cut the rest of the fabric fades away and the pieces take off a second later.
#pragma once

#include <array>

#include "game/game_object.h"
#include "game/workshop/stuffed/pattern_table.h"

namespace wk::game {

class g8_stuf_2_control;

class g8_stuf_cloth : public GameObject {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;

  // Lays the toy's parts out on the fabric.
  void show_toy(int toy_number);
  // The dotted line of a piece just cut starts to fade; its part goes with it.
  void fade_dot_line(int piece);
  // The leftover fabric fades out (once).
  void start_fade_out();

  int toy = 0;
  std::array<float, max_fabric_parts> cloth_p_x{};
  std::array<float, max_fabric_parts> cloth_p_y{};
  bool fade_out = false;
  int dotl_n = -1;
  float dotl_alpha = 0;
  // The pattern stage that made it; empty for a cloth on its own.
  Handle<g8_stuf_2_control> control;

 private:
  void clear_part(int part);

  std::array<PictureRef, max_fabric_parts> parts_;
  std::array<PictureRef, max_pattern_pieces> lines_;
  bool faded_ = false;
};

}  // namespace wk::game
