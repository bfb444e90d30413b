/*
 * Steps four words of seeded state to make 64 random bits at a time, and derives fractions, whole
 * numbers and yes-or-no answers from those bits, so equal seeds and equal calls give equal
 * results.
 */
#include "runtime/random.h"

namespace wk {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::reseed(std::uint64_t seed) {
  // Each call advances seed, so the four words differ and cannot all be zero, a state next() would
  // never leave.
  for (auto& s : state_) s = splitmix(seed);
}

// xoshiro256**: small, fast and the same on every platform, unlike std distributions.
std::uint64_t Random::next() {
  const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

double Random::uniform() {
  // The top 53 bits fit a double exactly, so the largest result is just below 1.
  return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

double Random::uniform(double low, double high) {
  return low + (high - low) * uniform();
}

int Random::range(int low, int high) {
  if (high < low) std::swap(low, high);
  // Widened before subtracting, as the full int range holds 2^32 values; 1 to 6 gives 6.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t v = 0;
  do {
    v = next();
  } while (v >= limit);
  return static_cast<int>(low + static_cast<std::int64_t>(v % span));
}

bool Random::chance(double probability) {
  return uniform() < probability;
}

}  // namespace wk
