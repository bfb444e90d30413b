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

// nullopt when the bytes are not an Ogg Vorbis stream.
std::optional<OggInfo> read_ogg_info(std::span<const std::uint8_t> bytes);

}  // namespace wk
