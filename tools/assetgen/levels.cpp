/*
 * Measures and changes the level of sound samples in place. The measuring functions return dBFS,
 * with minus infinity for silence; the two normalise functions turn that into a single gain for
 * apply_gain_db and do nothing when a measurement is not finite. lengthen_pauses and fade_ends
 * work on the samples directly, and only the former changes the length of the sound.
 */
#include "levels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

namespace wk::assetgen {

namespace {
float to_db(double linear) {
  return linear > 0 ? static_cast<float>(20 * std::log10(linear))
                    : -std::numeric_limits<float>::infinity();
}
}  // namespace

float peak_dbfs(const Sound& sound) {
  float peak = 0;
  for (float s : sound.samples) peak = std::max(peak, std::abs(s));
  return to_db(peak);
}

float gated_rms_dbfs(const Sound& sound) {
  // 50 ms of samples, 2205 at 44100 Hz. At least 1, or the loop below would never advance.
  const size_t block = std::max<size_t>(1, static_cast<size_t>(sound.sample_rate / 20));
  const double gate = std::pow(10.0, -50.0 / 10.0);  // mean square of a -50 dBFS block
  double sum = 0;
  size_t kept = 0;
  for (size_t start = 0; start < sound.samples.size(); start += block) {
    const size_t end = std::min(start + block, sound.samples.size());
    double square = 0;
    for (size_t i = start; i < end; ++i)
      square += static_cast<double>(sound.samples[i]) * sound.samples[i];
    square /= static_cast<double>(end - start);
    if (square < gate) continue;
    // Weighted by length, so a short last block counts only for the samples it has.
    sum += square * static_cast<double>(end - start);
    kept += end - start;
  }
  return kept ? to_db(std::sqrt(sum / static_cast<double>(kept)))
              : -std::numeric_limits<float>::infinity();
}

void apply_gain_db(Sound& sound, float db) {
  const float gain = std::pow(10.0f, db / 20.0f);
  for (float& s : sound.samples) s *= gain;
}

void normalise_peak(Sound& sound, float dbfs) {
  const float peak = peak_dbfs(sound);
  if (std::isfinite(peak)) apply_gain_db(sound, dbfs - peak);
}

void normalise_loudness(Sound& sound, float target_dbfs, float peak_ceiling) {
  const float loudness = gated_rms_dbfs(sound);
  const float peak = peak_dbfs(sound);
  if (!std::isfinite(loudness) || !std::isfinite(peak)) return;
  // The smaller gain wins: with loudness -25 and peak -6, a target of -19 asks for +6 dB, a
  // ceiling of -3 allows +3, and +3 is applied.
  apply_gain_db(sound, std::min(target_dbfs - loudness, peak_ceiling - peak));
}

int lengthen_pauses(Sound& sound, float found_seconds, float pause_seconds) {
  const size_t block = std::max<size_t>(1, static_cast<size_t>(sound.sample_rate / 100));
  const size_t blocks = sound.samples.size() / block;
  float peak = 0;
  for (float s : sound.samples) peak = std::max(peak, std::abs(s));
  if (blocks < 3 || peak <= 0) return 0;
  const float quiet = peak * 0.01f;  // -40 dB
  std::vector<bool> silent(blocks);
  for (size_t b = 0; b < blocks; ++b) {
    float top = 0;
    for (size_t i = b * block; i < (b + 1) * block; ++i)
      top = std::max(top, std::abs(sound.samples[i]));
    silent[b] = top < quiet;
  }
  const size_t found = static_cast<size_t>(std::ceil(found_seconds * 100));
  const size_t wanted = static_cast<size_t>(pause_seconds * sound.sample_rate);
  // Runs of silent blocks with sound on both sides, as (first sample, length).
  std::vector<std::pair<size_t, size_t>> pauses;
  size_t b = 0;
  while (b < blocks && silent[b]) ++b;  // quiet before the first word stays
  while (b < blocks) {
    if (!silent[b]) {
      ++b;
      continue;
    }
    const size_t first = b;
    while (b < blocks && silent[b]) ++b;
    // A run that reaches the last block has no sound after it and is left out. found is in blocks,
    // so 0.25 s needs 25 of them.
    if (b < blocks && b - first >= found) pauses.push_back({first * block, (b - first) * block});
  }
  // From the back, so earlier positions stay valid while silence goes in.
  int lengthened = 0;
  for (auto it = pauses.rbegin(); it != pauses.rend(); ++it) {
    if (it->second >= wanted) continue;
    const auto middle =
        sound.samples.begin() + static_cast<std::ptrdiff_t>(it->first + it->second / 2);
    // At 22050 Hz a 30-block pause is 6600 samples; stretching it to 0.5 s (11025) inserts 4425
    // zeros at its midpoint, away from the sound on either side.
    sound.samples.insert(middle, wanted - it->second, 0.0f);
    ++lengthened;
  }
  return lengthened;
}

void fade_ends(Sound& sound, float seconds) {
  // Capped at half the sound, so the two fades never overlap on a short one.
  const size_t n =
      std::min(sound.samples.size() / 2, static_cast<size_t>(seconds * sound.sample_rate));
  for (size_t i = 0; i < n; ++i) {
    // Rises from 0 at the outermost sample through 0.5 halfway along the fade.
    const float g = 0.5f - 0.5f * std::cos(static_cast<float>(i) / n * std::numbers::pi_v<float>);
    sound.samples[i] *= g;
    sound.samples[sound.samples.size() - 1 - i] *= g;
  }
}

}  // namespace wk::assetgen
