// The year wheel of the age gate: rows of years that a finger drags and flicks, gliding to a
// stop exactly on a row; OK hands the row's age to the window, Cancel leaves it as it was.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "game/frame/touch_object.h"
#include "runtime/handle.h"

namespace wk::game {

class age_input_window;
class age_input_btn;

class age_input_list : public touch_object {
 public:
  age_input_list(Handle<age_input_window> window, bool first_choice, int chosen_age);

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_press() override;
  void on_release() override;
  void on_destroy() override;
  std::optional<Rect> touch_box() const override;

  void accept();
  void cancel();

  // The text of a row: a year, or "----" for the empty row of a first choice.
  std::string row_text(int row) const;
  // The distance a glide starting at speed 2t covers while losing 2 per frame.
  static double glide_distance(int t);
  // Settles a glide of `t` frames from `offset` (with `d` its distance) exactly on a row: the
  // correction taken at once and the glide speed to start. Returned as {new offset, speed}.
  static std::pair<double, double> snap(double offset, double d, int t);

  float space = 0;
  bool first_choose = false;
  int total_years = 0;
  int age = 0;
  double offset = 0;
  double glide_spd = 0;
  bool md = false;
  bool scroll = false;
  float prev_y = 0, start_x = 0, start_y = 0;
  float wind_x_size = 0, wind_y_size = 0;
  int current_year = 0;

 private:
  void remove_all();
  const PictureRef& row_picture(int row);
  std::map<int, PictureRef> row_pictures_;
  Handle<age_input_window> window_;
  Handle<age_input_btn> ok_, cancel_;
  PictureRef solid_, title_;
  PictureRef frame_;  // spr_age_window
  bool first_choice_arg_;
  int chosen_age_arg_;
};

}  // namespace wk::game
