// Sound out: effects and streamed voice lines, by data-relative path.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wk {

using PlayId = std::uint32_t;  // one playing sound; 0 = nothing is playing

struct PlayOptions {
  bool loop = false;
  int priority = 0;  // when channels run out, a lower priority sound gives way
  float volume = 1;
  bool stream = false;  // voice lines and music are streamed from their file
};

class Audio {
 public:
  virtual ~Audio() = default;
  // Starts the `.ogg` file at `path`. Returns 0 when the file is missing or unplayable.
  virtual PlayId play(const std::string& path, const PlayOptions& options) = 0;
  virtual void stop(PlayId id) = 0;
  virtual void stop_all() = 0;
  virtual bool is_playing(PlayId id) const = 0;
  // Seconds played so far; stays put while paused, reads 0 once the sound has ended or stopped.
  virtual double position(PlayId id) const = 0;
  virtual void set_volume(PlayId id, float volume) = 0;
  virtual void pause_all() = 0;
  virtual void resume_all() = 0;
  // Length of a file in seconds, 0 when it is missing or unreadable.
  virtual double duration(const std::string& path) = 0;
  // Called once a frame with the frame's length; the headless audio advances its clock here.
  virtual void advance(double seconds) = 0;
};

}  // namespace wk
