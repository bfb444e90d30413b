// Mono sound in memory as floats (-1..1), and its 16-bit WAV form: what the synth makes, what
// espeak-ng hands back, and what oggenc reads.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace wk::assetgen {

inline constexpr int k_sample_rate = 44100;

struct Sound {
  int sample_rate = k_sample_rate;
  std::vector<float> samples;
  double seconds() const {
    return sample_rate > 0 ? static_cast<double>(samples.size()) / sample_rate : 0;
  }
};

// 16-bit PCM mono; samples beyond -1..1 are clipped.
std::vector<std::uint8_t> wav_bytes(const Sound& sound);

// Reads 16-bit PCM WAV (stereo is mixed down). Tolerates a data chunk whose size runs past the
// end, as streaming writers leave it. nullopt for anything else.
std::optional<Sound> parse_wav(std::span<const std::uint8_t> bytes);

}  // namespace wk::assetgen
