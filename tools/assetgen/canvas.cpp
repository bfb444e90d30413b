/*
 * Wraps a cairo image surface and its context: drawing goes through the context, while alpha
 * checks and PNG encoding read the surface. Cairo records failures as a status instead of
 * throwing, so a failed construction shows only through ok().
 */
#include "canvas.h"

namespace wk::assetgen {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_.get())) {
  cairo_set_antialias(cr_.get(), CAIRO_ANTIALIAS_BEST);
}

bool Canvas::ok() const {
  return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS &&
         cairo_status(cr_.get()) == CAIRO_STATUS_SUCCESS;
}

std::uint8_t Canvas::alpha_at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  // Cairo may still hold pending drawing; flushing makes it reach the pixels before they are read
  // directly.
  cairo_surface_flush(surface_.get());
  const unsigned char* data = cairo_image_surface_get_data(surface_.get());
  // The stride counts bytes and may include row padding, so it is applied before the cast to
  // 32-bit words.
  const int stride = cairo_image_surface_get_stride(surface_.get());
  if (data == nullptr) return 0;
  // ARGB32 is a native-endian 32-bit word with alpha in the top byte.
  const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
  return static_cast<std::uint8_t>(row[x] >> 24);
}

void Canvas::paste(const Canvas& other, int x, int y) {
  cairo_t* c = cr_.get();
  cairo_save(c);
  cairo_set_source_surface(c, other.surface(), x, y);
  cairo_rectangle(c, x, y, other.width(), other.height());
  // Replaces the pixels instead of blending, so clear areas of `other` also clear what was
  // beneath.
  cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
  cairo_fill(c);
  cairo_restore(c);
}

std::vector<std::uint8_t> Canvas::png() const {
  std::vector<std::uint8_t> bytes;
  cairo_surface_flush(surface_.get());
  // Cairo hands over the PNG in pieces, so each call appends.
  const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(surface_.get(), append, &bytes) != CAIRO_STATUS_SUCCESS) {
    return {};
  }
  return bytes;
}

}  // namespace wk::assetgen
