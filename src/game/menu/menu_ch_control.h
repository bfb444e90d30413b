// The hall's controller: greets the child, has the fairy introduce the place on the first
// visits, then keeps her pointing at one door or the other.
#pragma once

#include <string>

#include "game/frame/fsnd.h"
#include "game/game_object.h"

namespace wk::game {

class blacksmith;
class fairy_helper;

class menu_ch_control : public GameObject {
 public:
  void on_create() override;
  void on_screen_start() override;
  void on_screen_end() override;
  void on_step() override;
  void on_timer(int timer) override;
  void on_operation(int operation) override;

  // The introduction is over (or there is none): doors live, hints begin, the master waves.
  void menu_ready();
  // The parents' button was pressed: the introduction must not start under the gate.
  void cancel_intro() { stop_timer(k_timer_intro); }
  // The gate closed without success.
  void gate_closed();

  std::string hello;
  int hint = -1;

  static constexpr int k_timer_hint = 0;
  static constexpr int k_timer_intro = 1;
  static constexpr int k_timer_intro_limit = 2;
  static constexpr int k_timer_greeting = 10;
  static constexpr int op_menu_ready = 15;

 private:
  // True until the greeting of this visit has been heard to its end.
  bool greeting_in_progress() const { return !hello.empty() || static_cast<bool>(greeting_); }
  // While the desktop window has no focus the hall holds its sound and its timers (greeting,
  // introduction, door hints) and takes them up again when the focus comes back.
  void follow_window_focus();
  void come_back();
  bool away_ = false;
  bool paused_sound_ = false;  // the sound was paused here (not already by something else)
  Handle<fsnd> greeting_;
  Handle<blacksmith> master_;
  Handle<fairy_helper> fairy_;
};

}  // namespace wk::game
