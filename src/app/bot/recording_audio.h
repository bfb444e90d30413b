// Passes sound through to the real audio and remembers the name of everything that started:
// effects by their file name ("snd_tap"), voice lines as <lang>/<name> ("en/game_8_enter").
#pragma once

#include <string>
#include <vector>

#include "platform/audio.h"

namespace wk::bot {

class RecordingAudio final : public Audio {
 public:
  explicit RecordingAudio(Audio& inner) : inner_(inner) {}

  PlayId play(const std::string& path, const PlayOptions& options) override;
  void stop(PlayId id) override { inner_.stop(id); }
  void stop_all() override { inner_.stop_all(); }
  bool is_playing(PlayId id) const override { return inner_.is_playing(id); }
  double position(PlayId id) const override { return inner_.position(id); }
  void set_volume(PlayId id, float volume) override { inner_.set_volume(id, volume); }
  void pause_all() override { inner_.pause_all(); }
  void resume_all() override { inner_.resume_all(); }
  double duration(const std::string& path) override { return inner_.duration(path); }
  void advance(double seconds) override { inner_.advance(seconds); }

  const std::vector<std::string>& played() const { return played_; }
  static std::string sound_name(const std::string& path);

 private:
  Audio& inner_;
  std::vector<std::string> played_;
};

}  // namespace wk::bot
