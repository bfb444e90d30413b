// The common button, the base of every button in the game: a press plays the tap sound and
// squashes the button to 95 % and back while every other button is untouchable, then runs the
// button's action. One button at a time may act.
#pragma once

#include "game/frame/buttons_table.h"
#include "game/frame/touch_object.h"

namespace wk::game {

class btn : public touch_object {
 public:
  void on_create() override;
  void on_press() override;
  void on_step() override;
  void on_draw() override;
  void on_screen_start() override;

  // The button's action, run when its press animation ends (kinds of button override it). Back
  // keys that reach a button run it at once instead, without animation or sound.
  virtual void on_click() {}

  // A press is being played: from the press until the action has run.
  bool pressing() const { return btn_frozen || btn_pos != 0; }
  // Whether any common button of the screen is in the middle of its press animation.
  static bool any_pressing(Scene& scene);
  // False while another button's press is playing.
  bool touchable() const;

  // Final so that the lock on other buttons' presses always applies; kinds of button change
  // their touch area through touch_box() instead.
  bool touch_test(Vec2 point) const final { return touchable() && hit(point, mt_prec); }

  PictureRef spr;                // label picture, for the kinds that have one
  Color col = btn_label_colour;  // label tint
  Vec2 label_offset;             // where the label sits from the button's position
  float btn_pos = 0;             // press animation progress: 0 idle, else 0.1 to 1
  bool btn_frozen = false;       // a press is being played; further presses are ignored
  float btn_start_x_scale = 1, btn_end_x_scale = btn_press_squash;
  float btn_start_y_scale = 1, btn_end_y_scale = btn_press_squash;
  float btn_delta_pos = btn_step;  // progress added per frame
  bool btn_auto_align = true;      // re-anchor to the visible area on each screen entry
  int btn_align_type = btn_align_nearest_corner;
  int btn_sfx = btn_sfx_button;  // tap sound: 1 snd_button, 2 snd_tap_alt, else none

 private:
  void play_tap();
  void finish_press();

  // The button whose press made this one untouchable; its end (or removal) frees this one.
  Handle<btn> locked_by_;
  std::int64_t press_frame_ = -1;
};

// Where a button designed at `design` stands in the visible area for alignment type 0: as far in
// from the nearest corner of the visible area as it was from that corner of the design area.
Vec2 anchored_position(const Globals& g, Vec2 design, int align_type);

}  // namespace wk::game
