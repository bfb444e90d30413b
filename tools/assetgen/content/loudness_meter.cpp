/*
 * Measures a sound's loudness and brings it to a target. integrated_lufs filters the samples,
 * averages their squares over overlapping blocks and leaves out the quiet blocks in two steps.
 * normalise_lufs calls it before each correction, because bending the peaks changes the loudness
 * it has just set.
 */
#include "content/loudness_meter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "levels.h"

namespace wk::assetgen {

namespace {

// z1 and z2 carry over from one sample to the next, so a filter must see the samples in order and
// each measurement needs fresh ones.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;
  double run(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two K-weighting stages, derived for any rate from their analogue prototypes (the
// published 48 kHz coefficients come out of the same formulas).
Biquad head_shelf(double rate) {
  const double f0 = 1681.974450955533, gain_db = 3.999843853973347, q = 0.7071752369554196;
  // The tangent makes up for the frequency warping of the bilinear transform, so the corner stays
  // at f0 whatever the rate.
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double vh = std::pow(10.0, gain_db / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad low_cut(double rate) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double a0 = 1 + k / q + k * k;
  // 1, -2 and 1 add up to zero, so a constant offset dies away to nothing.
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double block_loudness(double mean_square) {
  return -0.691 + 10 * std::log10(mean_square);
}

}  // namespace

float integrated_lufs(const Sound& sound) {
  const double rate = sound.sample_rate;
  // At 48000 Hz a block is 19200 samples and the hop 4800.
  const auto block = static_cast<size_t>(0.4 * rate);
  const auto hop = block / 4;
  if (block == 0 || sound.samples.size() < block) return -std::numeric_limits<float>::infinity();

  Biquad shelf = head_shelf(rate), cut = low_cut(rate);
  std::vector<double> squared(sound.samples.size());
  for (size_t i = 0; i < squared.size(); ++i) {
    const double y = cut.run(shelf.run(sound.samples[i]));
    squared[i] = y * y;
  }
  // prefix[i] is the sum of the first i squares, so a block's sum is one subtraction however much
  // the blocks overlap.
  std::vector<double> prefix(squared.size() + 1, 0.0);
  for (size_t i = 0; i < squared.size(); ++i) prefix[i + 1] = prefix[i] + squared[i];

  std::vector<double> blocks;
  for (size_t start = 0; start + block <= squared.size(); start += hop)
    blocks.push_back((prefix[start + block] - prefix[start]) / static_cast<double>(block));

  // Averages energies, not decibels. Zero blocks are skipped before the logarithm, and a result of
  // 0 means that no block passed.
  auto gated_mean = [&](double threshold_lufs) {
    double sum = 0;
    size_t kept = 0;
    for (double z : blocks) {
      if (z > 0 && block_loudness(z) > threshold_lufs) sum += z, ++kept;
    }
    return kept ? sum / static_cast<double>(kept) : 0.0;
  };
  const double absolute = gated_mean(-70.0);
  if (absolute <= 0) return -std::numeric_limits<float>::infinity();
  // The second threshold hangs on the first result: if that mean is -14 LUFS, only blocks above
  // -24 count.
  const double relative = gated_mean(block_loudness(absolute) - 10.0);
  return relative > 0 ? static_cast<float>(block_loudness(relative))
                      : -std::numeric_limits<float>::infinity();
}

void normalise_lufs(Sound& sound, float target_lufs, float ceiling_dbfs) {
  // A ceiling of -1 dBFS is an amplitude of about 0.891, which puts the knee at about 0.624.
  const float ceiling = std::pow(10.0f, ceiling_dbfs / 20.0f);
  const float knee = 0.7f * ceiling;  // below this nothing is touched
  // Above the knee the level bends smoothly towards the ceiling and never reaches it.
  auto round_off = [&](float s) {
    const float a = std::abs(s);
    if (a <= knee) return s;
    const float room = ceiling - knee;
    // tanh starts with slope 1, so the curve leaves the straight part without a kink. With the -1
    // dBFS ceiling a sample of 1.0 becomes about 0.861.
    return std::copysign(knee + room * std::tanh((a - knee) / room), s);
  };
  for (int pass = 0; pass < 4; ++pass) {
    const float loudness = integrated_lufs(sound);
    if (!std::isfinite(loudness)) return;
    const float error = target_lufs - loudness;
    if (std::abs(error) < 0.02f) return;
    apply_gain_db(sound, error);
    for (float& s : sound.samples) s = round_off(s);
  }
}

}  // namespace wk::assetgen
