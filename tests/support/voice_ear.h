// Listens to the headless audio frame by frame, as a child's ear would: which voice lines are
// heard, from which frame to which, and how many voices at once. With the spoken English files of
// the data folder copied in, every line lasts exactly as long as the game's own.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "game/game_object.h"
#include "platform/headless/headless_audio.h"

namespace wk::testing {

// Copies the asset kit's English voice lines over the stand-ins of a test's data folder.
inline void copy_spoken_english(const std::filesystem::path& data) {
  namespace fs = std::filesystem;
  const fs::path spoken = fs::path(WORKSHOP_DATA) / "en";
  fs::create_directories(data / "en");
  for (const auto& file : fs::directory_iterator(spoken)) {
    if (file.path().extension() == ".ogg")
      fs::copy_file(file.path(), data / "en" / file.path().filename(),
                    fs::copy_options::overwrite_existing);
  }
}

class VoiceEar {
 public:
  struct Heard {
    std::int64_t first = -1;  // first frame it was playing
    std::int64_t last = -1;   // last frame it was playing
    double seconds() const { return first < 0 ? 0 : (last - first + 1) / 60.0; }
  };

  explicit VoiceEar(HeadlessAudio& audio) : audio_(audio) {}

  // Call once after every frame.
  void listen(std::int64_t frame) {
    int voices = 0;
    for (const std::string& path : audio_.playing_paths()) {
      if (!path.starts_with("en/")) continue;
      ++voices;
      Heard& h = heard_[path.substr(3, path.size() - 7)];
      if (h.first < 0 || h.last < frame - 1) h.first = frame;  // (again) from here
      h.last = frame;
    }
    most_at_once_ = std::max(most_at_once_, voices);
    speaking_ = voices > 0;
  }

  int most_at_once() const { return most_at_once_; }
  bool speaking() const { return speaking_; }
  const Heard& heard(const std::string& line) const {
    static const Heard none;
    auto it = heard_.find(line);
    return it == heard_.end() ? none : it->second;
  }
  // The spoken line's real length, from its file.
  double length(const std::string& line) const { return audio_.duration("en/" + line + ".ogg"); }

 private:
  HeadlessAudio& audio_;
  std::map<std::string, Heard> heard_;
  int most_at_once_ = 0;
  bool speaking_ = false;
};

// A lasting object that lets the ear listen at the end of every frame's steps, whatever the
// test's helpers do in between.
struct EarObject : game::GameObject {
  explicit EarObject(VoiceEar& e) : ear(e) { lasting = true; }
  void on_end_step() override { ear.listen(engine().frame()); }
  VoiceEar& ear;
};

}  // namespace wk::testing
