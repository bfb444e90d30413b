// Keeping time for sounds nobody hears.
#include "platform/sdl/silent_audio.h"

#include <algorithm>
#include <cmath>

#include "platform/ogg_info.h"

namespace wk {

// Plays sounds as bookkeeping alone: play() records a length and a position, and advance() moves
// the positions on. Lengths are cached by path, failures too (as -1, reported as 0), so a bad file
// is read once.
double SilentAudio::duration(const std::string& path) {
  if (auto known = lengths_.find(path); known != lengths_.end())
    return std::max(0.0, known->second);
  double length = -1;
  if (auto bytes = storage_.read_data(path)) {
    if (auto info = read_ogg_info(*bytes)) length = info->seconds;
  }
  lengths_[path] = length;
  return std::max(0.0, length);
}

PlayId SilentAudio::play(const std::string& path, const PlayOptions& options) {
  const double length = duration(path);
  // Refusing empty or unreadable sounds also keeps the fmod in advance() from dividing by zero.
  if (length <= 0) return 0;
  const PlayId id = next_++;
  playing_[id] = {length, 0, options.loop};
  return id;
}

double SilentAudio::position(PlayId id) const {
  auto it = playing_.find(id);
  return it == playing_.end() ? 0 : it->second.position;
}

void SilentAudio::advance(double seconds) {
  if (paused_ || seconds <= 0) return;
  for (auto it = playing_.begin(); it != playing_.end();) {
    Playing& p = it->second;
    p.position += seconds;
    if (p.position >= p.length) {
      if (!p.loop) {
        it = playing_.erase(it);
        continue;
      }
      // A long step may span several loops: length 2, position 6.5 becomes 0.5.
      p.position = std::fmod(p.position, p.length);
    }
    ++it;
  }
}

}  // namespace wk
