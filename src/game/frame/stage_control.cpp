/*
 * Runs a stage from entry to finish: creation starts the sound session and, unless restarted, the
 * curtain before build_stage, and finish_stage leads on to the next screen.
 */
#include "game/frame/stage_control.h"

#include "game/frame/end_anim.h"
#include "game/frame/screen_names.h"
#include "game/game.h"

namespace wk::game {

void stage_control::on_create() {
  stage_screen_ = scene().current_screen();
  restarted_ = globals().room_pre == stage_screen_;
  game().sounds.ss_start();
  if (!restarted_) open_curtain(game());
  build_stage();
}

void stage_control::on_step() {
  if (globals().os_type == OsKind::desktop && key_pressed(Key::right)) finish_stage();
}

void stage_control::on_screen_end() {
  game().sounds.ss_stop();
}

void stage_control::finish_stage() {
  // A second press of the key must not start another curtain.
  if (finished_) return;
  finished_ = true;
  close_curtain(game(), next_screen.empty() ? screen_menu : std::string_view(next_screen));
}

}  // namespace wk::game
