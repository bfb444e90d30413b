// The desktop game's sound when no audio device opens (a machine or CI runner without a sound
// card): nothing is heard, but every sound lasts as long as its file and positions move with the
// frames, so voice-line waits and music timing behave exactly as with sound.
#pragma once

#include <map>
#include <string>

#include "platform/audio.h"
#include "platform/storage.h"

namespace wk {

class SilentAudio final : public Audio {
 public:
  explicit SilentAudio(const Storage& storage) : storage_(storage) {}

  PlayId play(const std::string& path, const PlayOptions& options) override;
  void stop(PlayId id) override { playing_.erase(id); }
  void stop_all() override { playing_.clear(); }
  bool is_playing(PlayId id) const override { return playing_.count(id) != 0; }
  double position(PlayId id) const override;
  void set_volume(PlayId, float) override {}
  void pause_all() override { paused_ = true; }
  void resume_all() override { paused_ = false; }
  double duration(const std::string& path) override;
  void advance(double seconds) override;

 private:
  struct Playing {
    double length = 0;
    double position = 0;
    bool loop = false;
  };
  const Storage& storage_;
  std::map<std::string, double, std::less<>> lengths_;  // -1 marks unreadable files
  std::map<PlayId, Playing> playing_;
  PlayId next_ = 1;
  bool paused_ = false;
};

}  // namespace wk
