/*
 * Drives filling and decorating as a chain of phases. Delivered tufts raise stage, the full toy
 * sets kit_fading, the vanished kit sets tray_opening, and the open tray offers the first group of
 * accessories. Each placed accessory calls back into offer_accessories, which counts curnt_n down
 * and, when nothing is left to offer, raises level_end. The tray then closes, and the end of the
 * praise line finishes the stage through op_finish.
 */
#include "game/workshop/stuffed/g8_stuf_4_control.h"

#include <algorithm>
#include <string>

#include "game/frame/fsnd.h"
#include "game/game.h"
#include "game/menu/fairy_helper.h"
#include "game/workshop/common/workshop_common.h"
#include "game/workshop/stuffed/filling_table.h"
#include "game/workshop/stuffed/g8_stuf_accessory.h"
#include "game/workshop/stuffed/g8_stuf_toy.h"
#include "game/workshop/stuffed/g8_stuf_wool.h"
#include "game/workshop/stuffed/g8_stuf_wool_beg.h"
#include "game/workshop/stuffed/stuffed_toy_table.h"

namespace wk::game {

void g8_stuf_4_control::build_stage() {
  Scene& s = scene();
  toy = checked_stuffed_toy(globals().toy_type);
  const StuffedToySpec& info = stuffed_toys[toy];
  toy_centre = fill_toy_centre;
  // The shift must come before anything is created, because the filling toy, the tufts and later
  // the accessories all take their place from toy_centre.
  if (toy == stuf_parrot) toy_centre.x += fill_parrot_shift;

  for (int i = 0; i < static_cast<int>(info.fill_pictures.size()); ++i)
    game().sprites.loadSprite(info.fill_pictures[i], "spr_fill_" + std::to_string(i));
  bag_back_ = workshop_picture(game(), wool_bag_back_picture);
  deco_tuft_ = workshop_picture(game(), wool_tuft_pictures[0]);
  auto& fill_toy = s.create<g8_stuf_fill_toy>(toy_centre, fill_toy_depth);
  fill_toy.show_step(0);
  fill_toy_ = s.handle_of(fill_toy);
  s.create<g8_stuf_wool_beg>(wool_bag_position, wool_bag_depth);
  for (Vec2 at : wool_tuft_positions) s.create<g8_stuf_wool>(at, wool_depth).target = toy_centre;

  snd_lfplay(game(), fill_line_task);
  g8_accessories_load();
  s.create<fairy_helper>(fill_fairy_position, fill_fairy_depth);
  set_timer(stage_hint_timer, fill_first_hint_frames);
}

void g8_stuf_4_control::g8_accessories_load() {
  const StuffedToySpec& info = stuffed_toys[toy];
  for (int j = 0; j < info.picture_count; ++j)
    game().sprites.loadSprite(info.accessories[j].path, "spr_acces_" + std::to_string(j));
  acces_count = offerable_count(info);
  // Offering runs from the highest index down to 0, so curnt_n is both the number left and one
  // above the next index to offer. The low indices, the choice accessories, therefore come last.
  curnt_n = acces_count;
  for (int j = 0; j < max_accessory_pictures; ++j) offer_as[static_cast<size_t>(j)] = j;
}

// Searches the unplaced accessories on the screen first, passing over one with md 1, and then the
// slots not yet offered. For example, when 7 is dropped on the spot of 5 while curnt_n is 6,
// offer_as[5] becomes 7, and the tray later offers 7 in place of 5.
void g8_stuf_4_control::trade_accessories(int from, int to) {
  for (auto* a : scene().all<g8_stuf_accessory>()) {
    if (a->placed || a->spr_numb != to || a->md == 1) continue;
    a->take_index(from);
    return;
  }
  for (int i = 0; i < curnt_n; ++i) {
    if (offer_as[static_cast<size_t>(i)] != to) continue;
    offer_as[static_cast<size_t>(i)] = from;
    return;
  }
}

void g8_stuf_4_control::next_fill_step() {
  // Calls after the toy is full are ignored, so stage never passes fill_steps and the kit starts
  // to fade only once.
  if (stage >= fill_steps) return;
  ++stage;
  if (g8_stuf_fill_toy* t = fill_toy_.get()) t->show_step(stage);
  if (stage < fill_steps) return;
  // The toy is full: the spare tuft goes away with the bag.
  for (auto* tuft : scene().all<g8_stuf_wool>()) tuft->mt_enable = false;
  kit_fading = true;
}

void g8_stuf_4_control::offer_accessories() {
  // Tested before the check for unplaced accessories: once the choice group is out curnt_n is 0,
  // so placing one of them ends the decorating whatever became of the others.
  if (curnt_n <= 0) {
    level_end = true;
    return;
  }
  for (const auto* a : scene().all<g8_stuf_accessory>())
    if (!a->placed) return;
  // A group of extras is cut short so that it never eats into the choice group. With four choice
  // accessories and five left, m is 1, and the next call offers the last four together.
  const int m = curnt_n == choice_group_size
                    ? choice_group_size
                    : std::clamp(curnt_n - choice_group_size, 1, max_extra_group);
  const Globals& g = globals();
  for (int p = 1; p <= m && curnt_n - p >= 0; ++p) {
    // Spreads the group evenly with a gap at both ends: three accessories stand at 1/4, 2/4 and
    // 3/4 of accessory_tray_span.
    const Vec2 at{g.view_x + accessory_tray_x,
                  static_cast<float>(p) * accessory_tray_span / static_cast<float>(m + 1)};
    scene()
        .create<g8_stuf_accessory>(at, accessory_depth)
        .offer(toy, offer_as[static_cast<size_t>(curnt_n - p)], toy_centre);
  }
  curnt_n = std::max(0, curnt_n - m);
}

// One alpha fades the bag, the tufts and the pictures drawn in on_draw together. The tray starts
// to open only when it reaches zero and the objects are destroyed, so the two never overlap.
void g8_stuf_4_control::step_kit() {
  if (!kit_fading) return;
  kit_alpha = std::max(0.0f, kit_alpha - kit_fade_step);
  for (auto* bag : scene().all<g8_stuf_wool_beg>()) bag->opacity = kit_alpha;
  for (auto* tuft : scene().all<g8_stuf_wool>()) tuft->opacity = kit_alpha;
  if (kit_alpha > 0) return;
  kit_fading = false;
  for (auto* bag : scene().all<g8_stuf_wool_beg>()) bag->destroy();
  for (auto* tuft : scene().all<g8_stuf_wool>()) tuft->destroy();
  tray_opening = true;
}

void g8_stuf_4_control::step_tray() {
  if (tray_opening) {
    tray_alpha = std::min(deco_tray_open, tray_alpha + deco_tray_fade_step);
    if (tray_alpha >= deco_tray_open - 1e-4f) {
      tray_alpha = deco_tray_open;
      tray_opening = false;
      // The stage's next instruction never cuts the one being heard (a quick child fills the
      // toy before the filling task is over): it waits for that line's end.
      if (fsnd* now = speaking_voice(game()))
        now->join(handle_of<GameObject>(*this), op_decorating_task);
      else
        say_decorating_task();
      set_timer(stage_hint_timer, fill_hint_frames);
      offer_accessories();
    }
    return;
  }
  // Closing waits until the tray has finished opening, since the branch above returns first. The
  // praised_ flag keeps the praise line from being played again on later steps.
  if (!level_end || praised_ || tray_alpha <= 0) return;
  for (auto* a : scene().all<g8_stuf_accessory>())
    if (!a->placed) a->fading_out = true;
  tray_alpha = std::max(0.0f, tray_alpha - deco_tray_fade_step);
  if (tray_alpha > 0) return;
  praised_ = true;
  stop_timer(stage_hint_timer);
  const int n = engine().random().range(1, fill_praise_count);
  snd_lfplay(game(), std::string(fill_praise_prefix) + std::to_string(n),
             handle_of<GameObject>(*this), op_finish);
}

void g8_stuf_4_control::say_decorating_task() {
  // A child who has already finished decorating hears the praise instead.
  if (level_end) return;
  snd_lfplay(game(), deco_line_task);
}

void g8_stuf_4_control::on_step() {
  stage_control::on_step();
  // The key passes the same tests as a placed accessory, so it adds no group while one is
  // unplaced, but with curnt_n at 0 it ends the decorating.
  if (globals().os_type == OsKind::desktop && key_pressed(Key::up)) offer_accessories();
  step_kit();
  step_tray();
}

void g8_stuf_4_control::on_timer(int timer) {
  if (timer != stage_hint_timer) return;
  set_timer(stage_hint_timer, fill_hint_frames);
  const fairy_helper* fairy = scene().first<fairy_helper>();
  if (!fairy || fairy->shown()) return;
  // Gives at most one hint per timer run: a tuft that can still be dragged goes first, and
  // accessories are considered only when there is none. The second pair of coordinates is the toy,
  // where the dragged thing belongs.
  for (auto* tuft : scene().all<g8_stuf_wool>()) {
    if (!tuft->mt_enable) continue;
    call_fairy_help(game(), fill_line_repeat, tuft->pos.x, tuft->pos.y, toy_centre.x, toy_centre.y);
    return;
  }
  for (auto* a : scene().all<g8_stuf_accessory>()) {
    if (!a->mt_enable) continue;
    call_fairy_help(game(), deco_line_repeat, a->pos.x, a->pos.y, toy_centre.x, toy_centre.y);
    return;
  }
}

void g8_stuf_4_control::on_operation(int operation) {
  if (operation == op_finish) finish_stage();
  if (operation == op_decorating_task) say_decorating_task();
}

void g8_stuf_4_control::on_draw() {
  Renderer& renderer = engine().platform().renderer;
  if (kit_alpha > 0 && bag_back_) {
    draw_picture(renderer, *bag_back_,
                 {.position = wool_bag_back_position, .opacity = kit_alpha, .depth = depth});
    if (deco_tuft_)
      for (Vec2 at : wool_deco_positions)
        draw_picture(renderer, *deco_tuft_, {.position = at, .opacity = kit_alpha, .depth = depth});
  }
  // Rescales the opening progress to the shown opacity, so a tray at half of deco_tray_open is
  // drawn at half of deco_tray_shown_opacity.
  if (tray_alpha > 0)
    draw_tray(game(), deco_tray_width, tray_alpha / deco_tray_open * deco_tray_shown_opacity, depth,
              "<decorating tray>", deco_tray_colour);
}

}  // namespace wk::game
