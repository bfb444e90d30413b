// SHA-256 of pack files: the pack manifests list each file's sum, and an install checks every
// byte it copies against them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace wk {

class Sha256 {
 public:
  Sha256();
  Sha256& add(std::span<const std::uint8_t> bytes);
  Sha256& add(std::string_view text);
  // The digest as 64 lower-case hex digits. Ends the computation: add nothing after it.
  std::string hex();

 private:
  void block(const std::uint8_t* data);

  std::array<std::uint32_t, 8> state_;
  std::array<std::uint8_t, 64> buffer_{};
  std::size_t buffered_ = 0;
  std::uint64_t length_ = 0;  // bytes added so far
};

std::string sha256_hex(std::span<const std::uint8_t> bytes);

}  // namespace wk
