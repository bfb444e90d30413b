// Watches the curtain for the closing line: how long a closed curtain stands still over the
// screen, touch dead, before the next screen comes, and which voice line it waited for.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/engine.h"

namespace wk::game {
class Game;
}

namespace wk::bot {

class CurtainWatch {
 public:
  // Call once after each frame.
  void after_frame(game::Game& game);

  // The longest stretch, in seconds, and the line heard when it began ("" for none).
  double longest_still_seconds() const {
    return static_cast<double>(longest_) / k_frames_per_second;
  }
  const std::string& longest_still_line() const { return longest_line_; }
  // The longest stretch a closed curtain stood still with no closing line (the praise) being
  // heard: what it waited beyond the sound it may wait for.
  double longest_beyond_line_seconds() const {
    return static_cast<double>(longest_beyond_) / k_frames_per_second;
  }

 private:
  std::int64_t still_ = 0;
  std::string line_;
  std::int64_t longest_ = 0;
  std::string longest_line_;
  std::int64_t beyond_ = 0;
  std::int64_t longest_beyond_ = 0;
};

}  // namespace wk::bot
