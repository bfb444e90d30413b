/*
 * Runs a scrolling wheel of years in which offset is the scroll position and age the row nearest
 * to it, worked out again at the end of each step. A press sets md, steps then turn finger
 * movement into glide_spd, and release calls snap, which picks a starting speed that runs out
 * exactly on a row. accept waits for that rest, passes the age to the window and destroys the
 * wheel, and on_destroy takes its two buttons along.
 */
#include "game/parents/age_input_list.h"

#include <algorithm>
#include <cmath>

#include "game/game.h"
#include "game/parents/age_drawing.h"
#include "game/parents/age_input_btn.h"
#include "game/parents/age_input_table.h"
#include "game/parents/age_input_window.h"
#include "game/parents/age_texts_table.h"

namespace wk::game {

namespace {
template <class T>
int sign_of(T v) {
  return (v > 0) - (v < 0);
}
// The nearest row to a scroll position.
int nearest_row(double offset) {
  return static_cast<int>(std::lround(offset / age_row_space));
}
}  // namespace

age_input_list::age_input_list(Handle<age_input_window> window, bool first_choice, int chosen_age)
    : window_(window), first_choice_arg_(first_choice), chosen_age_arg_(chosen_age) {}

void age_input_list::on_create() {
  space = age_row_space;
  wind_x_size = age_wheel_half_w;
  wind_y_size = age_wheel_half_h;
  first_choose = first_choice_arg_;
  total_years = first_choose ? age_rows_first : age_rows_again;
  age = first_choose ? age_empty_row : chosen_age_arg_;
  offset = age * space;
  current_year = age_current_year(game());
  solid_ = age_solid_picture(game());
  frame_ = game()
               .sprites.loadSprite(age_wheel_frame_picture.path, age_wheel_frame_picture.cache_name)
               .picture;
  title_ = age_text_picture(game(), age_texts_for(globals().current_mod).year, age_title_size,
                            age_short_width);
  const Handle<age_input_list> self = handle_of(*this);
  ok_ =
      handle_of(scene().create<age_input_btn>(pos + Vec2{age_wheel_button_dx, age_wheel_button_dy},
                                              depth - 1, self, age_input_btn::Kind::ok));
  cancel_ =
      handle_of(scene().create<age_input_btn>(pos + Vec2{-age_wheel_button_dx, age_wheel_button_dy},
                                              depth - 1, self, age_input_btn::Kind::cancel));
}

std::optional<Rect> age_input_list::touch_box() const {
  return Rect{pos.x - wind_x_size, pos.y - wind_y_size, wind_x_size * 2, wind_y_size * 2};
}

std::string age_input_list::row_text(int row) const {
  if (!first_choose) return std::to_string(current_year - row);
  if (row < age_empty_row) return std::to_string(current_year - row);
  if (row == age_empty_row) return "----";
  // The empty row takes up one place, so later rows are shifted by one, which accept undoes. With
  // current_year 2000, row 13 reads 1987, row 14 "----" and row 15 1986, which is age 14.
  return std::to_string(current_year - row + 1);
}

void age_input_list::on_press() {
  md = true;
  scroll = false;
  start_x = mt_mouse_x;
  start_y = prev_y = mt_mouse_y;
}

void age_input_list::on_step() {
  const double limit = total_years * space;
  if (md) {
    // Speed is twice the finger's movement since the last step, and the loss of 2 below applies as
    // well: 10 units up scroll by 18, 1 unit by nothing. A resting finger gives 0 and so stops a
    // running glide.
    glide_spd = (prev_y - mt_mouse_y) * 2.0;
    if ((offset <= 0 && glide_spd < 0) || (offset >= limit && glide_spd > 0)) glide_spd = 0;
    prev_y = mt_mouse_y;
    if (std::hypot(mt_mouse_x - start_x, mt_mouse_y - start_y) > age_drag_threshold) scroll = true;
  }
  if (glide_spd != 0) {
    const double size = std::fabs(glide_spd) - 2;
    if (size <= 0) {
      glide_spd = 0;
    } else {
      glide_spd = size * sign_of(glide_spd);
      offset += glide_spd;
      if (offset < 0) {
        offset = 0;
        // A speed of 1 is used up in the next step, so the wheel comes to rest at the end.
        glide_spd = -1;
      } else if (offset > limit) {
        offset = limit;
        glide_spd = 1;
      }
    }
  }
  age = nearest_row(offset);
}

// The loss comes off before each move, so speed 2t moves 2(t-1), then 2(t-2), down to 0, in sum
// t(t-1): t = 5 gives 8+6+4+2 = 20. This must match the loss in on_step, or glides would stop
// between rows.
double age_input_list::glide_distance(int t) {
  const int a = std::abs(t);
  return static_cast<double>((a - 1) * a) * sign_of(t);
}

// m is how far the planned landing misses a row; what is left of it at the best t is taken out of
// offset at once. With offset 80, d = 90 and t = 10 the landing is 170, 10 too far; t = 9 is 8
// short and t = 8 is 24 short, so the result is {88, 18}, and 88 + 72 = 160.
std::pair<double, double> age_input_list::snap(double offset, double d, int t) {
  double m = std::fmod(offset + d, static_cast<double>(age_row_space));
  if (m > age_row_space / 2) m -= age_row_space;
  const int s0 = sign_of(m);
  // Positive when the landing overshoots in the direction of travel, so that t shrinks; negative
  // when it falls short or the wheel is at rest, so that t grows toward the row.
  const int q = t == 0 ? -1 : s0 * sign_of(t);
  double best_m = age_row_space;
  int best_t = t;
  // Each round shortens or lengthens the glide by one frame while the landing error shrinks; the
  // cap only guards against a loop that rounding could keep alive.
  for (int round = 0; round < 1000 && std::fabs(best_m) >= std::fabs(m) && best_m != 0; ++round) {
    best_m = m;
    best_t = t;
    if (q > 0) {
      t -= s0;
      m -= 2.0 * t * q;
    } else {
      m -= 2.0 * t * q;
      t -= s0;
    }
  }
  return {offset - best_m, 2.0 * best_t};
}

void age_input_list::on_release() {
  if (!md) return;
  md = false;
  double d = 0;
  int t = 0;
  if (scroll) {
    const double speed = std::clamp(glide_spd, -static_cast<double>(age_max_glide),
                                    static_cast<double>(age_max_glide));
    t = static_cast<int>(speed / 2);  // whole part toward zero
    d = glide_distance(t);
    // A flick too weak to reach another row is dropped and the wheel returns to the nearest one.
    // From an exact row, t = 6 covers 30 and falls back, while t = 7 covers 42 and goes on.
    if (nearest_row(offset + d) == nearest_row(offset)) d = 0, t = 0;
  } else {
    // A tap brings the row under the finger into the band; half a row rounds away from it.
    const double s = std::round((mt_mouse_y - pos.y) / space) * space;
    const int dir = sign_of(s);
    // Builds the same sum as glide_distance until it covers s, so that d and t agree as snap
    // needs. For s = 80 it stops at d = 90, t = 10.
    while (std::fabs(d) < std::fabs(s)) {
      d += 2.0 * t;
      t += dir;
    }
  }
  const auto [settled, speed] = snap(offset, d, t);
  offset = settled;
  glide_spd = speed;
  scroll = false;
}

void age_input_list::accept() {
  // While a finger or a glide still holds the wheel, age can change, so OK does nothing.
  if (md || glide_spd != 0) return;
  if (first_choose && age == age_empty_row) return;
  int years = age;
  if (first_choose && age > age_empty_row) years = age - 1;
  if (age_input_window* w = window_.get()) w->take_age(years);
  remove_all();
}

void age_input_list::cancel() {
  remove_all();
}

void age_input_list::remove_all() {
  destroy();
}

void age_input_list::on_destroy() {
  if (auto* b = ok_.get()) b->destroy();
  if (auto* b = cancel_.get()) b->destroy();
}

const PictureRef& age_input_list::row_picture(int row) {
  // Each row is rendered once, when it first comes into view.
  PictureRef& p = row_pictures_[row];
  if (!p) p = age_text_picture(game(), row_text(row), age_year_size, age_short_width);
  return p;
}

void age_input_list::on_draw() {
  Game& g = game();
  age_fill(g, solid_, pos, age_panel_size, age_wheel_panel, depth);
  if (frame_ && frame_->usable()) {
    draw_picture(engine().platform().renderer, *frame_,
                 {.position = pos + Vec2{0, age_wheel_clip_dy}, .depth = depth});
  } else {
    age_fill(g, solid_, pos + Vec2{0, age_wheel_clip_dy}, {wind_x_size * 2 + 40, 230},
             age_wheel_frame, depth);
  }
  age_draw_text(g, title_, pos + Vec2{0, age_wheel_title_dy}, k_white, depth);
  const Vec2 clip_centre = pos + Vec2{0, age_wheel_clip_dy};
  // Two rows each way are needed: just before age moves on, row age + 2 is about 120 below the
  // wheel's centre, which is still within reach of the clip box.
  for (int row = age - 2; row <= age + 2; ++row) {
    if (row < 0 || row > total_years) continue;
    const float y = pos.y + row * space - static_cast<float>(offset);
    // Rows fade out over the edges of the clip box: a row whose words still reach into it
    // shows faintly, one beyond it not at all.
    const float reach = age_wheel_clip_half_h + age_year_size / 2 - std::fabs(y - clip_centre.y);
    if (reach <= 0) continue;
    // At rest the row above is 95 from the clip centre, so its reach is 15 and its fade 0.75; the
    // row below is 65 away and shows fully.
    const float fade = std::min(1.0f, reach / age_wheel_fade);
    age_draw_text(g, row_picture(row), {pos.x, y}, row == age ? age_black : age_grey, depth, fade);
  }
  age_fill(g, solid_, pos + Vec2{0, -41}, {wind_x_size * 2, 4}, age_black, depth);
  age_fill(g, solid_, pos + Vec2{0, 40}, {wind_x_size * 2, 4}, age_black, depth);
}

}  // namespace wk::game
