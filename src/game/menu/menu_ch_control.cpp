/*
 * Drives the hall from entry to exit, mostly through timers. Entry creates the doors, the master
 * and the fairy, then either arms the introduction or goes straight to menu_ready. The
 * introduction freezes touch and ends in menu_ready too, through the fairy's closing operation or
 * the time limit. After that the hint timer re-arms itself. on_create has to run before
 * on_screen_start, which fills the greeting that on_create clears and resets the first-visit flag
 * that on_create reads.
 */
#include "game/menu/menu_ch_control.h"

#include <cmath>

#include "game/frame/btn.h"
#include "game/frame/fsnd.h"
#include "game/frame/modal_window.h"
#include "game/frame/mt_pool.h"
#include "game/frame/settings_store.h"
#include "game/game.h"
#include "game/menu/blacksmith.h"
#include "game/menu/characters_table.h"
#include "game/menu/fairy_helper.h"
#include "game/menu/menu_ch_door.h"
#include "game/menu/menu_table.h"
#include "platform/log.h"

namespace wk::game {

namespace {
// A missing setting, or one that is not stored as an integer (true or 1.0, say), counts as 1, so a
// new player gets the introduction.
int intro_enable(const Globals& g) {
  auto it = g.setting.find("intro_enable");
  return it != g.setting.end() && it->is_number_integer() ? it->get<int>() : 1;
}
void freeze_touch(Scene& scene, bool on) {
  if (mtPool* pool = scene.first<mtPool>()) pool->mt_freeze = on;
}
}  // namespace

void menu_ch_control::on_create() {
  game().sounds.ss_start();
  hello.clear();
  set_timer(k_timer_greeting, greeting_delay_frames);
  Scene& s = scene();
  for (const DoorSpec& door : menu_doors)
    s.create<menu_ch_door>(door.position, door_depth, std::string(door.next_screen));
  blacksmith& master = s.create<blacksmith>(menu_master_position, k_default_depth);
  master.mt_enable = false;
  master_ = s.handle_of(master);
  fairy_helper& fairy = s.create<fairy_helper>(menu_fairy_position, menu_fairy_depth);
  fairy.scale = {-1, 1};
  fairy_ = s.handle_of(fairy);
  // The doors and the master have to exist by now, because menu_ready may run right here and works
  // on them.
  if (intro_enable(globals()) == 1) {
    set_timer(k_timer_intro,
              globals().menu_first_visit ? intro_delay_first_frames : intro_delay_later_frames);
  } else {
    menu_ready();
  }
}

void menu_ch_control::on_screen_start() {
  Globals& g = globals();
  const bool intro = intro_enable(g) == 1;
  if (intro && g.menu_first_visit) {
    hello = std::string(greeting_first);
  } else if ((!intro && g.menu_first_visit) || g.hello != 0) {
    hello = std::string(greeting_again);
  }
  g.hello = 0;
  g.menu_first_visit = false;
}

void menu_ch_control::on_screen_end() {
  // Undoes a pause made here before leaving, since the note of it goes away with this object.
  come_back();
  game().sounds.ss_stop();
}

void menu_ch_control::on_step() {
  follow_window_focus();
}

void menu_ch_control::follow_window_focus() {
  const InputFrame& input = engine().input();
  if (input.focus_lost && !away_) {
    away_ = true;
    paused_sound_ = !game().sounds.paused();
    if (paused_sound_) game().sounds.pause_all();
  }
  if (input.focus_gained) come_back();
  // Held timers: each frame away puts them off by that frame.
  if (away_) shift_timers(1);
}

void menu_ch_control::come_back() {
  if (!away_) return;
  away_ = false;
  if (paused_sound_) game().sounds.resume_all();
  paused_sound_ = false;
}

void menu_ch_control::on_timer(int timer) {
  Scene& s = scene();
  switch (timer) {
    case k_timer_greeting:
      if (!hello.empty()) {
        // The handle is filled before the text is cleared, so greeting_in_progress has no gap
        // between the two. On a later visit both timers are set to 60 frames, and whichever runs
        // first, the introduction waits.
        greeting_ = snd_lfplay(game(), hello);
        hello.clear();
      }
      break;
    case k_timer_intro:
      if (greeting_in_progress()) {
        // The fairy begins only once the greeting has been heard: two voices never overlap.
        set_timer(k_timer_intro, intro_after_greeting_frames);
      } else if (!dialog_open(s) && !gate_open(s)) {
        freeze_touch(s, true);
        call_fairy_help(game(), intro_line, s.handle_of<GameObject>(*this));
        // However long the line or the fairy's tracks claim to be, touch comes back.
        set_timer(k_timer_intro_limit, intro_limit_frames);
      } else {
        set_timer(k_timer_intro, intro_retry_frames);
      }
      break;
    case k_timer_hint:
      if (!dialog_open(s) && !gate_open(s)) {
        // The first side is drawn at random, then they alternate: 1 points left and stores 0, 0
        // points right and stores 1. A turn skipped for a dialog or the gate leaves the side as it
        // was.
        if (hint == -1) hint = engine().random().range(0, 1);
        fairy_helper* fairy = fairy_.get();
        if (hint == 1) {
          hint = 0;
          call_fairy_help(game(), door_hint_line, hint_left_door.x, hint_left_door.y);
          // Only the sign changes, so her size is kept whichever way she faced before.
          if (fairy) fairy->scale.x = std::abs(fairy->scale.x);  // facing right, towards the door
        } else {
          hint = 1;
          call_fairy_help(game(), door_hint_line, hint_right_door.x, hint_right_door.y);
          if (fairy) fairy->scale.x = -std::abs(fairy->scale.x);
        }
      }
      set_timer(k_timer_hint, hint_interval_frames);
      break;
    case k_timer_intro_limit:
      log(LogLevel::warning, "menu: the introduction did not end within ",
          intro_limit_frames / k_frames_per_second, " s; the menu goes on without it");
      // Her link to this controller is cut first, because menu_ready is called directly below and
      // should not be asked for again by her.
      if (fairy_helper* fairy = fairy_.get()) fairy->creator.reset();
      hide_fairy_help(game());
      menu_ready();
      break;
    default:
      break;
  }
}

void menu_ch_control::on_operation(int operation) {
  if (operation == op_menu_ready) menu_ready();
}

void menu_ch_control::menu_ready() {
  // Left running, the limit would fire after the introduction had ended, hide the fairy in the
  // middle of a hint and start all this again.
  stop_timer(k_timer_intro_limit);
  Globals& g = globals();
  if (intro_enable(g) == 1) {
    // Storing 0 makes this branch run once; later visits skip the introduction and have no frozen
    // touch to lift.
    g.setting["intro_enable"] = 0;
    save_settings(g, engine().platform().storage);
    freeze_touch(scene(), false);
  }
  for (btn* b : scene().all<btn>()) b->mt_enable = true;
  for (menu_ch_door* door : scene().all<menu_ch_door>()) door->mt_enable = true;
  set_timer(k_timer_hint, first_hint_frames);
  if (blacksmith* master = master_.get()) {
    master->mt_enable = false;
    master->play(master_menu_action);
  }
}

void menu_ch_control::gate_closed() {
  // cancel_intro stopped the timer when the gate opened, so a pending introduction is armed afresh
  // here.
  if (intro_enable(globals()) == 1) {
    set_timer(k_timer_intro, intro_delay_later_frames);
  } else {
    menu_ready();
  }
}

}  // namespace wk::game
