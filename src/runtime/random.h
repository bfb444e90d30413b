// The game's one random generator. Seeded from the clock in the program, from a fixed seed in
// tests and the bot, so a run can be replayed exactly.
#pragma once

#include <cstdint>
#include <span>
#include <utility>

namespace wk {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);
  std::uint64_t next();                     // 64 random bits
  double uniform();                         // [0, 1)
  double uniform(double low, double high);  // [low, high)
  int range(int low, int high);             // whole number from low to high, both included
  bool chance(double probability);

  template <class T>
  void shuffle(std::span<T> items) {
    for (size_t i = items.size(); i > 1; --i) {
      size_t j = static_cast<size_t>(range(0, static_cast<int>(i - 1)));
      std::swap(items[i - 1], items[j]);
    }
  }

 private:
  std::uint64_t state_[4]{};
};

}  // namespace wk
