/*
 * Converts between float samples and WAV bytes held in memory. Writing puts a fixed 44-byte header
 * before the samples; reading walks the chunks, taking the format from one and the sound from a
 * later one. Both go byte by byte, low byte first, so the host's byte order and alignment do not
 * matter.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace wk::assetgen {

namespace {
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put_u16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put_tag(std::vector<std::uint8_t>& out, std::string_view tag) {
  for (const char c : tag) out.push_back(static_cast<std::uint8_t>(c));
}
std::uint32_t get_u32(const std::uint8_t* p) {
  // The cast keeps the top byte's shift unsigned; as an int, 0x80 would land on the sign bit.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t get_u16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
}  // namespace

std::vector<std::uint8_t> wav_bytes(const Sound& sound) {
  const auto data_size = static_cast<std::uint32_t>(sound.samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + data_size);
  put_tag(out, "RIFF");
  // Counts what follows this field: 100 samples give 200 data bytes, 236 here and 244 in all.
  put_u32(out, 36 + data_size);
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  put_u32(out, 16);
  put_u16(out, 1);  // PCM
  put_u16(out, 1);  // mono
  put_u32(out, static_cast<std::uint32_t>(sound.sample_rate));
  put_u32(out, static_cast<std::uint32_t>(sound.sample_rate * 2));
  put_u16(out, 2);
  put_u16(out, 16);
  put_tag(out, "data");
  put_u32(out, data_size);
  for (float s : sound.samples) {
    // Clamping comes first, as 1.5 would otherwise overflow 16 bits; it becomes 32767, and -1
    // becomes -32767.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    put_u16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  return out;
}

std::optional<Sound> parse_wav(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return std::nullopt;
  }
  int channels = 0, rate = 0, bits = 0;
  size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    const std::uint8_t* chunk = bytes.data() + pos;
    const size_t size = get_u32(chunk + 4);
    const size_t body = pos + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && body + 16 <= bytes.size()) {
      if (get_u16(chunk + 8) != 1) return std::nullopt;  // only plain PCM
      channels = get_u16(chunk + 10);
      rate = static_cast<int>(get_u32(chunk + 12));
      bits = get_u16(chunk + 22);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The format must have come before the data, or these are still zero and the file is
      // refused.
      if (channels < 1 || rate <= 0 || bits != 16) return std::nullopt;
      // Cannot wrap, since the loop condition guarantees body <= bytes.size().
      const size_t available = std::min(size, bytes.size() - body);
      // An incomplete last frame is dropped: 7 bytes of stereo give one frame.
      const size_t frames = available / (2 * static_cast<size_t>(channels));
      Sound sound;
      sound.sample_rate = rate;
      sound.samples.resize(frames);
      for (size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) {
          sum += static_cast<std::int16_t>(get_u16(bytes.data() + body + (f * channels + c) * 2)) /
                 32768.0f;
        }
        sound.samples[f] = sum / static_cast<float>(channels);
      }
      return sound;
    }
    // Chunks are padded to even length: a size of 5 takes up 6 bytes.
    pos = body + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace wk::assetgen
