/*
 * Moves the scissors once round a closed curve, with cur_p running from 0 to 1 as the share
 * already cut. load_contour or load_points must follow creation, as they build the curve and set
 * the speed. on_step then advances in small sub-steps until finish_cut reports to the stage and
 * starts the fade that ends in destroy.
 */
#include "game/workshop/stuffed/g8_stuf_scissors.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/game.h"
#include "game/workshop/stuffed/cut_contour_table.h"
#include "game/workshop/stuffed/g8_stuf_2_control.h"
#include "game/workshop/stuffed/g8_stuf_pattern.h"
#include "game/workshop/stuffed/g8_stuf_toy.h"
#include "platform/log.h"

namespace wk::game {

namespace {
constexpr std::string_view cut_sound = "snd_game8_cut";
}  // namespace

void g8_stuf_scissors::on_create() {
  Sprite sprite = game().sprites.loadSprite(scissors_path, scissors_cache);
  skeleton = std::make_unique<SkeletonInstance>(sprite.skeleton);
  skeleton->set_track(scissors_track, true);
  cur_p = 0;
  spd = 4;
  opacity = 0;
  fading_in = true;
  start_move = true;
  game().sounds.snd(cut_sound);
}

void g8_stuf_scissors::load_contour() {
  const int toy = checked_stuffed_toy(globals().toy_type);
  const std::span<const Vec2> points = cut_contour(toy, p_num);
  if (points.size() < 2)
    log(LogLevel::warning, "scissors: no contour for toy ", toy, " piece ", p_num);
  load_points(points);
}

void g8_stuf_scissors::load_points(std::span<const Vec2> points) {
  // The curve is built four times larger, which keeps its sampling fine on small pieces.
  std::vector<Vec2> scaled;
  scaled.reserve(points.size());
  for (Vec2 p : points) scaled.push_back(p * scissors_curve_scale);
  cut_path = Curve(std::move(scaled), scissors_curve_precision);
  // Divided back, so length and the speed taken from it are in screen units.
  length = cut_path.length() / scissors_curve_scale;
  if (length <= 0) {
    // Nothing to go round: the piece counts as cut at once rather than hold the stage up.
    spd = 1;
    if (!points.empty()) pos = points.front();
    return;
  }
  // Each sub-step adds a tenth of this to cur_p, about 0.4 screen units on any piece. For a length
  // of 200, spd is 0.02 and cur_p grows by 0.002, so a round takes about 500 sub-steps.
  spd = 4 / length;
  pos = curve_point(0);
  // Pointing along the first stretch from the start.
  angle = direction_degrees(pos, curve_point(scissors_step / length)) - 90;
}

Vec2 g8_stuf_scissors::curve_point(float t) const {
  return cut_path.point_at(t) * (1 / scissors_curve_scale);
}

void g8_stuf_scissors::on_step() {
  if (fading_in) {
    opacity = std::min(1.0f, opacity + scissors_fade_step);
    if (opacity >= 1) fading_in = false;
  }
  if (fading_out) {
    opacity = std::max(0.0f, opacity - scissors_fade_step);
    if (opacity <= 0) {
      destroy();
      return;
    }
  }
  // The fades above run independently, so the cut already moves while the scissors fade in.
  if (!start_move) return;
  float turned = 0;
  for (int i = 0; i < scissors_sub_steps; ++i) {
    const Vec2 before = pos;
    cur_p += 0.1f * spd;
    if (cur_p >= 1) {
      finish_cut();
      return;
    }
    pos = curve_point(cur_p);
    const float heading = direction_degrees(before, pos) - 90;
    turned += std::abs(short_turn(heading - angle));
    angle = heading;
    // Ending the frame early is what slows the scissors in bends: with a limit of 10 and 4 degrees
    // per sub-step, the third is the last.
    if (turned > scissors_turn_limit) break;
  }
}

void g8_stuf_scissors::finish_cut() {
  pos = curve_point(0);
  fading_in = false;
  fading_out = true;
  // Clearing this keeps on_step from finishing the same cut again during the fade.
  start_move = false;
  g8_stuf_pattern* piece = target_id.get();
  g8_stuf_2_control* stage = control.get();
  if (stage && piece) stage->cut_finished(*piece);
}

void g8_stuf_scissors::on_animation_end(std::string_view track) {
  // Restarts the sound with each round of the snipping track, until the fade-out begins.
  if (track == scissors_track && !fading_out) game().sounds.snd(cut_sound);
}

void g8_stuf_scissors::on_operation(int operation) {
  if (operation == op_load_contour) load_contour();
}

void g8_stuf_scissors::on_destroy() {
  game().sounds.stop(cut_sound);
}

}  // namespace wk::game
