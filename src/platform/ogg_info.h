// Reads the length of an Ogg Vorbis file from its headers, without decoding it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace wk {

struct OggInfo {
  int sample_rate = 0;
  int channels = 0;
  double seconds = 0;
};

// The sample rates a voice line or a sound may have.
inline constexpr std::uint64_t k_min_ogg_rate = 8000;
inline constexpr std::uint64_t k_max_ogg_rate = 192000;

// nullopt when the bytes are not an Ogg Vorbis stream, or one at a rate outside the range above
// (with a warning). The length is never more than the file's bytes can hold.
std::optional<OggInfo> read_ogg_info(std::span<const std::uint8_t> bytes);

}  // namespace wk
