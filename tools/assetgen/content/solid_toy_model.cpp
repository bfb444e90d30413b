/*
 * Turns a toy's list of pieces into pictures and reworks finished pictures pixel by pixel.
 * Measuring draws a piece on a scratch canvas and keeps the box of its pixels; the picture cutter
 * then compares that box with the area its frame covers and draws just the pieces that pass the
 * filter and fit. The outline, tint and layering helpers work on canvases that are already drawn.
 * Code that touches pixels directly flushes cairo first and marks the surface dirty after writing,
 * because cairo may otherwise hold drawing back or miss the change.
 */
#include "content/solid_toy_model.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "palette.h"
#include "platform/log.h"

namespace wk::assetgen {

namespace {

// Gives direct access to one row of 32-bit pixels with alpha in the top byte and colours
// premultiplied by it. The stride counts bytes, so it is applied before the cast. The pointer
// lives no longer than the canvas, and y is not checked.
std::uint32_t* pixel_row(Canvas& c, int y) {
  unsigned char* data = cairo_image_surface_get_data(c.surface());
  const int stride = cairo_image_surface_get_stride(c.surface());
  return reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
}

// The game puts a picture's origin at its centre texel, rounded down.
void place_frame(cairo_t* cr, const PictureFrame& frame) {
  // Points pass through these steps last to first: centre to origin, divide by scale, move to the
  // centre texel. With centre x 640, scale 2 and a picture 101 wide, screen x 660 becomes 20, then
  // 10, then texel 60.
  cairo_translate(cr, frame.size.w / 2, frame.size.h / 2);
  cairo_scale(cr, 1.0 / frame.scale, 1.0 / frame.scale);
  cairo_translate(cr, -frame.centre.x, -frame.centre.y);
}

// Measured on the pixels: cairo's own extents do not see clips, and pieces clip a lot (arches,
// windows, a chassis cut in two). The toys live well inside this area of the screen.
constexpr int k_measure_x = 380, k_measure_y = 100, k_measure_w = 520, k_measure_h = 480;

// Draws at one pixel per screen unit and scans for the smallest box holding every pixel that is
// not fully transparent, so faint shadows and soft edges count too.
Rect measure_piece(const ToyPiece& piece) {
  Canvas canvas(k_measure_w, k_measure_h);
  cairo_translate(canvas.cr(), -k_measure_x, -k_measure_y);
  piece.draw(canvas.cr());
  cairo_surface_flush(canvas.surface());
  // The box starts inside out, so the first inked pixel sets all four sides, and x1 still at -1
  // means that nothing was drawn.
  int x0 = k_measure_w, y0 = k_measure_h, x1 = -1, y1 = -1;
  for (int y = 0; y < k_measure_h; ++y) {
    const std::uint32_t* row = pixel_row(canvas, y);
    for (int x = 0; x < k_measure_w; ++x) {
      if ((row[x] >> 24) == 0) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {};
  if (x0 == 0 || y0 == 0 || x1 == k_measure_w - 1 || y1 == k_measure_h - 1) {
    // Reaching the border of the measured area: report it as not fitting anywhere.
    return {0, 0, 1e4f, 1e4f};
  }
  // The bounds include their last pixel, hence the + 1: ink in columns 20 to 29 gives x 400 and
  // width 10.
  return {static_cast<float>(x0 + k_measure_x), static_cast<float>(y0 + k_measure_y),
          static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1)};
}

// Without a stored extent the piece is drawn and scanned again on every call, which is slow but
// gives the same box.
Rect piece_extent(const ToyPiece& piece) {
  return piece.extent ? *piece.extent : measure_piece(piece);
}

// The screen area a picture covers, less a margin so anti-aliasing never touches the edge.
Rect frame_area(const PictureFrame& frame) {
  // The half size is rounded down exactly as in place_frame; otherwise the area would be off by a
  // texel for odd sizes. With 101 texels at scale 2 round 640, left is 540, and after the inset
  // the area runs from 542 for 198 units.
  const float left = frame.centre.x - static_cast<float>(frame.size.w / 2) * frame.scale;
  const float top = frame.centre.y - static_cast<float>(frame.size.h / 2) * frame.scale;
  // A whole texel: anti-aliasing of an outline must not reach the edge row.
  const float inset = 1.0f * frame.scale;
  return {left + inset, top + inset, frame.size.w * frame.scale - 2 * inset,
          frame.size.h * frame.scale - 2 * inset};
}

bool fits(Rect inner, Rect outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

// Stored extents are trusted from then on, so run this again if a piece's drawing changes. It
// writes to the toy and must finish before other threads read it.
void measure_pieces(ToyModel& toy) {
  for (ToyPiece& piece : toy.pieces) piece.extent = measure_piece(piece);
}

// Uses the same area and test as draw_toy_picture, so the count equals the number of pieces that
// function would leave out.
int pieces_outside(const ToyModel& toy, const PictureFrame& frame, const PieceFilter& filter) {
  const Rect area = frame_area(frame);
  int outside = 0;
  for (const ToyPiece& piece : toy.pieces) {
    if (filter(piece) && !fits(piece_extent(piece), area)) ++outside;
  }
  return outside;
}

Canvas draw_toy_picture(const ToyModel& toy, const PictureFrame& frame, const PieceFilter& filter,
                        std::string_view label) {
  Canvas canvas(frame.size.w, frame.size.h);
  cairo_t* cr = canvas.cr();
  const Rect area = frame_area(frame);
  for (const ToyPiece& piece : toy.pieces) {
    if (!filter(piece)) continue;
    const Rect extent = piece_extent(piece);
    if (!fits(extent, area)) {
      log(LogLevel::warning, "assetgen: ", label, ": a piece at (", extent.x, ", ", extent.y,
          ") size ", extent.w, " x ", extent.h, " does not fit the picture; left out");
      continue;
    }
    // Each piece gets its own save and restore, so a clip, dash or transform it sets can't leak
    // into the next piece.
    cairo_save(cr);
    place_frame(cr, frame);
    piece.draw(cr);
    cairo_restore(cr);
  }
  return canvas;
}

Rect pieces_extent(const ToyModel& toy, const PieceFilter& filter) {
  // Starts inside out like the measuring box; if the filter accepts no piece, x1 stays below x0
  // and the result is empty.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const ToyPiece& piece : toy.pieces) {
    if (!filter(piece)) continue;
    const Rect e = piece_extent(piece);
    x0 = std::min(x0, e.x), y0 = std::min(y0, e.y);
    x1 = std::max(x1, e.x + e.w), y1 = std::max(y1, e.y + e.h);
  }
  if (x1 < x0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

Canvas draw_outline_of(const Canvas& detail) {
  const int w = detail.width(), h = detail.height();
  // Alpha is copied once because every inked pixel may look up as many as 29 neighbours.
  std::vector<std::uint8_t> alpha(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) alpha[static_cast<size_t>(y) * w + x] = detail.alpha_at(x, y);
  // Solid means at least half opaque. Points off the canvas are not solid, so a shape touching the
  // border gets its rim there as well.
  auto solid = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h && alpha[static_cast<size_t>(y) * w + x] >= 128;
  };
  Canvas outline(w, h);
  cairo_surface_flush(outline.surface());
  const Color ink = palette::outline;
  constexpr int rim = 3;  // texels: a rim a child sees from across the table
  for (int y = 0; y < h; ++y) {
    std::uint32_t* row = pixel_row(outline, y);
    for (int x = 0; x < w; ++x) {
      const float a = alpha[static_cast<size_t>(y) * w + x] / 255.0f;
      if (a <= 0) continue;
      // A pixel belongs to the rim if any point within 3 texels is not solid. The pixel itself is
      // among those points, so soft edge pixels always count as rim.
      bool edge = false;
      for (int dy = -rim; dy <= rim && !edge; ++dy)
        for (int dx = -rim; dx <= rim && !edge; ++dx)
          if (dx * dx + dy * dy <= rim * rim && !solid(x + dx, y + dy)) edge = true;
      // Inside: a soft shadow of the shape; along the edge: a firmer line.
      const float out_a = a * (edge ? 0.8f : 0.3f);
      // Colours must be premultiplied by the new alpha. An opaque rim pixel gets alpha 204, and an
      // ink channel of 0.5 is stored as 102.
      const auto channel = [&](float c) {
        return static_cast<std::uint32_t>(c * out_a * 255 + 0.5f);
      };
      row[x] = (static_cast<std::uint32_t>(out_a * 255 + 0.5f) << 24) | (channel(ink.r) << 16) |
               (channel(ink.g) << 8) | channel(ink.b);
    }
  }
  cairo_surface_mark_dirty(outline.surface());
  return outline;
}

void tint_canvas(Canvas& canvas, Color tint) {
  cairo_surface_flush(canvas.surface());
  for (int y = 0; y < canvas.height(); ++y) {
    std::uint32_t* row = pixel_row(canvas, y);
    for (int x = 0; x < canvas.width(); ++x) {
      const std::uint32_t p = row[x];
      // Scaling a premultiplied channel tints it correctly with alpha unchanged: 200 times 0.5
      // gives 100. The tint must stay within 0 to 1, or a result could spill into the next
      // channel's bits.
      const auto scale = [&](int shift, float t) {
        return static_cast<std::uint32_t>(((p >> shift) & 0xff) * t + 0.5f) << shift;
      };
      row[x] = (p & 0xff000000u) | scale(16, tint.r) | scale(8, tint.g) | scale(0, tint.b);
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
}

void compose_over(Canvas& base, const Canvas& layer) {
  cairo_t* cr = base.cr();
  cairo_save(cr);
  // Dropping any transform left on the base makes the layer land pixel on pixel from the top left
  // corner.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, layer.surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace wk::assetgen
