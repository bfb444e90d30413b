// The desktop game's sound through SDL_mixer: effects and voice lines on mixer channels, looping
// streams (music) on the mixer's single music stream. Without an audio device it keeps time
// silently instead (the headless audio, which keeps each sound's real length), so the game never
// waits on sound that cannot play.
//
// Pausing holds everything, including sounds started while paused, until resume_all: the same
// rule the headless audio follows, so the game behaves alike in tests and on the desktop.
#pragma once

#include <array>
#include <atomic>
#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/headless/headless_audio.h"
#include "platform/storage.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace wk {

// How loud each kind of sound goes into the mix, as a share of its file's own level. The files
// each peak near full scale; music, a voice line and an effect or two at once must stay below it,
// and the voice, which tells the child what to do, stands well above the music.
struct MixGains {
  float music;    // looping streams
  float voice;    // streams played once: voice lines
  float effects;  // decoded sounds
};
inline constexpr MixGains k_mix_gains{0.25f, 0.8f, 0.5f};

struct SdlAudioOptions {
  // SDL's audio driver to use ("dummy" plays to nothing in real time); empty = SDL's choice.
  std::string driver;
  bool silent = false;  // do not open a device at all
};

class SdlAudio final : public Audio {
 public:
  SdlAudio(const Storage& storage, const SdlAudioOptions& options = {});
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // True when a device is open and sound is heard; false in the silent fallback.
  bool audible() const { return open_; }

  PlayId play(const std::string& path, const PlayOptions& options) override;
  void stop(PlayId id) override;
  void stop_all() override;
  bool is_playing(PlayId id) const override;
  double position(PlayId id) const override;
  void set_volume(PlayId id, float volume) override;
  void pause_all() override;
  void resume_all() override;
  double duration(const std::string& path) override;
  void advance(double seconds) override;
  // Holds every sound while the window is out of sight and lets them go on when it is back,
  // without touching what the game itself paused. The game runs no frames meanwhile.
  void suspend(bool on);

  static constexpr int k_channels = 16;

 private:
  using ChunkPtr = std::shared_ptr<Mix_Chunk>;
  struct MusicData;
  struct Playing {
    int channel = -1;  // -1 = the music stream
    int priority = 0;
    bool loop = false;
    double length = 0;
    ChunkPtr chunk;  // keeps the decoded sound alive while it plays
    float gain = 1;  // its kind's share of the mix, under the volume the game sets
  };
  // The last guard on the mixed output: a peak limiter just under full scale, for the rare
  // moment the gains above leave a sum too loud. Runs on the audio thread.
  struct Limiter {
    float threshold = 0.9f * 32767;
    float gain = 1;
    float release = 0;                     // share of the way back to 1 regained per sample frame
    std::atomic<std::int64_t> limited{0};  // sample frames it had to turn down
  };
  static void limit(void* limiter, std::uint8_t* stream, int len);
  float gain_for(const PlayOptions& options) const;

  ChunkPtr load_chunk(const std::string& path, bool cache);
  PlayId play_music(const std::string& path, const PlayOptions& options);
  // A free channel, or the one whose sound gives way to `priority`; -1 when none may.
  int choose_channel(int priority);
  bool owns_channel(PlayId id, const Playing& p) const;
  void forget_finished();

  const Storage& storage_;
  std::optional<HeadlessAudio> silent_;  // keeps time like the real thing, silently
  bool open_ = false;
  bool audio_subsystem_ = false;
  int frequency_ = 44100;
  int bytes_per_second_ = 44100 * 4;
  std::map<std::string, ChunkPtr, std::less<>> effects_;  // effects stay decoded; streams do not
  std::map<std::string, double, std::less<>> lengths_;
  std::map<PlayId, Playing> playing_;
  std::array<PlayId, k_channels> channel_owner_{};
  // Bytes each channel has mixed since its sound started, counted on the audio thread: the
  // position follows what was actually played, and stops by itself while paused.
  std::array<std::atomic<std::int64_t>, k_channels> mixed_{};
  std::unique_ptr<MusicData> music_;
  PlayId music_owner_ = 0;
  PlayId next_ = 1;
  bool paused_ = false;
  // Out of sight: the channels and music that were sounding, held until the window is back.
  bool suspended_ = false;
  std::bitset<k_channels> held_channels_;
  bool held_music_ = false;
  MixGains gains_ = k_mix_gains;
  bool limiting_ = false;
  int limiter_channels_ = 2;
  Limiter limiter_;

 public:
  // Sample frames the limiter has turned down since the device opened (0 while the gains keep
  // the mix below its threshold).
  std::int64_t limited_frames() const { return limiter_.limited.load(); }
};

}  // namespace wk
