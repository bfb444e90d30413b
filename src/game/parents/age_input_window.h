// The age gate's window: an explanation, a year-of-birth field that opens the year wheel, a
// confirm button and a privacy-policy link. Confirming hands the age to the consent service and
// to analytics and opens the menu; the game keeps no record of it. Sound is paused meanwhile.
#pragma once

#include <string>

#include "game/frame/touch_object.h"
#include "runtime/handle.h"

namespace wk::game {

class age_input_list;
class age_input_confirm;
class age_input_link;

class age_input_window : public touch_object {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_press() override;
  void on_release() override;
  void on_destroy() override;
  std::optional<Rect> touch_box() const override;

  // Opens the wheel unless it is open: on the chosen age once a year has been chosen.
  void open_wheel();
  bool wheel_open() const;
  // The wheel's OK: the year is chosen.
  void take_age(int years);
  // The confirm button's action.
  void confirm();
  // The year shown in the field for the chosen age.
  int chosen_year() const;

  bool start = true;
  int age = 0;
  bool press = false;
  float blink_c = 0;
  float wind_x_size = 0, wind_y_size = 0;
  PictureRef text_str;
  std::string NameRoomMenu;
  int current_year = 0;

 private:
  Handle<age_input_list> wheel_;
  Handle<age_input_confirm> confirm_;
  Handle<age_input_link> link_;
  PictureRef solid_;
  PictureRef select_;      // spr_age_select
  PictureRef field_text_;  // "----" or the year, rendered when it changes
  int field_year_ = -1;
  bool sound_paused_ = false;
};

// The current year by the device's clock.
int age_current_year(const Game& game);
// The age gate's screen: its window.
void create_age_input_screen(Game& game);

}  // namespace wk::game
