// Filling and decorating: two tufts of wool dragged onto the sewn toy fill it, then the bag fades
// away, the dark tray opens and the toy's accessories are offered a group at a time, the four
// choice accessories last, of which the child places one. Then the stage cheers and moves on.
#pragma once

#include <array>

#include "game/frame/stage_control.h"
#include "game/workshop/stuffed/g8_stuf_fill_toy.h"
#include "game/workshop/stuffed/stuffed_toy_table.h"

namespace wk::game {

class g8_stuf_4_control : public stage_control {
 public:
  void on_step() override;
  void on_draw() override;
  void on_timer(int timer) override;
  void on_operation(int operation) override;

  // A tuft has reached the toy: the next fill picture; after the last one the kit fades away.
  void next_fill_step();
  // Offers the next group of accessories once every accessory on the screen is placed.
  void offer_accessories();
  // Accessory `from` goes to the spot of `to`, one that looks just like it: the accessory that
  // was to go there, in the tray or still to come, takes `from` instead.
  void trade_accessories(int from, int to);

  int stage = 0;  // tufts delivered
  int toy = 0;
  Vec2 toy_centre;
  float kit_alpha = 1;
  bool kit_fading = false;
  float tray_alpha = 0;
  bool tray_opening = false;
  bool level_end = false;
  int acces_count = 0;  // accessories offerable
  int curnt_n = 0;      // accessory indices not yet offered
  // The accessory offered for each index (the same index unless two that look alike traded).
  std::array<int, max_accessory_pictures> offer_as{};

  static constexpr int op_finish = 40;
  static constexpr int op_decorating_task = 41;  // the line playing when the tray opened is over

 protected:
  void build_stage() override;

 private:
  void g8_accessories_load();
  void step_kit();
  void step_tray();
  void say_decorating_task();

  Handle<g8_stuf_fill_toy> fill_toy_;
  PictureRef bag_back_;
  PictureRef deco_tuft_;
  bool praised_ = false;
};

}  // namespace wk::game
