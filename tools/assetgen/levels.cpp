#include "levels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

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
  apply_gain_db(sound, std::min(target_dbfs - loudness, peak_ceiling - peak));
}

void fade_ends(Sound& sound, float seconds) {
  const size_t n =
      std::min(sound.samples.size() / 2, static_cast<size_t>(seconds * sound.sample_rate));
  for (size_t i = 0; i < n; ++i) {
    const float g = 0.5f - 0.5f * std::cos(static_cast<float>(i) / n * std::numbers::pi_v<float>);
    sound.samples[i] *= g;
    sound.samples[sound.samples.size() - 1 - i] *= g;
  }
}

}  // namespace wk::assetgen
