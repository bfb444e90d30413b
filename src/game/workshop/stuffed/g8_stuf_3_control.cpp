/*
 * Runs the sewing stage on four flags shared with the toy and the machine, which each get a handle
 * back to this stage when they are built. Pressing and lifting go through start_sew and stop_sew,
 * which switch the sound, the machine's animation and the toy's sewing flag together, with move
 * telling whether they are on. Once sewing_finish is raised, the next step closes the seam and
 * sets level_end. The end of the praise line then comes back as op_finish, which finishes the
 * stage.
 */
#include "game/workshop/stuffed/g8_stuf_3_control.h"

#include <string>

#include "game/frame/fsnd.h"
#include "game/game.h"
#include "game/menu/fairy_helper.h"
#include "game/workshop/common/workshop_common.h"
#include "game/workshop/stuffed/g8_stuf_sewing_machine.h"
#include "game/workshop/stuffed/g8_stuf_sewing_toy.h"
#include "game/workshop/stuffed/sewing_table.h"

namespace wk::game {

void g8_stuf_3_control::build_stage() {
  Scene& s = scene();
  move = start_sewing = sewing_finish = level_end = false;
  base_ = game().sprites.loadSprite(sewing_base_picture, sewing_base_cache).picture;
  auto& toy = s.create<g8_stuf_sewing_toy>(sewing_needle, sewing_toy_depth);
  toy.control = handle_of(*this);
  toy_ = s.handle_of(toy);
  auto& machine = s.create<g8_stuf_sewing_machine>(sewing_machine_position, sewing_machine_depth);
  machine.control = handle_of(*this);
  machine_ = s.handle_of(machine);
  snd_lfplay(game(), sewing_line_task);
  fairy_ = handle_of(s.create<fairy_helper>(sewing_fairy_position, sewing_fairy_depth));
  set_timer(stage_hint_timer, sewing_first_hint_frames);
}

g8_stuf_sewing_machine* g8_stuf_3_control::machine() const {
  return machine_.get();
}

g8_stuf_sewing_toy* g8_stuf_3_control::toy() const {
  return toy_.get();
}

void g8_stuf_3_control::start_sew() {
  hide_fairy_help(game());
  stop_timer(stage_hint_timer);
  start_sewing = true;
  // The guard stands after the hint is hidden and its timer stopped, so a press during sewing or
  // after the seam still silences the fairy but does not start the sound and the machine again.
  if (move || level_end) return;
  game().sounds.snd(sewing_sound, true);
  if (auto* machine = machine_.get()) machine->play(sewing_machine_action);
  if (auto* toy = toy_.get()) toy->sewing = true;
  move = true;
}

void g8_stuf_3_control::stop_sew() {
  if (move) {
    if (auto* machine = machine_.get()) machine->play(sewing_machine_idle);
    if (auto* toy = toy_.get()) toy->sewing = false;
    move = false;
  }
  // This part runs even when nothing was moving. A release after the seam re-arms the hint timer,
  // but on_timer calls no fairy while the machine has mt_enable off.
  game().sounds.stop(sewing_sound);
  set_timer(stage_hint_timer, sewing_release_hint_frames);
}

void g8_stuf_3_control::end_of_seam() {
  // Set first because on_step and start_sew both test it: the seam closes once, and no later press
  // starts the machine again.
  level_end = true;
  move = false;
  stop_timer(stage_hint_timer);
  if (auto* machine = machine_.get()) {
    machine->play(sewing_machine_idle);
    machine->mt_enable = false;
  }
  if (auto* toy = toy_.get()) {
    toy->sewing = false;
    toy->mt_enable = false;
  }
  game().sounds.stop(sewing_sound);
  const int n = engine().random().range(1, sewing_praise_count);
  snd_lfplay(game(), std::string(sewing_praise_prefix) + std::to_string(n),
             handle_of<GameObject>(*this), op_finish);
}

void g8_stuf_3_control::on_step() {
  stage_control::on_step();
  if (sewing_finish && !level_end) end_of_seam();
}

void g8_stuf_3_control::on_timer(int timer) {
  if (timer != stage_hint_timer) return;
  // Re-armed before the checks, so a hint skipped now is tried again after sewing_hint_frames.
  set_timer(stage_hint_timer, sewing_hint_frames);
  const fairy_helper* fairy = fairy_.get();
  const g8_stuf_sewing_machine* machine = machine_.get();
  if (!fairy || fairy->shown() || !machine || !machine->mt_enable) return;
  call_fairy_help(game(), sewing_line_repeat, machine->pos.x, machine->pos.y);
}

void g8_stuf_3_control::on_operation(int operation) {
  if (operation == op_finish) finish_stage();
}

void g8_stuf_3_control::on_draw() {
  if (!base_) return;
  draw_picture(engine().platform().renderer, *base_,
               {.position = sewing_base_position, .depth = depth});
}

}  // namespace wk::game
