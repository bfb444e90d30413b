// A fast 64-bit fingerprint of bytes, used to notice when an output or its recipe has changed.
// It detects accidental change only; nothing here relies on it against a deliberate collision.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace wk::assetgen {

class ContentHash {
 public:
  ContentHash& add(std::span<const std::uint8_t> bytes);
  // Strings are added with their length first, so ("ab","c") and ("a","bc") differ.
  ContentHash& add(std::string_view text);
  ContentHash& add(std::int64_t number);
  std::uint64_t value() const { return state_; }
  std::string hex() const;

 private:
  std::uint64_t state_ = 0xcbf29ce484222325ull;
};

std::string hash_hex(std::span<const std::uint8_t> bytes);

}  // namespace wk::assetgen
