// Audio that plays nothing but keeps time like the real thing: each `.ogg` file lasts as long as
// it really does, and positions advance with the frames.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/storage.h"

namespace wk {

class HeadlessAudio final : public Audio {
 public:
  explicit HeadlessAudio(const Storage& storage) : storage_(storage) {}

  PlayId play(const std::string& path, const PlayOptions& options) override;
  void stop(PlayId id) override;
  void stop_all() override;
  bool is_playing(PlayId id) const override;
  double position(PlayId id) const override;
  void set_volume(PlayId id, float volume) override;
  // Pausing holds what is playing now; sounds started while paused play (the pause screen's own
  // taps), and resuming lets the held ones go on.
  void pause_all() override;
  void resume_all() override;
  double duration(const std::string& path) override;
  void advance(double seconds) override;

  // Every path started, in order (the bot's closing line lists them).
  const std::vector<std::string>& played() const { return played_; }
  bool paused() const { return paused_; }
  size_t playing_count() const { return playing_.size(); }
  // The files playing now (a test counts the voices heard at once).
  std::vector<std::string> playing_paths() const {
    std::vector<std::string> out;
    for (const auto& [id, p] : playing_) out.push_back(p.path);
    return out;
  }

 private:
  struct Playing {
    std::string path;
    double length = 0;
    double position = 0;
    bool loop = false;
    float volume = 1;
    bool held = false;
  };
  const Storage& storage_;
  std::map<std::string, double> lengths_;  // known file lengths; -1 for unreadable files
  std::map<PlayId, Playing> playing_;
  std::vector<std::string> played_;
  PlayId next_ = 1;
  bool paused_ = false;
};

}  // namespace wk
