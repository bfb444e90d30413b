/*
 * Plays the game unattended by feeding scripted touches and keys into the engine and watching how
 * it answers. before_frame works through a queue of delayed steps and draws a new gesture only
 * once that queue is empty. after_frame then records the screen the frame ended on. That history
 * steers later aimed taps toward screens not seen lately, and it also feeds the per-tenth reports.
 * The watchdogs share one latched stall flag, which stops new gestures while the steps already
 * queued run out.
 */
#include "app/bot/monkey.h"

#include <algorithm>

#include "game/frame/btn_pause.h"
#include "game/frame/end_anim.h"
#include "game/frame/fsnd.h"
#include "game/frame/modal_window.h"
#include "game/frame/mt_pool.h"
#include "game/frame/pause.h"
#include "game/frame/swap_room.h"
#include "game/language/btn_lang.h"
#include "game/language/btn_loc_back.h"
#include "game/menu/btn_parental.h"
#include "game/menu/menu_ch_door.h"
#include "game/parents/btn_back_parental.h"
#include "game/parents/btn_music.h"
#include "game/parents/btn_sound.h"
#include "game/parents/cap_btn.h"
#include "game/parents/captcha.h"
#include "game/parents/lang_menu.h"
#include "game/screens.h"
#include "game/ui/dialogs/dlg.h"
#include "platform/log.h"

namespace wk::bot {
namespace {
// One gesture in this many aims at a known button; the rest land anywhere.
constexpr int k_aim_one_in = 5;
constexpr int k_aim_at_gate_one_in = 2;
// How often an aimed tap takes the way to the screen seen least lately.
constexpr double k_roam_one_in = 0.6;

template <class T>
T* pick(Random& random, const std::vector<T*>& from) {
  // An empty list uses up no random draw, and the null makes the caller's tap report that it found
  // no target.
  if (from.empty()) return nullptr;
  return from[static_cast<size_t>(random.next() % from.size())];
}
}  // namespace

// The seed arithmetic wraps modulo 2^64, and because the multiplier is odd, two different seeds
// never give the same starting value.
Monkey::Monkey(std::uint64_t seed, std::int64_t gestures, std::int64_t watchdog_frames)
    // Its own generator, apart from the game's, so the game's draws do not depend on the monkey.
    : random_(seed * 0x9E3779B97F4A7C15ull + 0x6d6f6e6b6579ull),
      gestures_(gestures),
      watchdog_frames_(watchdog_frames) {}

int Monkey::between(int low, int high) {
  // The +1 makes high reachable: between(2, 5) takes a remainder of 0 to 3 and gives 2 to 5. high
  // must not be below low; at low - 1 this would divide by zero.
  return low + static_cast<int>(random_.next() % static_cast<std::uint64_t>(high - low + 1));
}

Vec2 Monkey::random_point(const Engine& engine) {
  const Rect& area = engine.view().area;
  return {static_cast<float>(random_.uniform(area.x, area.x + area.w)),
          static_cast<float>(random_.uniform(area.y, area.y + area.h))};
}

void Monkey::queue_wait(int frames) {
  // The step does nothing when it runs; its delay alone keeps the queue from being empty.
  steps_.push_back({frames, [](Engine&, ScriptedInput&) {}});
}

void Monkey::queue_tap(Vec2 at, int hold) {
  // Points stay in view coordinates until the step runs, so the mapping to the window is the one
  // in force on that frame. held_ follows each press so that restarted can lift the finger if the
  // release is dropped.
  steps_.push_back({0, [this, at](Engine& e, ScriptedInput& in) {
                      in.press(0, e.view_to_window(at));
                      held_[0] = true;
                    }});
  steps_.push_back({hold, [this, at](Engine& e, ScriptedInput& in) {
                      in.release(0, e.view_to_window(at));
                      held_[0] = false;
                    }});
}

void Monkey::queue_drag(Vec2 from, Vec2 to, int frames) {
  steps_.push_back({0, [this, from](Engine& e, ScriptedInput& in) {
                      in.press(0, e.view_to_window(from));
                      held_[0] = true;
                    }});
  for (int i = 1; i <= frames; ++i) {
    // The cast keeps the fraction from being an integer division, which would give 0 for all but
    // the last move. With 4 frames the finger goes to 1/4, 1/2, 3/4 and then the end point, and is
    // released there one frame later.
    const Vec2 p = from + (to - from) * (static_cast<float>(i) / frames);
    steps_.push_back({1, [p](Engine& e, ScriptedInput& in) { in.move(0, e.view_to_window(p)); }});
  }
  steps_.push_back({1, [this, to](Engine& e, ScriptedInput& in) {
                      in.release(0, e.view_to_window(to));
                      held_[0] = false;
                    }});
}

void Monkey::queue_fingers(const std::vector<Vec2>& at, int hold, Vec2 slide) {
  // The finger number is the index into both the points and held_, so there may be no more than
  // k_finger_count points. They are captured by value because the steps outlive this call.
  steps_.push_back({0, [this, at](Engine& e, ScriptedInput& in) {
                      for (size_t f = 0; f < at.size(); ++f) {
                        in.press(static_cast<int>(f), e.view_to_window(at[f]));
                        held_[f] = true;
                      }
                    }});
  // All fingers slide together halfway through the hold, as a palm resting on the screen does.
  steps_.push_back({hold / 2, [at, slide](Engine& e, ScriptedInput& in) {
                      for (size_t f = 0; f < at.size(); ++f)
                        in.move(static_cast<int>(f), e.view_to_window(at[f] + slide));
                    }});
  // Subtracting the first half keeps the full length for odd holds: 5 frames are split into 2
  // before the slide and 3 after it.
  steps_.push_back({hold - hold / 2, [this, at, slide](Engine& e, ScriptedInput& in) {
                      for (size_t f = 0; f < at.size(); ++f) {
                        in.release(static_cast<int>(f), e.view_to_window(at[f] + slide));
                        held_[f] = false;
                      }
                    }});
}

void Monkey::queue_key(Key key) {
  steps_.push_back({0, [key](Engine&, ScriptedInput& in) { in.key(key); }});
  // touches() is sent_ minus keys_, so a gesture may queue one key at most.
  ++keys_;
}

bool Monkey::queue_aimed(Engine& engine) {
  Scene& scene = engine.scene();
  const std::string& screen = scene.current_screen();
  // A null target queues nothing and returns false, which sends queue_gesture on to a random
  // gesture instead. The position is taken now, so a button that moves before the press is not
  // followed.
  auto tap = [&](const Object* target) {
    if (!target) return false;
    queue_tap(target->pos, between(2, 5));
    return true;
  };
  // The gate and the dialog are tested before the screen name because they lie over a screen that
  // stays current beneath them.
  if (game::gate_open(scene)) {
    // Mostly the right answer, so the parents' area is reached; sometimes a wrong one.
    game::captcha* gate = scene.first<game::captcha>();
    const auto buttons = scene.all<game::capBtn>();
    // If no button carries the answer, control falls through to the random pick below, which may
    // also hit the right one by chance.
    if (gate && random_.uniform() < 0.6) {
      for (game::capBtn* b : buttons)
        if (b->num == gate->num3) return tap(b);
    }
    return tap(pick(random_, buttons));
  }
  if (game::dialog_open(scene)) {
    // The dark layer beside the window: the dialog closes and play goes on.
    const Rect& area = engine.view().area;
    queue_tap({area.x + 30, area.y + 30}, 3);
    return true;
  }
  if (screen == game::screen_menu) {
    std::vector<game::menu_ch_door*> open;
    for (game::menu_ch_door* door : scene.all<game::menu_ch_door>())
      if (door->mt_enable) open.push_back(door);
    // Mostly the way to what was seen least lately (the parents' area and the language screen
    // lie behind the button), so a long run keeps reaching every screen; else any way out.
    if (random_.uniform() < k_roam_one_in) {
      game::menu_ch_door* door = nullptr;
      // A screen never entered counts as -1 and so wins over any other; on a tie the earlier door
      // is kept. With doors last seen at 900, -1 and 300, the second is chosen.
      for (game::menu_ch_door* d : open)
        if (!door || last_seen(d->next_r) < last_seen(door->next_r)) door = d;
      const std::int64_t behind_button =
          std::min(last_seen(game::screen_parental), last_seen(game::screen_language));
      // The door must be strictly older to win. At the start of a run everything is -1, so the
      // button is tapped first.
      if (door && last_seen(door->next_r) < behind_button) return tap(door);
      return tap(scene.first<game::btnParental>());
    }
    // With no open door the pick is null and the tap fails, so the button is tried even when the
    // draw favoured a door.
    if (random_.uniform() < 0.5 && tap(pick(random_, open))) return true;
    return tap(scene.first<game::btnParental>());
  }
  if (game::is_stage_screen(screen)) {
    if (random_.uniform() < 0.75) return tap(scene.first<game::btnPause>());
    queue_key(Key::right);  // finishes the stage
    return true;
  }
  if (screen == game::screen_pause) {
    game::pause* p = scene.first<game::pause>();
    if (!p) return false;
    const double r = random_.uniform();
    // Half the taps go home, three in ten resume and two in ten retry. The casts give the three
    // branches one common pointer type.
    return tap(r < 0.5   ? static_cast<Object*>(p->pHome.get())
               : r < 0.8 ? static_cast<Object*>(p->pPlay.get())
                         : static_cast<Object*>(p->pRetry.get()));
  }
  if (screen == game::screen_parental) {
    if (random_.uniform() < k_roam_one_in)
      return tap(last_seen(game::screen_language) < last_seen(game::screen_menu)
                     ? static_cast<Object*>(scene.first<game::lang_menu>())
                     : static_cast<Object*>(scene.first<game::btnBackParental>()));
    // This is a fresh draw for the remaining four in ten: 35% language, 35% back, 15% sound and
    // 15% music.
    const double r = random_.uniform();
    if (r < 0.35) return tap(scene.first<game::lang_menu>());
    if (r < 0.7) return tap(scene.first<game::btnBackParental>());
    if (r < 0.85) return tap(scene.first<game::btnSound>());
    return tap(scene.first<game::btnMusic>());
  }
  if (screen == game::screen_language) {
    if (random_.uniform() < 0.6) return tap(pick(random_, scene.all<game::btn_lang>()));
    return tap(scene.first<game::btn_loc_back>());
  }
  // Any other screen has no known button, so the caller falls back to a random gesture.
  return false;
}

void Monkey::queue_gesture(Engine& engine) {
  // Counted when queued, so a gesture that a restart cuts short still uses up one of the total.
  ++sent_;

  // At the parents' gate the monkey is as often a grown-up who answers as a child who taps
  // around it, so a long run reaches the parents' area whatever the timing of the screens.
  const int aim_one_in = game::gate_open(engine.scene()) ? k_aim_at_gate_one_in : k_aim_one_in;
  if (random_.next() % aim_one_in == 0 && queue_aimed(engine)) {
    ++aimed_;
    // Only aimed taps count toward the hall watchdog, since a random one may land where nothing
    // answers. Taps at a gate or dialog over the hall count too.
    if (engine.scene().current_screen() == game::screen_menu) ++hall_taps_;
  } else {
    // The thresholds are cumulative: 45% short taps, 22% drags, 12% several fingers, 11% long
    // holds, 6% back and 4% right.
    const double r = random_.uniform();
    if (r < 0.45) {
      queue_tap(random_point(engine), between(1, 8));
    } else if (r < 0.67) {
      queue_drag(random_point(engine), random_point(engine), between(4, 24));
    } else if (r < 0.79) {
      std::vector<Vec2> at(static_cast<size_t>(between(2, 3)));
      for (Vec2& p : at) p = random_point(engine);
      const Vec2 slide{static_cast<float>(random_.uniform(-60, 60)),
                       static_cast<float>(random_.uniform(-60, 60))};
      queue_fingers(at, between(5, 40), slide);
    } else if (r < 0.90) {
      queue_tap(random_point(engine), between(40, 120));  // a long hold
    } else if (r < 0.96) {
      queue_key(Key::back);
    } else {
      queue_key(Key::right);
    }
  }
  queue_wait(between(1, 10));
}

void Monkey::before_frame(Engine& engine, ScriptedInput& input) {
  // After a stall nothing new is queued, yet the loop below still runs the pending releases.
  // done() can then stay false, so a caller has to ask stalled() as well.
  if (steps_.empty() && sent_ < gestures_ && !stalled_) queue_gesture(engine);
  while (!steps_.empty()) {
    Step& next = steps_.front();
    // A delay counts from when the step reaches the front. A tap held for 3 frames is pressed on
    // frame 10, counted down on 10, 11 and 12, and released on 13. Steps with no delay run in the
    // same frame as the one before.
    if (next.delay > 0) {
      --next.delay;
      return;
    }
    next.run(engine, input);
    // Popped only after running, because next refers to the step inside the queue.
    steps_.pop_front();
  }
}

std::int64_t Monkey::last_seen(std::string_view screen) const {
  // Entries are appended in frame order, so the first match from the back is the latest entry.
  for (auto it = changes_.rbegin(); it != changes_.rend(); ++it)
    if (it->second == screen) return it->first;
  return -1;
}

void Monkey::note(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

void Monkey::stall(const std::string& reason, const std::string& what) {
  // The first reason is kept; later stalls neither replace it nor log again.
  if (stalled_) return;
  stalled_ = true;
  stall_reason_ = reason;
  log(LogLevel::error, "monkey watchdog: ", what);
}

void Monkey::watch_freeze(Engine& engine) {
  Scene& scene = engine.scene();
  const game::mtPool* pool = scene.first<game::mtPool>();
  // A curtain or a transition freezes touch while it plays, and the hall's introduction while
  // the fairy speaks; touch frozen with none of them under way is a game nobody can play.
  const bool frozen = pool && pool->mt_freeze();
  const std::vector<game::fsnd*> lines = scene.all<game::fsnd>();
  const bool under_way =
      scene.count<game::end_anim>() > 0 || scene.count<game::swap_room>() > 0 ||
      std::any_of(lines.begin(), lines.end(), [](const game::fsnd* f) { return f->speaking(); });
  if (!frozen || under_way) {
    // A single frame that is not frozen, or has something under way, starts the count again, so
    // only an unbroken stretch can reach the limit.
    frozen_ = 0;
    return;
  }
  longest_frozen_ = std::max(longest_frozen_, ++frozen_);
  if (frozen_ >= k_frozen_watchdog_frames)
    stall("frozen", "touch frozen for " + std::to_string(frozen_) + " frames on " +
                        scene.current_screen() + " with no curtain, transition or voice line");
}

std::array<std::int64_t, k_run_tenths> Monkey::changes_by_tenth() const {
  std::array<std::int64_t, k_run_tenths> out{};
  // Guards the division below before any frame has been played. With 1000 frames, an entry at 250
  // falls in tenth 2 and one at 999 in tenth 9.
  if (frame_ <= 0) return out;
  for (const auto& [at, screen] : changes_)
    ++out[static_cast<size_t>(
        std::min<std::int64_t>(k_run_tenths - 1, at * k_run_tenths / frame_))];
  return out;
}

std::vector<std::string> Monkey::screens_missed_in_a_tenth() const {
  std::vector<std::string> missed;
  if (frame_ <= 0) return missed;
  for (const std::string& screen : screens_) {
    if (screen == game::screen_start) continue;
    // Only entries mark a tenth: a screen entered in one tenth and stayed on through the next is
    // not marked for the second.
    std::array<bool, k_run_tenths> seen{};
    for (const auto& [at, entered] : changes_)
      if (entered == screen)
        seen[static_cast<size_t>(
            std::min<std::int64_t>(k_run_tenths - 1, at * k_run_tenths / frame_))] = true;
    if (std::find(seen.begin(), seen.end(), false) != seen.end()) missed.push_back(screen);
  }
  return missed;
}

void Monkey::after_frame(Engine& engine) {
  Scene& scene = engine.scene();
  ++frame_;
  // Runs ahead of the early returns below, so frozen touch is counted on every screen and on
  // frames that change screen.
  watch_freeze(engine);

  const std::string& screen = scene.current_screen();
  if (game::gate_open(scene)) note(windows_, "parents_gate");
  if (game::dialog_open(scene)) {
    game::dlg* d = scene.first<game::dlg>();
    note(windows_, d && !d->name.empty() ? "dialog:" + d->name : std::string("dialog"));
  }
  if (screen != screen_) {
    screen_ = screen;
    same_screen_frames_ = 0;
    hall_taps_ = 0;
    // An empty name still resets the counters but is kept out of the history. Frames are recorded
    // from 0, hence the - 1 after the increment above.
    if (!screen.empty()) {
      note(screens_, screen);
      changes_.emplace_back(frame_ - 1, screen);
    }
    return;
  }
  if (stalled_) return;
  if (screen == game::screen_menu) {
    // The hall may be stayed in as long as the child likes, but not when it answers nothing.
    if (hall_taps_ >= k_hall_watchdog_taps)
      stall("hall", std::to_string(hall_taps_) +
                        " taps at the hall's doors, button and windows and no screen change");
    return;
  }
  if (++same_screen_frames_ >= watchdog_frames_)
    stall("screen",
          "no screen change for " + std::to_string(same_screen_frames_) + " frames on " + screen);
}

void Monkey::restarted(ScriptedInput& input) {
  // Dropping the steps also drops their releases, which is why held_ is used to lift the fingers
  // here.
  steps_.clear();
  for (size_t f = 0; f < held_.size(); ++f) {
    if (!held_[f]) continue;
    input.release(static_cast<int>(f), {0, 0});
    held_[f] = false;
  }
  // With the name cleared, the new game's first named screen counts as a change even if it is the
  // one the old game ended on. The frame count, history, totals and any stall carry over.
  screen_.clear();
  same_screen_frames_ = 0;
  hall_taps_ = 0;
  frozen_ = 0;
}

}  // namespace wk::bot
