// Playing sounds with SDL_mixer: loading through Storage, channel choice by priority, positions.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/log.h"
#include "platform/ogg_info.h"

namespace wk {

// Plays game sounds through two routes: a looping stream takes the mixer's single music stream
// when nothing owns it, and everything else is decoded whole and played on a mixer channel picked
// by priority. Each started sound gets an id with an entry in `playing_`, while `channel_owner_`
// and `music_owner_` record which id holds a channel or the stream now, so an old id cannot act on
// a newer sound. When the audio device cannot be opened, `silent_` is filled and the public calls
// pass to it. Two callbacks run on the mixer's thread: one counts mixed bytes for positions, the
// other limits peaks.
struct SdlAudio::MusicData {
  std::vector<std::uint8_t> bytes;  // the mixer reads the file from here while it plays
  Mix_Music* music = nullptr;
  // This body runs before the members are destroyed, so the music is freed while `bytes`, which it
  // reads from, still exists.
  ~MusicData() {
    if (music != nullptr) Mix_FreeMusic(music);
  }
};

namespace {

// Called by the mixer with the bytes it has just mixed for one channel. Only the count itself is
// shared with `position`, so relaxed order is enough.
void count_mixed(int, void*, int len, void* counter) {
  static_cast<std::atomic<std::int64_t>*>(counter)->fetch_add(len, std::memory_order_relaxed);
}

// Maps 0 to 1 onto 0 to 128, so 0.5 gives 64. The clamp also matters below zero, since SDL_mixer
// takes a negative volume as a query and would leave the old one in place.
int mixer_volume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(const Storage& storage, const SdlAudioOptions& options) : storage_(storage) {
  // A filled `silent_` is what the other methods test first, so every failure path must call this
  // and return with `open_` still false.
  auto fall_back = [&](const char* why) {
    log(LogLevel::warning, "no sound (", why, "); the game keeps time silently");
    silent_.emplace(storage_);
  };
  if (options.silent) {
    silent_.emplace(storage_);
    return;
  }
  if (!options.driver.empty())
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, options.driver.c_str(), SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    fall_back(SDL_GetError());
    return;
  }
  audio_subsystem_ = true;
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    fall_back(Mix_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    fall_back(Mix_GetError());
    Mix_Quit();
    return;
  }
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency_, &format, &channels);
  // Positions and lengths are byte counts divided by this: 44100 Hz, 2 channels and 2 bytes a
  // sample give 176400. The minimum of 1 keeps those divisions valid.
  bytes_per_second_ =
      std::max(1, frequency_ * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));
  Mix_AllocateChannels(k_channels);
  // `limit` reads the stream as native 16-bit samples, so with any other format it is not
  // installed.
  if (format == AUDIO_S16SYS && channels > 0) {
    // Back to full gain over about a tenth of a second once a peak has passed.
    limiter_.release = 1.0f - std::exp(-1.0f / (0.1f * static_cast<float>(frequency_)));
    limiter_channels_ = channels;
    // The callback may run on the audio thread as soon as it is set, so its release and channel
    // count are filled in before this.
    Mix_SetPostMix(limit, this);
    limiting_ = true;
  }
  open_ = true;
}

void SdlAudio::limit(void* self, std::uint8_t* stream, int len) {
  auto* audio = static_cast<SdlAudio*>(self);
  Limiter& l = audio->limiter_;
  const int channels = audio->limiter_channels_;
  auto* samples = reinterpret_cast<std::int16_t*>(stream);
  const int frames = len / static_cast<int>(sizeof(std::int16_t)) / channels;
  std::int64_t limited = 0;
  for (int f = 0; f < frames; ++f) {
    std::int16_t* frame = samples + static_cast<ptrdiff_t>(f) * channels;
    float peak = 0;
    for (int c = 0; c < channels; ++c)
      peak = std::max(peak, std::fabs(static_cast<float>(frame[c])));
    // Down at once to what keeps this frame under the threshold; back up slowly.
    const float wanted = peak * l.gain > l.threshold ? l.threshold / peak : 1.0f;
    // Taken only when this frame would pass the threshold at the present gain. With a threshold of
    // 24000, a peak of 32000 at gain 1 wants 0.75 and gets it at once, for all channels alike,
    // which keeps the stereo balance.
    if (wanted < l.gain) {
      l.gain = wanted;
    } else {
      // Closes a fixed share of the gap to 1 per frame. At 44100 Hz that share is about 0.00023,
      // so 4410 quiet frames leave some 37% of the gap.
      l.gain += (1.0f - l.gain) * l.release;
    }
    if (l.gain < 0.999f) {
      ++limited;
      for (int c = 0; c < channels; ++c)
        frame[c] = static_cast<std::int16_t>(std::lround(static_cast<float>(frame[c]) * l.gain));
    }
  }
  if (limited > 0) l.limited.fetch_add(limited, std::memory_order_relaxed);
}

// `loop` counts only for streams: a looping sound that is not streamed still gets the effects
// gain.
float SdlAudio::gain_for(const PlayOptions& options) const {
  if (!options.stream) return gains_.effects;
  return options.loop ? gains_.music : gains_.voice;
}

SdlAudio::~SdlAudio() {
  if (open_) {
    // The callback holds a pointer to this object, so it is removed first. The chunks and music
    // below are then freed while the mixer is still open.
    if (limiting_) Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    playing_.clear();
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (audio_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SdlAudio::duration(const std::string& path) {
  if (silent_) return silent_->duration(path);
  if (auto known = lengths_.find(path); known != lengths_.end())
    return std::max(0.0, known->second);
  double length = -1;
  if (auto bytes = storage_.read_data(path)) {
    if (auto info = read_ogg_info(*bytes)) length = info->seconds;
  }
  // A failure is stored too, as -1, so a missing or unreadable file is not read again; callers see
  // 0.
  lengths_[path] = length;
  return std::max(0.0, length);
}

SdlAudio::ChunkPtr SdlAudio::load_chunk(const std::string& path, bool cache) {
  if (auto it = effects_.find(path); it != effects_.end()) return it->second;
  auto bytes = storage_.read_data(path);
  if (!bytes || bytes->empty()) {
    log(LogLevel::warning, "sound ", path, " is missing");
    return nullptr;
  }
  // The chunk is decoded completely during the load, so `bytes` may go when this function returns,
  // unlike the music's bytes.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (chunk == nullptr) {
    log(LogLevel::warning, "sound ", path, " cannot be decoded: ", Mix_GetError());
    return nullptr;
  }
  ChunkPtr shared(chunk, [](Mix_Chunk* c) { Mix_FreeChunk(c); });
  if (cache) effects_[path] = shared;
  return shared;
}

// Channels are reused while older entries may remain in `playing_`; a negative channel means the
// music stream.
bool SdlAudio::owns_channel(PlayId id, const Playing& p) const {
  if (p.channel < 0) return music_owner_ == id;
  return channel_owner_[static_cast<size_t>(p.channel)] == id;
}

void SdlAudio::forget_finished() {
  for (auto it = playing_.begin(); it != playing_.end();) {
    if (!is_playing(it->first)) {
      // Clearing the owner is what lets the next looping stream use the music stream again.
      if (it->second.channel < 0 && music_owner_ == it->first) {
        music_owner_ = 0;
        music_.reset();
      }
      it = playing_.erase(it);
    } else {
      ++it;
    }
  }
}

int SdlAudio::choose_channel(int priority) {
  for (int ch = 0; ch < k_channels; ++ch)
    if (Mix_Playing(ch) == 0) return ch;
  // All busy: the lowest priority gives way, the oldest of equals first; a sound that ranks
  // below everything playing is not started.
  int chosen = -1;
  int lowest = 0;
  PlayId oldest = 0;
  for (int ch = 0; ch < k_channels; ++ch) {
    auto it = playing_.find(channel_owner_[static_cast<size_t>(ch)]);
    // A busy channel without a known owner ranks below any priority and is taken first.
    const int p = it == playing_.end() ? std::numeric_limits<int>::min() : it->second.priority;
    const PlayId id = it == playing_.end() ? 0 : it->first;
    if (chosen < 0 || p < lowest || (p == lowest && id < oldest)) {
      chosen = ch;
      lowest = p;
      oldest = id;
    }
  }
  // Equal priority is enough to replace. If the lowest playing are ids 7 and 9, both at priority
  // 2, a request at 2 halts id 7's channel and a request at 1 gets -1.
  if (chosen < 0 || lowest > priority) return -1;
  Mix_HaltChannel(chosen);
  return chosen;
}

PlayId SdlAudio::play_music(const std::string& path, const PlayOptions& options) {
  auto data = std::make_unique<MusicData>();
  auto bytes = storage_.read_data(path);
  if (!bytes || bytes->empty()) {
    log(LogLevel::warning, "sound ", path, " is missing");
    return 0;
  }
  data->bytes = std::move(*bytes);
  SDL_RWops* rw = SDL_RWFromConstMem(data->bytes.data(), static_cast<int>(data->bytes.size()));
  data->music = rw ? Mix_LoadMUSType_RW(rw, MUS_OGG, 1) : nullptr;
  if (data->music == nullptr) {
    log(LogLevel::warning, "sound ", path, " cannot be streamed: ", Mix_GetError());
    return 0;
  }
  if (Mix_PlayMusic(data->music, options.loop ? -1 : 0) != 0) {
    log(LogLevel::warning, "sound ", path, " cannot start: ", Mix_GetError());
    return 0;
  }
  const float gain = gain_for(options);
  Mix_VolumeMusic(mixer_volume(options.volume * gain));
  const PlayId id = next_++;
  const double length = Mix_MusicDuration(data->music);
  // Moving the pointer leaves the `MusicData` where it is, so the mixer's view of its bytes stays
  // valid.
  music_ = std::move(data);
  music_owner_ = id;
  playing_[id] = {
      -1, options.priority, options.loop, length > 0 ? length : duration(path), nullptr, gain};
  return id;
}

PlayId SdlAudio::play(const std::string& path, const PlayOptions& options) {
  if (silent_) return silent_->play(path, options);
  forget_finished();
  // Music (a looping stream) takes the mixer's one music stream when it is free; everything else,
  // voice lines included, is decoded whole: they are short, and channels let them overlap.
  if (options.stream && options.loop && music_owner_ == 0) return play_music(path, options);
  ChunkPtr chunk = load_chunk(path, !options.stream);
  if (!chunk) return 0;
  const int ch = choose_channel(options.priority);
  if (ch < 0) {
    log(LogLevel::debug, "sound ", path, " skipped: every channel plays something more important");
    return 0;
  }
  const auto slot = static_cast<size_t>(ch);
  Mix_UnregisterAllEffects(ch);
  // The count restarts before the effect is registered, so the position begins at 0 and not at the
  // previous sound's total.
  mixed_[slot].store(0);
  Mix_RegisterEffect(ch, count_mixed, nullptr, &mixed_[slot]);
  const float gain = gain_for(options);
  Mix_Volume(ch, mixer_volume(options.volume * gain));
  if (Mix_PlayChannel(ch, chunk.get(), options.loop ? -1 : 0) < 0) {
    log(LogLevel::warning, "sound ", path, " cannot start: ", Mix_GetError());
    return 0;
  }
  const PlayId id = next_++;
  channel_owner_[slot] = id;
  // `alen` is in the device's format after decoding, so 352800 bytes at 176400 a second last 2
  // seconds. It is read before `chunk` is moved into the entry, which keeps the samples alive
  // during play.
  const double length = static_cast<double>(chunk->alen) / bytes_per_second_;
  playing_[id] = {ch, options.priority, options.loop, length, std::move(chunk), gain};
  return id;
}

void SdlAudio::stop(PlayId id) {
  if (silent_) return silent_->stop(id);
  auto it = playing_.find(id);
  if (it == playing_.end()) return;
  // Without this check, stopping an id whose channel has been taken over would cut off the newer
  // sound.
  if (owns_channel(id, it->second)) {
    if (it->second.channel < 0) {
      Mix_HaltMusic();
      music_owner_ = 0;
      music_.reset();
    } else {
      Mix_HaltChannel(it->second.channel);
      channel_owner_[static_cast<size_t>(it->second.channel)] = 0;
    }
  }
  playing_.erase(it);
}

void SdlAudio::stop_all() {
  if (silent_) return silent_->stop_all();
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  channel_owner_.fill(0);
  music_owner_ = 0;
  music_.reset();
  playing_.clear();
}

bool SdlAudio::is_playing(PlayId id) const {
  if (silent_) return silent_->is_playing(id);
  auto it = playing_.find(id);
  if (it == playing_.end() || !owns_channel(id, it->second)) return false;
  // SDL_mixer reports paused sounds as playing, so a pause does not make `forget_finished` drop
  // them.
  return it->second.channel < 0 ? Mix_PlayingMusic() != 0 : Mix_Playing(it->second.channel) != 0;
}

double SdlAudio::position(PlayId id) const {
  if (silent_) return silent_->position(id);
  if (!is_playing(id)) return 0;
  const Playing& p = playing_.at(id);
  double seconds = 0;
  if (p.channel < 0) {
    seconds = std::max(0.0, Mix_GetMusicPosition(music_->music));
  } else {
    seconds =
        static_cast<double>(mixed_[static_cast<size_t>(p.channel)].load()) / bytes_per_second_;
  }
  // The byte count runs on through repeats: 5 seconds into a 2-second loop gives 1. A sound played
  // once is capped at its length.
  if (p.length > 0) seconds = p.loop ? std::fmod(seconds, p.length) : std::min(seconds, p.length);
  return seconds;
}

void SdlAudio::set_volume(PlayId id, float volume) {
  if (silent_) return silent_->set_volume(id, volume);
  auto it = playing_.find(id);
  if (it == playing_.end() || !owns_channel(id, it->second)) return;
  // The gain recorded at the start is applied again, so `volume` stays relative to the sound's
  // group.
  const float gain = it->second.gain;
  if (it->second.channel < 0) {
    Mix_VolumeMusic(mixer_volume(volume * gain));
  } else {
    Mix_Volume(it->second.channel, mixer_volume(volume * gain));
  }
}

void SdlAudio::pause_all() {
  if (silent_) return silent_->pause_all();
  paused_ = true;
  Mix_Pause(-1);
  Mix_PauseMusic();
}

void SdlAudio::resume_all() {
  if (silent_) return silent_->resume_all();
  paused_ = false;
  Mix_Resume(-1);
  Mix_ResumeMusic();
}

void SdlAudio::suspend(bool on) {
  // A second suspend in a row must not get through: it would find everything paused, empty the
  // held set, and leave nothing to resume.
  if (silent_ || !open_ || suspended_ == on) return;
  suspended_ = on;
  if (on) {
    // Only what is sounding now is held, and only that goes on afterwards: a sound the game
    // paused (or played on the pause screen after pausing) stays as the game left it.
    held_channels_.reset();
    for (int ch = 0; ch < k_channels; ++ch) {
      if (Mix_Playing(ch) == 0 || Mix_Paused(ch) != 0) continue;
      held_channels_.set(static_cast<size_t>(ch));
      Mix_Pause(ch);
    }
    held_music_ = Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
    if (held_music_) Mix_PauseMusic();
  } else {
    for (int ch = 0; ch < k_channels; ++ch)
      if (held_channels_.test(static_cast<size_t>(ch))) Mix_Resume(ch);
    if (held_music_) Mix_ResumeMusic();
    held_channels_.reset();
    held_music_ = false;
  }
}

void SdlAudio::advance(double seconds) {
  if (silent_) return silent_->advance(seconds);
  // The mixer keeps its own time; here finished sounds release their decoded data.
  forget_finished();
}

}  // namespace wk
