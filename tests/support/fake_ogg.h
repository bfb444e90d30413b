// Writes the smallest file that reads as an Ogg Vorbis stream of a given length: the headers the
// audio looks at, without any sound in it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/file_storage.h"

namespace wk::testing {

// The headers of a stream whose last page claims `samples` at `rate`, at least `min_bytes` long.
inline std::string fake_ogg_bytes(std::uint64_t samples, std::uint32_t rate,
                                  std::uint64_t min_bytes) {
  std::string bytes;
  auto le = [&](std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto page = [&](std::uint64_t granule, const std::string& packet) {
    bytes += "OggS";
    bytes.push_back(0);  // version
    bytes.push_back(0);  // flags
    le(granule, 8);
    le(1, 4);            // serial
    le(0, 4);            // page number
    le(0, 4);            // checksum (not checked)
    bytes.push_back(1);  // one segment
    bytes.push_back(static_cast<char>(packet.size()));
    bytes += packet;
  };
  std::string id;
  id.push_back(1);
  id += "vorbis";
  for (int i = 0; i < 4; ++i) id.push_back(0);  // version
  id.push_back(1);                              // channels
  for (int i = 0; i < 4; ++i) id.push_back(static_cast<char>((rate >> (8 * i)) & 0xFF));
  id += std::string(15, '\0');
  page(0, id);
  while (bytes.size() < min_bytes) page(~std::uint64_t{0}, std::string(255, '\0'));
  page(samples, std::string(4, '\0'));
  return bytes;
}

inline bool write_fake_ogg(const std::filesystem::path& path, double seconds, int rate = 44100) {
  // The audio itself is left out, but the file is made as long as that much audio could at least
  // be, since no longer length is believed.
  const auto samples = static_cast<std::uint64_t>(seconds * rate);
  return write_file_atomically(
      path, fake_ogg_bytes(samples, static_cast<std::uint32_t>(rate), samples / 4096 + 64));
}

}  // namespace wk::testing
