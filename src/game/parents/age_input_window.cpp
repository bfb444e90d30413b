/*
 * Shows a panel with a year field and holds the answer: start stays true until a year is taken,
 * and age then counts back from current_year. Pressing the field, or confirming with no year yet,
 * opens the wheel, which calls take_age before it goes. A confirm with a year sends the age out,
 * resumes the sound paused in on_create, changes the screen and removes the gate's objects.
 */
#include "game/parents/age_input_window.h"

#include <chrono>
#include <cmath>

#include "game/analytics/send_event.h"
#include "game/frame/screens.h"
#include "game/game.h"
#include "game/parents/age_drawing.h"
#include "game/parents/age_input_confirm.h"
#include "game/parents/age_input_link.h"
#include "game/parents/age_input_list.h"
#include "game/parents/age_input_table.h"
#include "game/parents/age_texts_table.h"
#include "game/parents/consent_table.h"

namespace wk::game {

// Takes the clock as seconds since the 1970 epoch with no time zone applied, so around New Year
// the result can differ from the local year.
int age_current_year(const Game& game) {
  using namespace std::chrono;
  const sys_seconds now{seconds{game.engine.platform().device.unix_time()}};
  return static_cast<int>(year_month_day{floor<days>(now)}.year());
}

void create_age_input_screen(Game& game) {
  game.engine.scene().create<age_input_window>(age_window_position, age_window_depth);
}

void age_input_window::on_create() {
  wind_x_size = age_field_half_w;
  wind_y_size = age_field_half_h;
  NameRoomMenu = std::string(screen_menu);
  current_year = age_current_year(game());
  game().sounds.pause_all();
  sound_paused_ = true;
  send_event(game(), "ads_counter", {"age_gate", "age_request"});
  start = true;
  age = 0;
  solid_ = age_solid_picture(game());
  select_ =
      game().sprites.loadSprite(age_select_picture.path, age_select_picture.cache_name).picture;
  const AgeTexts& texts = age_texts_for(globals().current_mod);
  text_str = age_text_picture(game(), texts.explanation, age_explanation_size,
                              age_explanation_width, 1, age_explanation_box_height);
  Scene& s = scene();
  confirm_ = handle_of(
      s.create<age_input_confirm>(pos + Vec2{0, age_confirm_dy}, depth - 1, handle_of(*this)));
  link_ = handle_of(s.create<age_input_link>(age_link_offset, depth - 1));
}

std::optional<Rect> age_input_window::touch_box() const {
  return Rect{pos.x - wind_x_size, pos.y - wind_y_size, wind_x_size * 2, wind_y_size * 2};
}

void age_input_window::on_step() {
  blink_c += age_blink_step;
  // The open wheel covers the confirm button: a tap beside its OK must not confirm.
  if (auto* b = confirm_.get()) b->mt_enable = !wheel_open();
}

void age_input_window::on_press() {
  if (press) return;
  press = true;
  open_wheel();
}

void age_input_window::on_release() {
  press = false;
}

void age_input_window::on_destroy() {
  // However the gate goes, the game's sound does not stay paused behind it.
  if (sound_paused_) game().sounds.resume_all();
  sound_paused_ = false;
}

bool age_input_window::wheel_open() const {
  // Nothing in this class resets wheel_: the handle giving null once the wheel has gone is what
  // lets it open again.
  return wheel_.get() != nullptr;
}

void age_input_window::open_wheel() {
  if (wheel_open()) return;
  // A smaller depth is nearer the front: the confirm button is at depth - 1, so the wheel at depth
  // - 2 covers it.
  wheel_ = handle_of(scene().create<age_input_list>(pos, depth - age_wheel_depth_step,
                                                    handle_of(*this), start, age));
}

void age_input_window::take_age(int years) {
  age = years;
  start = false;
}

// A plain difference of calendar years; month and day play no part.
int age_input_window::chosen_year() const {
  return current_year - age;
}

void age_input_window::confirm() {
  if (start) {
    open_wheel();
    return;
  }
  engine().platform().extensions.request(consent_set_age_method, {{"age", age}});
  send_event(game(), "ads_counter", {"age_gate", "age_input", age});
  // Age 13 is reported as 0 and age 14 as 1.
  send_event(game(), "ads_counter", {"age_gate", "adult", age > age_adult_above ? 1 : 0});
  game().sounds.resume_all();
  // Cleared so that on_destroy does not resume the sound a second time.
  sound_paused_ = false;
  game().change_screen(NameRoomMenu, true);
  // on_destroy deals only with the sound, so the gate's other objects are removed here one by one.
  if (auto* w = wheel_.get()) w->destroy();
  if (auto* b = confirm_.get()) b->destroy();
  if (auto* l = link_.get()) l->destroy();
  destroy();
}

void age_input_window::on_draw() {
  Game& g = game();
  age_fill(g, solid_, pos, age_panel_size, k_white, depth);
  // The year field: two lines framing it and its highlight.
  const float left = pos.x - 80, right = pos.x + 78;
  const Vec2 line{right - left, 5};
  const float mid_x = (left + right) / 2;
  // With no year chosen the highlight pulses between invisible and full; at 0.2 per step one pulse
  // takes about 31 steps.
  const float opacity = start ? 0.5f + 0.5f * std::sin(blink_c) : 1.0f;
  if (select_ && select_->usable()) {
    draw_picture(engine().platform().renderer, *select_,
                 {{mid_x, pos.y}, {1, 1}, 0, k_white, opacity, depth, BlendMode::normal});
  } else {
    age_fill(g, solid_, {mid_x, pos.y}, {right - left, 96}, age_field_highlight, depth, opacity);
  }
  age_fill(g, solid_, {mid_x, pos.y - 51}, line, age_black, depth);
  age_fill(g, solid_, {mid_x, pos.y + 50}, line, age_black, depth);
  age_draw_text(g, text_str, pos + Vec2{0, age_explanation_dy}, age_black, depth);
  // field_year_ starts at -1, the value that also stands for "----", so on the first draw it is
  // the check for a missing picture that gets the text rendered.
  if (!field_text_ || field_year_ != (start ? -1 : chosen_year())) {
    field_year_ = start ? -1 : chosen_year();
    field_text_ = age_text_picture(g, start ? "----" : std::to_string(field_year_), age_year_size,
                                   age_short_width);
  }
  age_draw_text(g, field_text_, pos, age_black, depth);
}

}  // namespace wk::game
