/*
 * Computes the 64-bit FNV-1a hash; text and numbers are turned into bytes and go through the same
 * loop, so the order of the add calls matters.
 */
#include "content_hash.h"

#include <cstdio>

namespace wk::assetgen {

namespace {
constexpr std::uint64_t k_fnv_prime = 0x100000001b3ull;
}

ContentHash& ContentHash::add(std::span<const std::uint8_t> bytes) {
  for (std::uint8_t b : bytes) {
    state_ ^= b;
    state_ *= k_fnv_prime;
  }
  return *this;
}

ContentHash& ContentHash::add(std::string_view text) {
  add(static_cast<std::int64_t>(text.size()));
  return add(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

ContentHash& ContentHash::add(std::int64_t number) {
  // Lowest byte first by shifting, so the result does not depend on the machine's byte order.
  std::uint8_t bytes[8];
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(number >> (8 * i));
  return add(std::span<const std::uint8_t>(bytes, 8));
}

std::string ContentHash::hex() const {
  // Sixteen digits, zero-padded, and the terminator.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(state_));
  return text;
}

std::string hash_hex(std::span<const std::uint8_t> bytes) {
  return ContentHash{}.add(bytes).hex();
}

}  // namespace wk::assetgen
