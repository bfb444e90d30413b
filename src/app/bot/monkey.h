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
  std::vector<std::string> screens_;
  std::vector<std::string> windows_;
};

}  // namespace wk::bot
