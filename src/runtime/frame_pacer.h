// Keeps a program at the game's fixed step of 60 frames a second. With a display that paces
// presenting (vsync on a 60 Hz screen) it only steps in when presenting returned early (a hidden
// window does not wait); otherwise it sleeps to the next frame's time.
#pragma once

#include <chrono>
#include <thread>

#include "runtime/engine.h"

namespace wk {

class FramePacer {
 public:
  explicit FramePacer(bool display_paces = false) : display_paces_(display_paces) {}

  // Call once a frame, after presenting it.
  void wait() {
    const auto now = clock::now();
    if (display_paces_) {
      // A display frame is ~16.7 ms; anything much shorter means presenting did not wait.
      const auto earliest = last_ + frame_ - std::chrono::microseconds(1500);
      if (now < earliest) std::this_thread::sleep_until(earliest);
      last_ = clock::now();
      return;
    }
    next_ += frame_;
    if (now > next_ + std::chrono::milliseconds(100)) {
      next_ = now;  // far behind (a stall): start counting again rather than rush to catch up
    } else if (now < next_) {
      std::this_thread::sleep_until(next_);
    }
  }

 private:
  using clock = std::chrono::steady_clock;
  const clock::duration frame_ =
      std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(k_frame_seconds));
  bool display_paces_;
  clock::time_point last_ = clock::now();
  clock::time_point next_ = clock::now();
};

}  // namespace wk
