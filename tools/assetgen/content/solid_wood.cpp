/*
 * Draws pieces in a wooden look: draw_wood_disc makes an ellipse path and hands it to
 * draw_wood_piece, which passes path, colour, outline and an optional grain decoration on to
 * draw_shape.
 */
#include "content/solid_wood.h"

#include "shapes.h"
#include "textures.h"

namespace wk::assetgen {

void draw_wood_piece(cairo_t* cr, const PathBuilder& path, Color base, Outline weight,
                     std::uint32_t seed, bool grain) {
  Decoration decoration;
  if (grain) {
    decoration = [base, seed](cairo_t* c, Rect box) {
      // Short pieces get a finer grain, so a small knob does not look striped.
      const float spacing = std::min(box.w, box.h) < 40 ? 5.0f : 8.0f;
      draw_wood_grain(c, box, base, seed, spacing);
    };
  }
  draw_shape(cr, path, base, weight, decoration);
}

void draw_wood_disc(cairo_t* cr, Vec2 centre, float radius, Color base, Outline weight,
                    std::uint32_t seed) {
  // A disc of radius 14 or less gets no grain. The highlight follows last so that it lies over the
  // finished disc.
  draw_wood_piece(
      cr,
      [&](cairo_t* c) {
        path_ellipse(c, centre, {radius, radius});
      },
      base, weight, seed, radius > 14);
  draw_highlight(cr, {centre.x - radius * 0.35f, centre.y - radius * 0.38f},
                 {radius * 0.32f, radius * 0.22f});
}

Color tinted(Color base, Color tint) {
  return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a};
}

}  // namespace wk::assetgen
