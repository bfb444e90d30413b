/*
 * Runs the packaging screen as three steps counted by stage. build_stage sets out the table, the
 * master, the toy and the boxes; box_landed then moves the stage to 1 and toy_arrived moves it to
 * 2, each with a new line from the master. What a step needs becomes touchable when that line
 * ends, in on_master_track_end. Two taps then play the box's opening and closing, and box_finished
 * starts the praise that leads to finish_packaging.
 */
#include "game/workshop/packaging/g8_pack_control.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "game/frame/end_anim.h"
#include "game/frame/fsnd.h"
#include "game/game.h"
#include "game/menu/characters_table.h"
#include "game/menu/fairy_helper.h"
#include "game/workshop/common/g8_table.h"
#include "game/workshop/common/workshop_common.h"
#include "game/workshop/packaging/pack_table.h"
#include "game/workshop/solid/g8_solid_toy.h"
#include "game/workshop/stuffed/g8_stuf_toy.h"
#include "platform/log.h"

namespace wk::game {

namespace {
constexpr std::string_view solid_packaging = "rm_8_solid_packaging";
constexpr std::string_view stuffed_packaging = "rm_8_stuffed_packaging";
}  // namespace

void g8_pack_control::build_stage() {
  Scene& s = scene();
  Globals& g = globals();
  tray_alpha = pack_tray_start_opacity;

  // Shuffling all the design indices and taking the first boxes_offered of them gives boxes that
  // never repeat a design.
  std::array<int, gift_boxes.size()> designs{};
  std::iota(designs.begin(), designs.end(), 0);
  engine().random().shuffle(std::span<int>(designs));

  s.create<g8_table>(pack_table_position, pack_table_depth);
  auto& master = s.create<blacksmith>(pack_master_position, pack_master_depth);
  master.say(pack_line_box);
  master_ = s.handle_of(master);

  if (pack_toy* t = make_toy()) toy_ = s.handle_of(*t);

  for (int i = 0; i < boxes_offered; ++i) {
    // The three boxes stand at y 130, 294 and 458, with x counted from the left edge of the view.
    const Vec2 at{g.view_x + box_tray_x, box_tray_y + box_tray_step * i};
    s.create<g8_pack_package>(at, box_front_depth).show(designs[i]);
  }
  s.create<fairy_helper>(pack_fairy_position, pack_fairy_depth);
  restart_hint();
}

pack_toy* g8_pack_control::make_toy() {
  if (stage_screen() == stuffed_packaging) return make_stuffed_toy();
  // On a screen that is neither of the two the toy stays null, so code that uses toy() has to
  // check it.
  if (stage_screen() != solid_packaging) {
    log(LogLevel::warning, "packaging on ", stage_screen(), " has no toy figure");
    return nullptr;
  }
  int type = globals().solid_toy_type;
  // The type indexes solid_pack_toys, so a value outside the table falls back to the robot.
  if (type < 0 || type >= solid_toy_count) type = solid_robot;
  const SolidPackToy& place = solid_pack_toys[type];
  auto& figure = scene().create<g8_solid_toy>(place.start, pack_toy_depth);
  figure.start_packing(place.start, place.target);
  figure.show_parts(type, place.scale);
  return &figure;
}

pack_toy* g8_pack_control::make_stuffed_toy() {
  const int type = checked_stuffed_toy(globals().toy_type);
  const float y = stuf_pack_y + stuf_pack_shift[type];
  const Vec2 start{stuf_pack_x, y};
  auto& figure = scene().create<g8_stuf_toy>(start, pack_toy_depth);
  // The target height builds on the toy's own shifted y, so a change in stuf_pack_shift moves both
  // start and target.
  figure.start_packing(start, {stuf_pack_target_x, y + stuf_pack_box_drop[type]});
  figure.show_body(type);
  figure.col = globals().toy_sel_col;
  const float sc = type == stuf_hare ? stuf_pack_hare_scale : stuf_pack_scale;
  figure.scale = {sc, sc};
  g8_2_5_toy_setup(figure);
  return &figure;
}

void g8_pack_control::restart_hint() {
  set_timer(stage_hint_timer, pack_hint_frames);
}

void g8_pack_control::boxes_touchable() {
  // Boxes already fading are skipped, or a rejected box could be picked up while it disappears.
  for (auto* box : scene().all<g8_pack_package>())
    if (!box->fading) box->mt_enable = true;
}

void g8_pack_control::on_master_track_end(std::string_view track) {
  if (track == master_finish_speak) {
    // The stage is read when the speech ends, not when it began: 0 frees the offered boxes, 2 the
    // chosen one, as the others have been set fading by then.
    if (stage == 0 || stage == 2) boxes_touchable();
    if (stage == 1) {
      if (pack_toy* t = toy()) t->mt_enable = true;
    }
  } else if (track == master_happy) {
    if (praise_.joy_over()) finish_packaging();
  }
}

void g8_pack_control::box_landed(g8_pack_package& box) {
  restart_hint();
  box_ = scene().handle_of(box);
  tray_fade = true;
  for (auto* other : scene().all<g8_pack_package>()) {
    // The chosen box keeps the mt_enable = false from its release, so it cannot be tapped before
    // the stage 2 line ends.
    if (other == &box) continue;
    other->fading = true;
    other->mt_enable = false;
  }
  stage = 1;
  if (blacksmith* m = master_.get()) m->say(pack_line_toy);
}

void g8_pack_control::box_returned() {
  restart_hint();
  boxes_touchable();
}

void g8_pack_control::on_operation(int operation) {
  if (operation == pack_toy::op_toy_in_box || operation == pack_toy::op_toy_back_on_table) {
    toy_arrived(operation == pack_toy::op_toy_in_box);
  } else if (operation == op_praise_heard) {
    if (praise_.heard()) finish_packaging();
  } else {
    stage_control::on_operation(operation);
  }
}

void g8_pack_control::toy_arrived(bool in_box) {
  restart_hint();
  pack_toy* t = toy();
  if (!in_box) {
    // The stage stays at 1, so the toy can be tried again at once, without a new line.
    if (t) t->mt_enable = true;
    return;
  }
  stage = 2;
  if (blacksmith* m = master_.get()) m->say(pack_line_tap);
}

void g8_pack_control::box_tapped(g8_pack_package& box) {
  hide_fairy_help(game());
  if (&box != chosen_box() || !box.mt_enable) return;
  const std::string& now = box.track();
  // Only two idle tracks take a tap, so taps while the lid is moving, or after the box has closed,
  // change nothing.
  if (now == box_idle_table) {
    game().sounds.snd(gift_boxes[box.design].first_tap_sound);
    box.play(box_open, false);
    if (auto* b = box.back.get()) b->play(box_open, false);
  } else if (now == box_idle_open) {
    game().sounds.snd("snd_box_tap_2");
    box.play(box_close, false);
    if (auto* b = box.back.get()) b->play(box_close, false);
  }
}

void g8_pack_control::box_finished() {
  game().sounds.snd("snd_happy");
  blacksmith* m = master_.get();
  // The curtain waits for both his joy and the praise to be over.
  praise_.start(game(), handle_of<GameObject>(*this), op_praise_heard, m != nullptr);
  // praise_ is started first, so it is already under way when the happy track ends and joy_over is
  // asked.
  if (m) m->rejoice();
}

void g8_pack_control::on_step() {
  stage_control::on_step();
  if (globals().os_type == OsKind::desktop && key_pressed(Key::space) && !finished())
    close_curtain(game(), stuffed_packaging);
  if (tray_fade) tray_alpha = std::max(0.0f, tray_alpha - pack_tray_fade_step);
}

void g8_pack_control::on_timer(int timer) {
  if (timer != stage_hint_timer) return;
  // Rearmed before the checks, so a hint that is skipped now gets another chance after
  // pack_hint_frames.
  restart_hint();
  const fairy_helper* fairy = scene().first<fairy_helper>();
  if (!fairy || fairy->shown()) return;
  if (stage == 0) {
    for (auto* box : scene().all<g8_pack_package>()) {
      if (!box->mt_enable) continue;
      call_fairy_help(game(), pack_hint_box, box->pos.x, box->pos.y, box->spot.x, box->spot.y);
      return;
    }
  } else if (stage == 1) {
    if (pack_toy* t = toy(); t && t->mt_enable)
      call_fairy_help(game(), pack_hint_toy, t->pos.x, t->pos.y, t->pack_target.x,
                      t->pack_target.y);
  } else if (auto* box = chosen_box(); box && box->mt_enable) {
    call_fairy_help(game(), pack_hint_tap, box->pos.x, box->pos.y + pack_fairy_below_box);
  }
}

void g8_pack_control::on_draw() {
  if (tray_alpha > 0) draw_tray(game(), pack_tray_width, tray_alpha, depth, "<packaging tray>");
}

}  // namespace wk::game
