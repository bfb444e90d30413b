/*
 * Mixes one burst of seeded noise into a sound. add_noise works out the burst's sample range,
 * grows the sound if it doesn't wrap, then for each sample takes a XorShift value, filters it
 * around a gliding centre and adds it under a fade in and out. Generator and filter state live
 * inside one call, so bursts don't affect each other's noise.
 */
#include "content/noise_burst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth.h"

namespace wk::assetgen {

namespace {
// Raised cosine from 0 to 1, flat at both ends and clamped outside: 0.5 gives 0.5, 1.3 gives 1.
float smooth(float t) {
  return 0.5f - 0.5f * std::cos(std::clamp(t, 0.0f, 1.0f) * std::numbers::pi_v<float>);
}

// Small, fast and the same on every machine (std::uniform_* distributions are not).
struct XorShift {
  // Must not be 0, since the shifts would then give 0 for ever.
  std::uint32_t state;
  float next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};
}  // namespace

void add_noise(Sound& sound, const NoiseBurst& burst, bool wrap) {
  const auto rate = static_cast<float>(sound.sample_rate);
  const auto first = static_cast<size_t>(std::max(0.0f, burst.start) * rate);
  const auto count = static_cast<size_t>(std::max(0.0f, burst.length) * rate);
  // An empty sound can't wrap: the modulo below would divide by zero.
  if (count == 0 || (wrap && sound.samples.empty())) return;
  if (!wrap && sound.samples.size() < first + count) sound.samples.resize(first + count, 0.0f);

  const float attack = std::max(burst.attack, k_min_edge_seconds);
  const float release = std::max(burst.release, k_min_edge_seconds);
  const float f_start = burst.centre;
  const float f_end = burst.centre_end > 0 ? burst.centre_end : burst.centre;
  const float f_mid = burst.centre_mid > 0 ? burst.centre_mid : 0.5f * (f_start + f_end);
  const float q = std::max(burst.resonance, 0.3f);
  XorShift random{burst.seed * 2654435761u + 1u};
  // A state-variable filter (trapezoidal form): stable at every centre below half the rate,
  // even while the centre glides.
  float ic1 = 0, ic2 = 0;
  for (size_t n = 0; n < count; ++n) {
    const float t = static_cast<float>(n) / rate;
    const float along = t / std::max(burst.length, 1e-3f);
    const float centre = along < 0.5f ? f_start + (f_mid - f_start) * smooth(along * 2)
                                      : f_mid + (f_end - f_mid) * smooth(along * 2 - 1);
    // Capped below half the sample rate, where the tangent would run off to infinity.
    const float g = std::tan(std::numbers::pi_v<float> * std::min(centre, 0.45f * rate) / rate);
    const float k = 1 / q;
    const float a1 = 1 / (1 + g * (g + k));
    const float a2 = g * a1;
    const float a3 = g * a2;
    const float v3 = random.next() - ic2;
    const float v1 = a1 * ic1 + a2 * v3;
    const float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    const float out = burst.filter == NoiseFilter::band_pass ? v1 * k : v2;
    // If attack and release overlap, the two fades multiply and the burst stays below full level.
    const float env = smooth(t / attack) * smooth((burst.length - t) / release);
    const size_t i = first + n;
    const size_t at = wrap ? i % sound.samples.size() : i;
    sound.samples[at] += burst.level * env * out;
  }
}

}  // namespace wk::assetgen
