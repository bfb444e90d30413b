// A transparent picture being drawn with cairo, and its PNG bytes (straight alpha, as the game's
// decoder expects). Owns its cairo surface and context.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace wk::assetgen {

class Canvas {
 public:
  Canvas(int width, int height);  // fully transparent

  cairo_t* cr() const { return cr_.get(); }
  cairo_surface_t* surface() const { return surface_.get(); }
  int width() const { return width_; }
  int height() const { return height_; }
  bool ok() const;

  // Alpha 0-255 of one pixel (checks of the drawing, e.g. that a star's corners stay clear).
  std::uint8_t alpha_at(int x, int y) const;
  // Copies `other` onto this canvas with its top-left corner at (x, y).
  void paste(const Canvas& other, int x, int y);
  // Empty when cairo fails to encode.
  std::vector<std::uint8_t> png() const;

 private:
  struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
  };
  struct ContextFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
  };
  int width_;
  int height_;
  std::unique_ptr<cairo_surface_t, SurfaceFree> surface_;
  std::unique_ptr<cairo_t, ContextFree> cr_;
};

}  // namespace wk::assetgen
