/*
 * Simulates playback by moving stored positions forward in advance(), using lengths read from the
 * Ogg data in storage. play() asks duration() first, so a sound without a positive length gets no
 * entry. An entry lasts until stop(), stop_all() or the advance() that brings a non-looping sound
 * to its end.
 */
#include "platform/headless/headless_audio.h"

#include <cmath>

#include "platform/ogg_info.h"

namespace wk {

double HeadlessAudio::duration(const std::string& path) {
  auto known = lengths_.find(path);
  if (known != lengths_.end()) return std::max(0.0, known->second);
  double length = -1;
  if (auto bytes = storage_.read_data(path)) {
    if (auto info = read_ogg_info(*bytes)) length = info->seconds;
  }
  // A failed read is remembered as -1 too, so a bad file is not read again; callers get 0 for it.
  lengths_[path] = length;
  return std::max(0.0, length);
}

PlayId HeadlessAudio::play(const std::string& path, const PlayOptions& options) {
  const double length = duration(path);
  // Ids start at 1, so 0 tells the caller that nothing was started.
  if (length <= 0) return 0;
  const PlayId id = next_++;
  playing_[id] = {path, length, 0, options.loop, options.volume};
  played_.push_back(path);
  return id;
}

void HeadlessAudio::stop(PlayId id) {
  playing_.erase(id);
}
void HeadlessAudio::stop_all() {
  playing_.clear();
}
bool HeadlessAudio::is_playing(PlayId id) const {
  return playing_.count(id) != 0;
}

double HeadlessAudio::position(PlayId id) const {
  auto it = playing_.find(id);
  return it == playing_.end() ? 0 : it->second.position;
}

void HeadlessAudio::set_volume(PlayId id, float volume) {
  auto it = playing_.find(id);
  if (it != playing_.end()) it->second.volume = volume;
}

void HeadlessAudio::pause_all() {
  paused_ = true;
  for (auto& [id, p] : playing_) p.held = true;
}

void HeadlessAudio::resume_all() {
  paused_ = false;
  for (auto& [id, p] : playing_) p.held = false;
}

void HeadlessAudio::advance(double seconds) {
  for (auto it = playing_.begin(); it != playing_.end();) {
    Playing& p = it->second;
    if (p.held) {
      ++it;
      continue;
    }
    p.position += seconds;
    if (p.position >= p.length) {
      if (p.loop) {
        // Keeps the overshoot: at length 2, a position of 2.2 becomes 0.2.
        p.position = std::fmod(p.position, p.length);
      } else {
        it = playing_.erase(it);
        continue;
      }
    }
    ++it;
  }
}

}  // namespace wk
