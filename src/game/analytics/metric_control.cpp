/*
 * Counts play time and screen visits and reports them as analytics events. One timer adds whole
 * minutes to run_time; the other sends the session and the current place and saves the lifetime
 * count. on_screen_start and on_screen_end report the two ends of a visit, reading room_pre and
 * next_room to tell a real move from a pause. They share room_timer, which the start clears, the
 * ticks raise and the end reports.
 */
#include "game/analytics/metric_control.h"

#include <algorithm>

#include "game/analytics/metric_table.h"
#include "game/analytics/send_event.h"
#include "game/frame/screen_names.h"
#include "game/game.h"
#include "platform/log.h"
#include "runtime/engine.h"

namespace wk::game {

namespace {
constexpr std::string_view no_language_code = "XX";
}

void metric_control::on_create() {
  lasting = true;
  Globals& g = globals();
  g.run_time = 0;
  g.room_count = 0;
  room_timer = 0;
  metric_ = IniFile::load(engine().platform().storage, metric_file);
  const long long stored = metric_.get_int(metric_section_time, metric_key_lifetime, 0);
  // Clamped before it is counted on: a hostile or damaged file may hold any number.
  g.lifetime_10sec = std::clamp(stored, 0LL, metric_max_lifetime_ticks);
  if (g.lifetime_10sec != stored)
    log(LogLevel::warning, "analytics: ", metric_key_lifetime, " in ", metric_file, " is ", stored,
        ", out of range; clamped to ", g.lifetime_10sec);
  // Timers count frames, hence seconds times the frame rate; on_timer arms each one again when it
  // fires.
  set_timer(k_timer_tick, metric_tick_seconds * k_frames_per_second);
  set_timer(k_timer_minute, metric_minute_seconds * k_frames_per_second);
  send_event(game(), "new_session");
  send_event(game(), "session_numb", {g.run_count});
}

void metric_control::on_timer(int timer) {
  if (timer == k_timer_minute) {
    ++globals().run_time;
    set_timer(k_timer_minute, metric_minute_seconds * k_frames_per_second);
  } else if (timer == k_timer_tick) {
    tick();
    set_timer(k_timer_tick, metric_tick_seconds * k_frames_per_second);
  }
}

void metric_control::tick() {
  Globals& g = globals();
  // Stopping at the cap keeps the saved number inside the range on_create accepts at the next
  // start.
  if (g.lifetime_10sec < metric_max_lifetime_ticks) ++g.lifetime_10sec;
  ++room_timer;
  send_event(game(), "session");
  send_where();
  metric_.set_int(metric_section_time, metric_key_lifetime, g.lifetime_10sec);
  metric_.save(engine().platform().storage, metric_file);
}

void metric_control::send_where() {
  const Globals& g = globals();
  std::string where = scene().current_screen();
  // A transition counts as its target and the pause as the screen behind it. The order matters: in
  // a transition towards the pause, the first line gives the pause and the second turns that into
  // room_pre.
  if (where == screen_swap) where = g.next_room;
  if (where == screen_pause) where = g.room_pre;
  if (where == screen_language) {
    send_event(
        game(), "10_counter",
        {rm_get_metric_name(where), g.current_mod == no_language_code ? "no_locale" : "default",
         engine().platform().device.language()});
  } else {
    send_event(game(), "10_counter", {rm_get_metric_name(where)});
  }
  const std::string_view workshop = workshop_of(where);
  if (!workshop.empty()) send_event(game(), "10_counter", {workshop});
}

void metric_control::on_screen_start() {
  Globals& g = globals();
  const std::string& screen = scene().current_screen();
  // Back from the pause, or the same stage again: the visit goes on, nothing is reported.
  if (g.room_pre == screen_pause || g.room_pre == screen) return;
  if (screen == screen_swap || screen == screen_pause) return;
  room_timer = 0;
  ++g.room_count;
  const std::string_view name = rm_get_metric_name(screen);
  // The key's presence marks a screen as discovered, whatever its value; saving at once lets a
  // later run know of it.
  if (!metric_.get(metric_section_discovered, screen)) {
    metric_.set_int(metric_section_discovered, screen, 1);
    metric_.save(engine().platform().storage, metric_file);
    send_event(game(), "discovered", {name});
  }
  send_event(game(), "funnel", {name, "enter", g.run_time});
  // A workshop's "enter" needs the menu as the previous screen, so moving between its stages does
  // not repeat it.
  if (g.room_pre == screen_menu) {
    if (screen == stuffed_workshop_first)
      send_event(game(), "funnel", {stuffed_workshop_event, "enter", g.run_time});
    if (screen == solid_workshop_first)
      send_event(game(), "funnel", {solid_workshop_event, "enter", g.run_time});
  }
}

void metric_control::on_screen_end() {
  const Globals& g = globals();
  const std::string& screen = scene().current_screen();
  // Going to the pause does not end a visit; this matches on_screen_start, which reports nothing
  // on the way back.
  if (g.next_room == screen_pause) return;
  if (screen == screen_swap || screen == screen_pause) return;
  const std::string_view name = rm_get_metric_name(screen);
  send_event(game(), "funnel", {name, "end", g.run_time});
  // Entering a screen clears room_timer but does not restart the tick timer, so a 25-second visit
  // may report 2 or 3.
  send_event(game(), "user_flow", {g.run_count, g.room_count, name, room_timer});
  const std::string_view workshop = workshop_of(screen);
  if (!workshop.empty() && g.next_room == screen_menu)
    send_event(game(), "funnel", {workshop, "end", g.run_time});
}

}  // namespace wk::game
