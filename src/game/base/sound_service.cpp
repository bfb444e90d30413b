/*
 * Starts and stops sounds, noting their handles in lists: by_name_ for lookup by name, session_
 * for stopping a screen's sounds together, started_ as a running record. The switches are read
 * only in snd, so they affect new starts, not sounds already playing.
 */
#include "game/base/sound_service.h"

#include "game/base/globals.h"
#include "game/base/sound_table.h"
#include "platform/log.h"

namespace wk::game {

std::string SoundService::sound_path(std::string_view name) {
  return std::string(sound_folder) + std::string(name) + std::string(sound_extension);
}

PlayId SoundService::snd(std::string_view name, bool loop, int priority, bool in_session) {
  if (globals_.sound == 0) return 0;
  if (is_music(name) && globals_.music == 0) return 0;
  const PlayId id =
      audio_.play(sound_path(name),
                  {.loop = loop, .priority = priority, .volume = 1, .stream = is_music(name)});
  if (id == 0) {
    log(LogLevel::warning, "sound ", name, " could not be played");
    return 0;
  }
  if (in_session) session_.push_back(id);
  // Finished sounds are dropped before each addition, so the list does not grow with every sound
  // ever played.
  std::erase_if(by_name_, [this](const auto& entry) { return !audio_.is_playing(entry.second); });
  by_name_.emplace_back(std::string(name), id);
  started_.push_back(id);
  return id;
}

bool SoundService::playing(std::string_view name) const {
  for (const auto& [n, id] : by_name_)
    if (n == name && audio_.is_playing(id)) return true;
  return false;
}

void SoundService::stop(std::string_view name) {
  std::erase_if(by_name_, [&](const auto& entry) {
    if (entry.first != name) return false;
    // The handle stays in session_, so ss_stop passes it to the audio again.
    audio_.stop(entry.second);
    return true;
  });
}

void SoundService::pause_all() {
  audio_.pause_all();
  paused_ = true;
}

void SoundService::resume_all() {
  audio_.resume_all();
  paused_ = false;
}

void SoundService::ss_start() {
  ss_stop();
}

void SoundService::ss_stop() {
  // Sounds started with in_session false are not listed here and play on.
  for (PlayId id : session_) audio_.stop(id);
  session_.clear();
}

}  // namespace wk::game
