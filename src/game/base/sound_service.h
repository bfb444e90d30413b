// Every sound of the game goes through here, so the sound and music switches are obeyed
// everywhere, and a screen's effects are grouped in a session that ends with the screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"

namespace wk::game {

struct Globals;

inline constexpr int default_sound_priority = 10;

class SoundService {
 public:
  SoundService(Audio& audio, const Globals& globals) : audio_(audio), globals_(globals) {}

  // Plays a built-in sound by name ("snd_curtain"). Returns 0 when it is silenced by a switch or
  // cannot be played; callers treat 0 as silence.
  PlayId snd(std::string_view name, bool loop = false, int priority = default_sound_priority,
             bool in_session = true);

  // Begins a new, empty session; sounds still recorded in an unclosed one are stopped, so no
  // loop outlives the screen that started it.
  void ss_start();
  // Stops every sound of the current session.
  void ss_stop();

  // Every playing instance of a built-in sound, by name (the music rule needs them).
  bool playing(std::string_view name) const;
  void stop(std::string_view name);

  // Pauses and resumes everything at once (the pause screen); paused() tells which it is.
  void pause_all();
  void resume_all();
  bool paused() const { return paused_; }

  // The diagnostic list of every handle started on this screen (emptied at each screen exit).
  const std::vector<PlayId>& started() const { return started_; }
  size_t session_size() const { return session_.size(); }

  static std::string sound_path(std::string_view name);
  static bool is_music(std::string_view name) { return name.find("msc") != std::string_view::npos; }

  Audio& audio() { return audio_; }

 private:
  Audio& audio_;
  const Globals& globals_;
  std::vector<std::pair<std::string, PlayId>> by_name_;
  bool paused_ = false;
  std::vector<PlayId> session_;
  std::vector<PlayId> started_;
};

}  // namespace wk::game
