/*
 * Moves pictures between encoded files and RGBA bytes through stb_image and its writer. Decoding
 * reads the header, applies the size limits and only then unpacks the pixels; image_size stops
 * after the limits, so both accept the same range of sizes. Failures come back as empty results,
 * with a reason from decode_image alone.
 */
#include "platform/pixels.h"

#include <climits>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace wk {

namespace {
// stb_image leaves its reason empty (or stale) on some failures; the caller always gets one.
std::string failure_reason(const char* fallback) {
  const char* reason = stbi_failure_reason();
  return reason != nullptr && *reason != 0 ? std::string(reason) : std::string(fallback);
}
}  // namespace

namespace {
// Both limits must hold: 4096 x 1024 is exactly 2048 x 2048 pixels and passes, while 16384 x 16384
// passes the side test but fails the count.
bool size_allowed(int w, int h, long long max_pixels) {
  return w > 0 && h > 0 && w <= k_max_image_side && h <= k_max_image_side &&
         static_cast<long long>(w) * h <= max_pixels;
}
}  // namespace

DecodeResult decode_image(std::span<const std::uint8_t> bytes, long long max_pixels) {
  if (bytes.empty()) return {std::nullopt, "empty file"};
  // stb_image takes the length as an int, so anything longer is refused before the casts below.
  if (bytes.size() > static_cast<size_t>(INT_MAX)) return {std::nullopt, "file too large"};
  int w = 0;
  int h = 0;
  int channels = 0;
  // Refuse absurd sizes before decoding: a hostile header must not make us allocate gigabytes.
  if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) == 0) {
    return {std::nullopt, failure_reason("unknown format")};
  }
  if (!size_allowed(w, h, max_pixels))
    return {std::nullopt, "a picture of " + std::to_string(w) + " x " + std::to_string(h) +
                              " pixels is larger than a picture may be"};
  // The last argument asks for four channels whatever the file holds, which the size computed for
  // the copy relies on.
  unsigned char* data =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (data == nullptr) {
    return {std::nullopt, failure_reason("decode failed")};
  }
  Pixels p;
  p.width = w;
  p.height = h;
  p.rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  return {std::move(p), {}};
}

void premultiply_alpha(Pixels& pixels) {
  // A second pass would darken the colours again, so the flag makes repeated calls harmless.
  if (pixels.premultiplied) return;
  std::vector<std::uint8_t>& rgba = pixels.rgba;
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const unsigned a = rgba[i + 3];
    if (a == 255) continue;  // most texels: opaque ones stay as they are
    // Adding 127 rounds to nearest: colour 101 at alpha 128 gives (12928 + 127) / 255 = 51, where
    // plain division would give 50.
    for (size_t c = 0; c < 3; ++c)
      rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * a + 127) / 255);
  }
  pixels.premultiplied = true;
}

std::optional<ImageSize> image_size(std::span<const std::uint8_t> bytes, long long max_pixels) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
  int w = 0;
  int h = 0;
  int channels = 0;
  if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) == 0)
    return std::nullopt;
  if (!size_allowed(w, h, max_pixels)) return std::nullopt;
  return ImageSize{w, h};
}

namespace {
// The writer may hand over its output in several pieces, so each is appended to the vector behind
// `context`.
void append_bytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  auto* b = static_cast<std::uint8_t*>(data);
  out->insert(out->end(), b, b + size);
}
}  // namespace

std::vector<std::uint8_t> encode_png(const Pixels& pixels) {
  std::vector<std::uint8_t> out;
  if (pixels.empty()) return out;
  if (stbi_write_png_to_func(append_bytes, &out, pixels.width, pixels.height, 4, pixels.rgba.data(),
                             pixels.width * 4) == 0) {
    // Drops whatever was written before the failure, so callers need only test for an empty
    // result.
    out.clear();
  }
  return out;
}

}  // namespace wk
