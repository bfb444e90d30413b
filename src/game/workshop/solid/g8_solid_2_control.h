// Painting: the built toy stands in the middle made of part pictures, eight paint pots wait on a
// board. The child picks a paint and taps parts to paint them; once most of the toy is painted the
// next-stage button fades in and leads to packaging. Every paint is stored for packaging at once.
#pragma once

#include <string>
#include <vector>

#include "game/frame/stage_control.h"
#include "game/workshop/common/g8_stuf_btn_next_lvl.h"

namespace wk::game {

class fairy_helper;
class g8_solid_part;
class g8_solid_paint;

class g8_solid_2_control : public stage_control {
 public:
  void on_draw() override;
  void on_timer(int timer) override;
  void on_operation(int operation) override;

  void part_pressed(g8_solid_part& part);
  void completion_check();
  // Painted share of the counted parts, in percent.
  float painted_share() const;
  g8_solid_paint* selected_pot() const;
  std::vector<g8_solid_paint*> live_pots() const;

  std::string toy_name;
  int toy = 0;
  bool level_end = false;
  bool all_parts_painted = false;
  bool first_help = false;

 protected:
  void build_stage() override;

 private:
  Handle<g8_stuf_btn_next_lvl> button_;
  std::vector<Handle<g8_solid_paint>> pots_;
  std::vector<Handle<g8_solid_part>> parts_;
  Handle<fairy_helper> fairy_;
  PictureRef board_;
};

}  // namespace wk::game
