#include "app/bot/recording_audio.h"

namespace wk::bot {

std::string RecordingAudio::sound_name(const std::string& path) {
  std::string name = path;
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".ogg") == 0)
    name.resize(name.size() - 4);
  // Built-in effects live in sounds/; everything else is a voice line under its language folder.
  if (name.rfind("sounds/", 0) == 0) return name.substr(7);
  return name;
}

PlayId RecordingAudio::play(const std::string& path, const PlayOptions& options) {
  const PlayId id = inner_.play(path, options);
  if (id != 0) played_.push_back(sound_name(path));
  return id;
}

}  // namespace wk::bot
