/*
 * Finds the size at which a text's picture fits its box by drawing it again, smaller. The caller's
 * draw function does the layout; fitted_size supplies one that calls render and keeps only the
 * size.
 */
#include "platform/text_raster.h"

#include <algorithm>
#include <cmath>

namespace wk {

namespace {

constexpr int k_smallest_size = 4;

int start_size(const TextStyle& style) {
  return static_cast<int>(std::lround(std::clamp(style.size, 1.0f, 512.0f)));
}

}  // namespace

FittedText fit_text_to_box(const TextStyle& style,
                           const std::function<std::optional<Pixels>(int size)>& draw) {
  FittedText out;
  out.size = start_size(style);
  out.pixels = draw(out.size);
  if (style.box_width <= 0 || style.box_height <= 0) return out;
  while (out.pixels && out.size > k_smallest_size &&
         (out.pixels->width > style.box_width || out.pixels->height > style.box_height)) {
    // Truncation steps 32 to 28, then to 25. A style that starts below 4 never enters the loop, so
    // it is not enlarged.
    out.size =
        std::max(k_smallest_size,
                 std::min(out.size - 1, static_cast<int>(static_cast<float>(out.size) * 0.9f)));
    out.pixels = draw(out.size);
  }
  return out;
}

int TextRaster::fitted_size(std::string_view utf8, const TextStyle& style) {
  if (style.box_width <= 0 || style.box_height <= 0) return start_size(style);
  // The box's fitting drawn here, size by size, through the raster's own layout without a box.
  TextStyle wrapped = style;
  wrapped.wrap_width = style.box_width;
  // With the box left in, render would shrink the text itself, and the first size tried would seem
  // to fit.
  wrapped.box_width = wrapped.box_height = 0;
  return fit_text_to_box(style,
                         [&](int size) -> std::optional<Pixels> {
                           wrapped.size = static_cast<float>(size);
                           return render(utf8, wrapped);
                         })
      .size;
}

}  // namespace wk
