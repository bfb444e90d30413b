#include "platform/ogg_info.h"

#include <cstring>

namespace wk {

namespace {
std::uint64_t read_le(const std::uint8_t* p, int n) {
  std::uint64_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}
}  // namespace

std::optional<OggInfo> read_ogg_info(std::span<const std::uint8_t> bytes) {
  // First page: 27-byte header, segment table, then the identification packet.
  if (bytes.size() < 58 || std::memcmp(bytes.data(), "OggS", 4) != 0) return std::nullopt;
  const size_t segments = bytes[26];
  const size_t packet = 27 + segments;
  if (packet + 16 > bytes.size()) return std::nullopt;
  const std::uint8_t* id = bytes.data() + packet;
  if (id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0) return std::nullopt;
  OggInfo info;
  info.channels = id[11];
  info.sample_rate = static_cast<int>(read_le(id + 12, 4));
  if (info.sample_rate <= 0 || info.channels <= 0) return std::nullopt;
  // The last page's granule position counts the samples of the whole stream.
  for (size_t i = bytes.size() - 27 + 1; i-- > 0;) {
    if (std::memcmp(bytes.data() + i, "OggS", 4) == 0 && bytes[i + 4] == 0) {
      const std::uint64_t granule = read_le(bytes.data() + i + 6, 8);
      if (granule == ~std::uint64_t{0}) continue;  // a page that ends no packet
      info.seconds = static_cast<double>(granule) / info.sample_rate;
      return info;
    }
  }
  return std::nullopt;
}

}  // namespace wk
