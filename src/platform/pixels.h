// A decoded picture in memory: RGBA, 8 bits a channel, straight (not premultiplied) alpha unless
// it says otherwise.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace wk {

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
  // Colour already multiplied by alpha, as the GPU blends it (done off the game thread for
  // pictures decoded in the background, so the renderer need not).
  bool premultiplied = false;

  bool empty() const { return width <= 0 || height <= 0; }
  std::uint8_t alpha_at(int x, int y) const {
    return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3];
  }
};

// The widest and tallest picture the decoder accepts; a hostile header must not make the game
// allocate gigabytes.
inline constexpr int k_max_image_side = 16384;
// The most pixels one picture may have: 2048 x 2048, well above the game's largest picture
// (1440 x 800), far below what a 32 KB file claiming 16384 x 16384 would take (1 GB).
inline constexpr long long k_max_image_pixels = 2048LL * 2048;

// PNG (and the other formats stb_image knows) to pixels; nullopt with a reason for bad data.
struct DecodeResult {
  std::optional<Pixels> pixels;
  std::string error;
};
// Sizes are checked from the header before anything is decoded.
DecodeResult decode_image(std::span<const std::uint8_t> bytes,
                          long long max_pixels = k_max_image_pixels);

// The size a file's header gives, without decoding it: nullopt for data decode_image would refuse
// outright (unknown format, a size out of range).
struct ImageSize {
  int width = 0;
  int height = 0;
};
std::optional<ImageSize> image_size(std::span<const std::uint8_t> bytes,
                                    long long max_pixels = k_max_image_pixels);

// Multiplies colour by alpha in place, rounded, and marks the pixels so; already marked ones stay.
void premultiply_alpha(Pixels& pixels);

// Pixels to PNG bytes (screenshots, the asset kit's checks). Empty on failure.
std::vector<std::uint8_t> encode_png(const Pixels& pixels);

}  // namespace wk
