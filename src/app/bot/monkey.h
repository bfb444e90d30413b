// The monkey: a soak player that sends random touches (taps, drags, two and three fingers, long
// holds) and now and then the back or right-arrow key, and every so often aims at a known button
// so that it roams the whole game by itself. A watchdog fails the run when play stalls.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/scripted_input.h"
#include "runtime/engine.h"
#include "runtime/random.h"

namespace wk::bot {

// Five minutes of game time on one screen other than the menu is a stall.
inline constexpr std::int64_t k_watchdog_frames = 5 * 60 * k_frames_per_second;
// Touch frozen this long with no curtain, transition or voice line under way is a dead game.
inline constexpr std::int64_t k_frozen_watchdog_frames = 5 * k_frames_per_second;
// This many of the monkey's aimed taps in the hall (at its doors and parents' button, or at the
// gate or dialog open over it) without a screen change is a dead hall: a few of them lead off the
// hall whenever it answers.
inline constexpr int k_hall_watchdog_taps = 40;
inline constexpr int k_run_tenths = 10;

class Monkey {
 public:
  // `gestures`: how many touches and keys to send in all; `watchdog_frames`: frames without a
  // screen change (outside the menu) that count as a stall.
  Monkey(std::uint64_t seed, std::int64_t gestures,
         std::int64_t watchdog_frames = k_watchdog_frames);

  // Sends what is due in this frame; call once before each frame.
  void before_frame(Engine& engine, ScriptedInput& input);
  // Notes the screen and open windows the frame ended on and runs the watchdog.
  void after_frame(Engine& engine);
  // The game ended and a new one runs on a new engine: fingers still down are lifted, the
  // gesture in flight is dropped, and the watchdog starts afresh.
  void restarted(ScriptedInput& input);

  // Every gesture sent and its fingers lifted.
  bool done() const { return sent_ >= gestures_ && steps_.empty(); }
  bool stalled() const { return stalled_; }
  // Why the watchdog stopped the run: "screen" (no change on a screen), "frozen" (touch frozen
  // with nothing under way), "hall" (the hall's doors and button answer no tap); "" when not.
  const std::string& stall_reason() const { return stall_reason_; }
  // Screen changes in each tenth of the frames played so far, and the screens (of all those the
  // run reached, the start screen aside) that some tenth never reached.
  std::array<std::int64_t, k_run_tenths> changes_by_tenth() const;
  std::vector<std::string> screens_missed_in_a_tenth() const;
  // The longest stretch of touch frozen with no curtain, transition or voice line, in seconds.
  double longest_frozen_seconds() const {
    return static_cast<double>(longest_frozen_) / k_frames_per_second;
  }
  std::int64_t touches() const { return sent_ - keys_; }
  std::int64_t keys() const { return keys_; }
  std::int64_t aimed() const { return aimed_; }
  // Screens in the order first seen, and the windows over them ("parents_gate", "dialog").
  const std::vector<std::string>& screens_visited() const { return screens_; }
  const std::vector<std::string>& windows_visited() const { return windows_; }

 private:
  struct Step {
    int delay = 0;  // frames to wait before running
    std::function<void(Engine&, ScriptedInput&)> run;
  };

  void queue_gesture(Engine& engine);
  // A tap on a button the current screen is known to have; false when there is none to aim at.
  bool queue_aimed(Engine& engine);
  void queue_tap(Vec2 at, int hold);
  void queue_drag(Vec2 from, Vec2 to, int frames);
  void queue_fingers(const std::vector<Vec2>& at, int hold, Vec2 slide);
  void queue_key(Key key);
  void queue_wait(int frames);
  Vec2 random_point(const Engine& engine);
  int between(int low, int high);  // [low, high]
  void note(std::vector<std::string>& list, const std::string& name);
  // The frame `screen` was last entered on; -1 when never.
  std::int64_t last_seen(std::string_view screen) const;
  void stall(const std::string& reason, const std::string& what);
  void watch_freeze(Engine& engine);

  Random random_;
  std::int64_t gestures_;
  std::int64_t watchdog_frames_;
  std::deque<Step> steps_;
  std::array<bool, k_finger_count> held_{};
  std::int64_t sent_ = 0;
  std::int64_t keys_ = 0;
  std::int64_t aimed_ = 0;

  std::string screen_;
  std::int64_t same_screen_frames_ = 0;
  bool stalled_ = false;
  std::string stall_reason_;
  std::int64_t frame_ = 0;                                     // frames played, over every restart
  std::vector<std::pair<std::int64_t, std::string>> changes_;  // frame and screen entered
  std::int64_t frozen_ = 0;
  std::int64_t longest_frozen_ = 0;
  int hall_taps_ = 0;  // aimed taps in the hall since the last screen change
  std::vector<std::string> screens_;
  std::vector<std::string> windows_;
};

}  // namespace wk::bot
