#include "platform/ogg_info.h"

#include <algorithm>
#include <cstring>

#include "platform/log.h"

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
  if (packet + 30 > bytes.size()) return std::nullopt;
  const std::uint8_t* id = bytes.data() + packet;
  if (id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0) return std::nullopt;
  OggInfo info;
  info.channels = id[11];
  const std::uint64_t rate = read_le(id + 12, 4);
  if (info.channels <= 0 || rate < k_min_ogg_rate || rate > k_max_ogg_rate) {
    log(LogLevel::warning, "ogg: a stream of ", info.channels, " channel(s) at ", rate,
        " Hz is not one the game plays");
    return std::nullopt;
  }
  info.sample_rate = static_cast<int>(rate);
  // Every audio packet takes at least one byte of the file and gives at most half a long block
  // of samples, so the file's size bounds what its last page may claim.
  const int long_block_exponent = id[28] >> 4;
  const std::uint64_t long_block =
      long_block_exponent >= 6 && long_block_exponent <= 13 ? 1u << long_block_exponent : 8192;
  const std::uint64_t most_samples = static_cast<std::uint64_t>(bytes.size()) * (long_block / 2);
  // The last page's granule position counts the samples of the whole stream.
  for (size_t i = bytes.size() - 27 + 1; i-- > 0;) {
    if (std::memcmp(bytes.data() + i, "OggS", 4) == 0 && bytes[i + 4] == 0) {
      const std::uint64_t granule = read_le(bytes.data() + i + 6, 8);
      if (granule == ~std::uint64_t{0}) continue;  // a page that ends no packet
      if (granule > most_samples) {
        log(LogLevel::warning, "ogg: the stream claims ", granule, " samples, more than its ",
            bytes.size(), " bytes can hold; taken as ", most_samples);
      }
      info.seconds = static_cast<double>(std::min(granule, most_samples)) / info.sample_rate;
      return info;
    }
  }
  return std::nullopt;
}

}  // namespace wk
