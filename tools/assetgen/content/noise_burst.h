// Soft filtered noise for the effects that are air, paint, wool or scissors rather than a tone:
// a burst of seeded noise through a resonant filter whose centre glides, under a raised-cosine
// envelope, so it never clicks. The same seed always gives the same samples.
#pragma once

#include <cstdint>

#include "wav.h"

namespace wk::assetgen {

enum class NoiseFilter { band_pass, low_pass };

struct NoiseBurst {
  float start = 0;       // seconds
  float length = 0.3f;   // seconds, attack and release included
  float attack = 0.05f;  // rise to full level (at least 5 ms)
  float release = 0.1f;  // fall to silence at the end (at least 5 ms)
  float centre = 1000;   // filter frequency in Hz at the start
  float centre_mid = 0;  // at the middle of the burst (0: halfway between start and end)
  float centre_end = 0;  // at the end (0: no glide)
  float resonance = 1;   // filter Q: 0.5 is broad, 4 is narrow and whistly
  NoiseFilter filter = NoiseFilter::band_pass;
  float level = 1;
  std::uint32_t seed = 1;
};

// Adds the burst into `sound`. With `wrap` the sound keeps its size and what runs past its end
// continues at its start (for loops); otherwise the sound grows to hold the burst.
void add_noise(Sound& sound, const NoiseBurst& burst, bool wrap = false);

}  // namespace wk::assetgen
