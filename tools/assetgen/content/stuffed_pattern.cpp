#include "content/stuffed_pattern.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "content/stuffed_fabric.h"
#include "game/workshop/stuffed/cut_contour_table.h"
#include "game/workshop/stuffed/pattern_kinds.h"
#include "game/workshop/stuffed/pattern_table.h"
#include "house_style.h"
#include "palette.h"
#include "picture_files.h"
#include "runtime/curve.h"
#include "shapes.h"
#include "textures.h"

namespace wk::assetgen {

namespace {

constexpr double k_pi = std::numbers::pi;

// White cloth the game draws untinted (the penguin's belly side).
constexpr Color k_white_cloth = Color::from_rgb8(0xFF, 0xFF, 0xFE);
constexpr Color k_ink = Color::from_rgb8(0x5A, 0x3B, 0x2E, 0.9f);
constexpr Color k_graphite = Color::from_rgb8(0x6B, 0x66, 0x62, 0.75f);
constexpr Color k_paper = Color::from_rgb8(0xF1, 0xE0, 0xBE);
constexpr Color k_paper_edge = Color::from_rgb8(0xC4, 0xA6, 0x78);

// The dotted cutting line: dashes and gaps along the curve, in design units.
constexpr float k_dash = 6;
constexpr float k_gap = 3;
constexpr float k_dash_width = 2.5f;
constexpr float k_paper_grow = 5;    // the paper stands out this far round its contour
constexpr float k_stitch_inset = 6;  // the stitch guide inside a cut piece

// The fabric sheet: a little larger than the cutting area, its edges gently wavy.
constexpr int k_sheet_x0 = 226;
constexpr int k_sheet_y0 = 152;
constexpr int k_sheet_x1 = 666;
constexpr int k_sheet_y1 = 532;

const std::string& toy_name(int toy) {
  static const std::array<std::string, game::stuffed_toy_count> names = [] {
    std::array<std::string, game::stuffed_toy_count> n;
    for (int i = 0; i < game::stuffed_toy_count; ++i)
      n[static_cast<size_t>(i)] = std::string(game::stuffed_toy_names[static_cast<size_t>(i)]);
    return n;
  }();
  return names[static_cast<size_t>(toy)];
}

const game::FabricLayout& layout(int toy) {
  return game::fabric_layouts[static_cast<size_t>(toy)];
}

// A picture centred on a part's position, big enough for its outline plus `margin`; even sizes,
// so the position is a whole pixel at the picture's centre.
struct Frame {
  Vec2 pos;
  int w = 2;
  int h = 2;
};

Frame frame_for(const std::vector<Vec2>& outline, Vec2 pos, float margin) {
  float hw = 1, hh = 1;
  for (Vec2 p : outline) {
    hw = std::max(hw, std::abs(p.x - pos.x));
    hh = std::max(hh, std::abs(p.y - pos.y));
  }
  return {pos, 2 * static_cast<int>(std::ceil(hw + margin)),
          2 * static_cast<int>(std::ceil(hh + margin))};
}

// Draws in screen units from here on: the frame's centre is its position.
void enter_frame(cairo_t* cr, const Frame& f) {
  cairo_translate(cr, f.w / 2.0 - f.pos.x, f.h / 2.0 - f.pos.y);
}

void path_closed(cairo_t* cr, const std::vector<Vec2>& points) {
  cairo_new_path(cr);
  if (points.empty()) return;
  cairo_move_to(cr, points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
  cairo_close_path(cr);
}

// The outline of a cut or sheet edge, drawn in the house outline colour.
void stroke_edge(cairo_t* cr, const std::vector<Vec2>& outline, double alpha, double width) {
  path_closed(cr, outline);
  cairo_set_source_rgba(cr, palette::outline.r, palette::outline.g, palette::outline.b, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The outline moved `d` units inwards along its normals (the curve runs counterclockwise on the
// screen, so the inside is on the left of the direction of travel: (dy, -dx) with y down).
std::vector<Vec2> inset(const std::vector<Vec2>& outline, float d) {
  std::vector<Vec2> out;
  const size_t n = outline.size();
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = outline[(i + n - 1) % n];
    const Vec2 b = outline[(i + 1) % n];
    const Vec2 t = b - a;
    const float len = std::hypot(t.x, t.y);
    if (len <= 0) {
      out.push_back(outline[i]);
      continue;
    }
    out.push_back(outline[i] + Vec2{t.y / len, -t.x / len} * d);
  }
  return out;
}

Vec2 part_position(int toy, int part) {
  return game::fabric_part_position(toy, part);
}

Color piece_cloth(int toy, int piece) {
  return game::cut_piece_untinted(toy, piece) ? k_white_cloth : k_pale_cloth;
}

// The lit fill of cloth; white cloth is shaded more gently, so it still reads as white.
void fill_cloth(cairo_t* cr, Color base) {
  if (base != k_white_cloth) {
    fill_lit(cr, base);
    return;
  }
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* gradient = cairo_pattern_create_linear(x0, y0, x1, y1);
  const Color bottom = darker(base, 0.05f);
  cairo_pattern_add_color_stop_rgb(gradient, 0, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, gradient);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gradient);
}

// Faint weave, and the soft darker rim of cloth that lies a little rounded, inside the path.
void cloth_inside(cairo_t* cr, Color base, Rect box) {
  cairo_save(cr);
  cairo_clip_preserve(cr);
  draw_fabric_weave(cr, box, base, 4);
  const double cx = box.x + box.w * 0.4, cy = box.y + box.h * 0.36;
  const double r = std::max(box.w, box.h) * 0.7;
  cairo_pattern_t* rim = cairo_pattern_create_radial(cx, cy, r * 0.45, cx, cy, r);
  const Color d = darker(base, 0.25f);
  cairo_pattern_add_color_stop_rgba(rim, 0, d.r, d.g, d.b, 0);
  cairo_pattern_add_color_stop_rgba(rim, 1, d.r, d.g, d.b, base == k_white_cloth ? 0.07 : 0.18);
  cairo_set_source(cr, rim);
  cairo_paint(cr);
  cairo_pattern_destroy(rim);
  cairo_restore(cr);
}

Rect extent(const std::vector<Vec2>& outline) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (Vec2 p : outline) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return outline.empty() ? Rect{} : Rect{x0, y0, x1 - x0, y1 - y0};
}

void stitch_guide(cairo_t* cr, const std::vector<Vec2>& outline, Color base) {
  const Rect box = extent(outline);
  if (std::min(box.w, box.h) < 4 * k_stitch_inset) return;
  cairo_save(cr);
  path_closed(cr, inset(outline, k_stitch_inset));
  // Fainter and finer than a sewn seam: only where the needle will go.
  stroke_stitches(cr, base, {0.4f, 0.45, 1.2, 4, 4});
  cairo_restore(cr);
}

// ---- the fabric sheet ----------------------------------------------------------------------

// A gentle, repeatable wave for the sheet's edge.
float edge_wave(float s, int toy) {
  const float k = static_cast<float>(toy) * 1.7f;
  return 1.6f * std::sin(s * 0.043f + k) + 0.9f * std::sin(s * 0.117f + 2 * k) +
         0.5f * std::sin(s * 0.31f + 3 * k);
}

std::vector<Vec2> sheet_outline(int toy) {
  // Round the rectangle clockwise as seen, from the top-left corner's end.
  const float r = 14;
  const float x0 = k_sheet_x0, y0 = k_sheet_y0, x1 = k_sheet_x1, y1 = k_sheet_y1;
  std::vector<Vec2> corners;
  auto corner = [&](Vec2 c, float from_deg) {
    for (int i = 0; i <= 6; ++i) {
      const double a = (from_deg + 15.0 * i) * k_pi / 180;
      corners.push_back(
          {c.x + r * static_cast<float>(std::cos(a)), c.y + r * static_cast<float>(std::sin(a))});
    }
  };
  corner({x0 + r, y0 + r}, 180);
  corner({x1 - r, y0 + r}, 270);
  corner({x1 - r, y1 - r}, 0);
  corner({x0 + r, y1 - r}, 90);
  // Fill in the straight edges every few units, then push each point out along the normal.
  std::vector<Vec2> dense;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners[i];
    const Vec2 b = corners[(i + 1) % corners.size()];
    const int steps = std::max(1, static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 5));
    for (int k = 0; k < steps; ++k) dense.push_back(a + (b - a) * (static_cast<float>(k) / steps));
  }
  std::vector<Vec2> out;
  float s = 0;
  for (size_t i = 0; i < dense.size(); ++i) {
    const Vec2 a = dense[(i + dense.size() - 1) % dense.size()];
    const Vec2 b = dense[(i + 1) % dense.size()];
    const Vec2 t = b - a;
    const float len = std::max(1e-3f, std::hypot(t.x, t.y));
    s += len / 2;
    // Listed clockwise on the screen, so the outside is on the left: (dy, -dx) with y down.
    const Vec2 outward{t.y / len, -t.x / len};
    out.push_back(dense[i] + outward * (edge_wave(s, toy) - 2.5f));
  }
  return out;
}

struct Sheet {
  int w = k_sheet_x1 - k_sheet_x0;
  int h = k_sheet_y1 - k_sheet_y0;
  std::vector<int> label;  // fabric part of every pixel, -1 outside the sheet
};

std::uint32_t* pixels(Canvas& c) {
  cairo_surface_flush(c.surface());
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(c.surface()));
}
int stride_words(const Canvas& c) {
  return cairo_image_surface_get_stride(c.surface()) / 4;
}

// The whole sheet in one cloth, on a canvas whose (0, 0) is the sheet's corner.
Canvas draw_sheet(int toy, Color base) {
  Sheet size;
  Canvas canvas(size.w, size.h);
  cairo_t* cr = canvas.cr();
  cairo_translate(cr, -k_sheet_x0, -k_sheet_y0);
  const std::vector<Vec2> edge = sheet_outline(toy);
  path_closed(cr, edge);
  const Rect box{k_sheet_x0, k_sheet_y0, k_sheet_x1 - k_sheet_x0, k_sheet_y1 - k_sheet_y0};
  fill_cloth(cr, base);
  cloth_inside(cr, base, box);
  // A slightly darker selvedge just inside the edge.
  cairo_save(cr);
  path_closed(cr, edge);
  cairo_clip(cr);
  path_closed(cr, edge);
  const Color d = darker(base, 0.3f);
  cairo_set_source_rgba(cr, d.r, d.g, d.b, 0.35);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  stroke_edge(cr, edge, 0.55, 1.4);
  return canvas;
}

Sheet sheet_labels(int toy, const Canvas& sheet_picture) {
  Sheet sheet;
  sheet.label.assign(static_cast<size_t>(sheet.w * sheet.h), -1);
  const game::FabricLayout& l = layout(toy);
  // Each piece's region: inside its cutting line, and a hair beyond it.
  std::vector<Canvas> masks;
  for (int piece = 0; piece < l.pieces; ++piece) {
    Canvas mask(sheet.w, sheet.h);
    cairo_t* cr = mask.cr();
    cairo_translate(cr, -k_sheet_x0, -k_sheet_y0);
    path_closed(cr, piece_outline(toy, piece));
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    masks.push_back(std::move(mask));
  }
  for (int y = 0; y < sheet.h; ++y) {
    for (int x = 0; x < sheet.w; ++x) {
      if (sheet_picture.alpha_at(x, y) == 0) continue;
      int label = -1;
      for (int piece = 0; piece < l.pieces && label < 0; ++piece)
        if (masks[static_cast<size_t>(piece)].alpha_at(x, y) >= 128) label = piece;
      if (label < 0) {
        // The cloth left over goes to the nearest remaining part, nearness counted mostly
        // across, so where two cloths meet (the penguin's white and coloured halves) the seam
        // runs up and down the sheet instead of zigzagging.
        const Vec2 at{k_sheet_x0 + x + 0.5f, k_sheet_y0 + y + 0.5f};
        float best = 1e9f;
        for (int part = l.pieces; part < l.parts; ++part) {
          const Vec2 d = at - part_position(toy, part);
          const float dist = d.x * d.x + 0.1f * d.y * d.y;
          if (dist < best) best = dist, label = part;
        }
      }
      sheet.label[static_cast<size_t>(y * sheet.w + x)] = label;
    }
  }
  return sheet;
}

// ---- the cutting table ---------------------------------------------------------------------

void pencil_line(cairo_t* cr, Vec2 a, Vec2 b, double width = 1.3, double alpha = 0.75) {
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_set_source_rgba(cr, k_graphite.r, k_graphite.g, k_graphite.b, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

}  // namespace

std::vector<Vec2> piece_outline(int toy, int piece) {
  const std::span<const Vec2> points = game::cut_contour(toy, piece);
  if (points.size() < 2) return {};
  // The scissors enter the points scaled up and divide every position read back down again.
  std::vector<Vec2> scaled;
  scaled.reserve(points.size());
  for (Vec2 p : points) scaled.push_back(p * game::scissors_curve_scale);
  const ::wk::Curve curve(std::move(scaled), game::scissors_curve_precision);
  const float length = curve.length() / game::scissors_curve_scale;
  const int samples = std::max(64, static_cast<int>(std::ceil(length * 2)));
  std::vector<Vec2> out;
  out.reserve(static_cast<size_t>(samples));
  for (int k = 0; k < samples; ++k)
    out.push_back(curve.point_at(static_cast<float>(k) / static_cast<float>(samples)) *
                  (1 / game::scissors_curve_scale));
  return out;
}

std::vector<Canvas> draw_cloth_parts(int toy) {
  const game::FabricLayout& l = layout(toy);
  const Canvas pale = draw_sheet(toy, k_pale_cloth);
  bool any_white = false;
  for (int part = 0; part < l.parts; ++part) any_white |= game::fabric_part_untinted(toy, part);
  const Canvas white = any_white ? draw_sheet(toy, k_white_cloth) : Canvas(1, 1);
  const Sheet sheet = sheet_labels(toy, pale);

  // A part also takes the fully opaque pixels just round its own, so that where two parts
  // meet they overlap by a pixel: drawn scaled with smooth filtering, parts that only touched
  // would let the board show through a hairline between them.
  std::vector<bool> opaque(sheet.label.size());
  for (int y = 0; y < sheet.h; ++y)
    for (int x = 0; x < sheet.w; ++x)
      opaque[static_cast<size_t>(y * sheet.w + x)] = pale.alpha_at(x, y) == 255;
  const auto takes = [&](int part, int x, int y) {
    const auto label_at = [&](int lx, int ly) {
      if (lx < 0 || ly < 0 || lx >= sheet.w || ly >= sheet.h) return -1;
      return sheet.label[static_cast<size_t>(ly * sheet.w + lx)];
    };
    if (label_at(x, y) == part) return true;
    if (!opaque[static_cast<size_t>(y * sheet.w + x)]) return false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (label_at(x + dx, y + dy) == part) return true;
    return false;
  };

  std::vector<Canvas> parts;
  for (int part = 0; part < l.parts; ++part) {
    const Vec2 pos = part_position(toy, part);
    const int px = static_cast<int>(pos.x), py = static_cast<int>(pos.y);
    int hw = 1, hh = 1;
    for (int y = 0; y < sheet.h; ++y)
      for (int x = 0; x < sheet.w; ++x) {
        if (!takes(part, x, y)) continue;
        const int sx = k_sheet_x0 + x, sy = k_sheet_y0 + y;
        hw = std::max({hw, px - sx, sx + 1 - px});
        hh = std::max({hh, py - sy, sy + 1 - py});
      }
    Canvas picture(2 * hw, 2 * hh);
    const Canvas& from = game::fabric_part_untinted(toy, part) ? white : pale;
    std::uint32_t* dst = pixels(picture);
    const auto* src =
        reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(from.surface()));
    const int ds = stride_words(picture), ss = stride_words(from);
    for (int y = 0; y < sheet.h; ++y)
      for (int x = 0; x < sheet.w; ++x) {
        if (!takes(part, x, y)) continue;
        const int tx = k_sheet_x0 + x - (px - hw), ty = k_sheet_y0 + y - (py - hh);
        dst[ty * ds + tx] = src[y * ss + x];
      }
    cairo_surface_mark_dirty(picture.surface());
    parts.push_back(std::move(picture));
  }
  return parts;
}

Canvas draw_dot_line(int toy, int piece) {
  const std::vector<Vec2> outline = piece_outline(toy, piece);
  const Frame f = frame_for(outline, part_position(toy, piece), 4);
  Canvas canvas(f.w, f.h);
  if (outline.empty()) return canvas;
  cairo_t* cr = canvas.cr();
  enter_frame(cr, f);
  // Samples lie evenly along the curve's length: a whole number of dashes round the loop, so
  // the line closes without a short dash at the start.
  float length = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 d = outline[(i + 1) % outline.size()] - outline[i];
    length += std::hypot(d.x, d.y);
  }
  const float period = length / std::max(1.0f, std::round(length / (k_dash + k_gap)));
  const float dash = period * k_dash / (k_dash + k_gap);
  const size_t n = outline.size();
  bool drawing = false;
  for (size_t i = 0; i <= n; ++i) {
    const float s = length * static_cast<float>(i) / static_cast<float>(n);
    const bool ink = std::fmod(s, period) < dash && i < n;
    const Vec2 p = outline[i % n];
    if (ink && !drawing) cairo_move_to(cr, p.x, p.y);
    if (ink && drawing) cairo_line_to(cr, p.x, p.y);
    if (!ink && drawing) cairo_line_to(cr, p.x, p.y);
    drawing = ink;
  }
  set_source(cr, k_ink);
  cairo_set_line_width(cr, k_dash_width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  return canvas;
}

Canvas draw_tissue(int toy, int piece) {
  const std::vector<Vec2> outline = piece_outline(toy, piece);
  const Frame f = frame_for(outline, part_position(toy, piece), 4);
  Canvas canvas(f.w, f.h);
  if (outline.empty()) return canvas;
  cairo_t* cr = canvas.cr();
  enter_frame(cr, f);
  const Color base = piece_cloth(toy, piece);
  path_closed(cr, outline);
  fill_cloth(cr, base);
  cloth_inside(cr, base, extent(outline));
  // The clean cut edge.
  stroke_edge(cr, outline, 0.7, 1.6);
  stitch_guide(cr, outline, base);
  return canvas;
}

Canvas draw_tissue_flying(int toy, int piece) {
  const std::vector<Vec2> flat = piece_outline(toy, piece);
  const Vec2 pos = part_position(toy, piece);
  const Frame f = frame_for(flat, pos, 16);
  Canvas canvas(f.w, f.h);
  if (flat.empty()) return canvas;
  cairo_t* cr = canvas.cr();
  enter_frame(cr, f);
  // Lifted: a little larger and up-left of its soft shadow.
  std::vector<Vec2> lifted, shadow;
  for (Vec2 p : flat) {
    lifted.push_back(pos + (p - pos) * 1.04f + Vec2{-2, -3});
    shadow.push_back(p + Vec2{5, 8});
  }
  for (int i = 3; i >= 0; --i) {
    path_closed(cr, shadow);
    cairo_set_source_rgba(cr, 0, 0, 0, i == 0 ? 0.14 : 0.04);
    cairo_set_line_width(cr, 2.0 + 3.0 * i);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (i == 0)
      cairo_fill(cr);
    else
      cairo_stroke(cr);
  }
  const Color base = piece_cloth(toy, piece);
  path_closed(cr, lifted);
  fill_cloth(cr, base);
  const Rect box = extent(lifted);
  cloth_inside(cr, base, box);
  // Curled: the edge turns up towards the light at the top left and rolls under at the bottom
  // right, a brighter lip on one side and a deeper rim on the other.
  cairo_save(cr);
  path_closed(cr, lifted);
  cairo_clip(cr);
  cairo_pattern_t* curl = cairo_pattern_create_linear(box.x, box.y, box.x + box.w, box.y + box.h);
  const Color deep = darker(base, 0.35f);
  cairo_pattern_add_color_stop_rgba(curl, 0, 1, 1, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(curl, 0.3, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(curl, 0.75, deep.r, deep.g, deep.b, 0);
  cairo_pattern_add_color_stop_rgba(curl, 1, deep.r, deep.g, deep.b, 0.3);
  path_closed(cr, lifted);
  cairo_set_source(cr, curl);
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
  cairo_pattern_destroy(curl);
  cairo_restore(cr);
  stroke_edge(cr, lifted, 0.75, 1.8);
  stitch_guide(cr, lifted, base);
  return canvas;
}

Canvas draw_paper_pattern(int toy, int piece) {
  const std::vector<Vec2> outline = piece_outline(toy, piece);
  const Vec2 pos = part_position(toy, piece);
  const Frame f = frame_for(outline, pos, k_paper_grow + 5);
  Canvas canvas(f.w, f.h);
  if (outline.empty()) return canvas;
  cairo_t* cr = canvas.cr();
  enter_frame(cr, f);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The paper: the contour grown by a few units (filled and stroked wide), its edge a shade
  // darker, lit from the top left.
  const Rect box = extent(outline);
  path_closed(cr, outline);
  set_source(cr, k_paper_edge);
  cairo_set_line_width(cr, 2 * k_paper_grow + 3);
  cairo_stroke(cr);
  cairo_pattern_t* light = cairo_pattern_create_linear(box.x, box.y, box.x + box.w, box.y + box.h);
  const Color top = lighter(k_paper, 0.1f), bottom = darker(k_paper, 0.08f);
  cairo_pattern_add_color_stop_rgb(light, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(light, 1, bottom.r, bottom.g, bottom.b);
  path_closed(cr, outline);
  cairo_set_source(cr, light);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2 * k_paper_grow);
  cairo_stroke(cr);
  cairo_pattern_destroy(light);
  // Pencil: the traced contour.
  path_closed(cr, outline);
  set_source(cr, k_graphite);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // What the piece is: a grain arrow down its middle and a few short tally strokes beside it,
  // as a pattern maker marks pieces. Pieces of one shape (the legs, a pair of ears) carry the
  // same mark: any of them may be laid on any of their outlines.
  const float reach = std::min(box.h * 0.3f, 60.0f);
  const Vec2 a{pos.x, pos.y - reach}, b{pos.x, pos.y + reach};
  pencil_line(cr, a, b, 1.2, 0.6);
  for (float side : {-1.0f, 1.0f}) {
    pencil_line(cr, a, a + Vec2{5 * side, 7}, 1.2, 0.6);
    pencil_line(cr, b, b + Vec2{5 * side, -7}, 1.2, 0.6);
  }
  const float tally_x = pos.x + std::min(box.w * 0.18f, 18.0f);
  for (int i = 0; i <= game::pattern_kind(toy, piece); ++i) {
    const float x = tally_x + 4.0f * static_cast<float>(i);
    pencil_line(cr, {x, pos.y - 6}, {x + 1.5f, pos.y + 6}, 1.1, 0.55);
  }
  return canvas;
}

Canvas draw_pattern_board() {
  const game::PictureSize size = game::pattern_board_size;
  Canvas canvas(size.w, size.h);
  cairo_t* cr = canvas.cr();
  const float w = static_cast<float>(size.w), h = static_cast<float>(size.h);
  const Rect rim{2, 2, w - 4, h - 4};
  draw_shape(
      cr, [&](cairo_t* c) { path_rounded_rect(c, rim, 22); }, palette::wood_dark, Outline::prop,
      [](cairo_t* c, Rect box) { draw_wood_grain(c, box, palette::wood_dark, 81, 11); });
  // The top: warm planks side by side, each with its own grain.
  const float inset = 20;
  const Rect top{inset, inset, w - 2 * inset, h - 2 * inset};
  const int planks = 4;
  const float plank_h = top.h / planks;
  for (int i = 0; i < planks; ++i) {
    const Rect plank{top.x, top.y + plank_h * static_cast<float>(i), top.w, plank_h};
    const Color wood =
        i % 2 == 0 ? palette::wood_light : mix(palette::wood_light, palette::wood_mid, 0.3f);
    draw_shape(
        cr, [&](cairo_t* c) { path_rounded_rect(c, plank, 6); }, wood, Outline::detail,
        [wood, i](cairo_t* c, Rect box) {
          draw_wood_grain(c, box, wood, 17u + static_cast<std::uint32_t>(i) * 13u, 10);
        });
  }
  // Pencil marks a tailor leaves: a measuring row along the top plank, a chalk-like cross and
  // a couple of quick strokes.
  for (int i = 0; i <= 24; ++i) {
    const float x = top.x + 30 + 18.0f * static_cast<float>(i);
    if (x > top.x + top.w - 20) break;
    pencil_line(cr, {x, top.y + 6}, {x, top.y + (i % 5 == 0 ? 20.0f : 12.0f)}, 1.1, 0.5);
  }
  pencil_line(cr, {top.x + 40, top.y + top.h - 46}, {top.x + 64, top.y + top.h - 22}, 1.4, 0.5);
  pencil_line(cr, {top.x + 64, top.y + top.h - 46}, {top.x + 40, top.y + top.h - 22}, 1.4, 0.5);
  pencil_line(cr, {top.x + top.w - 120, top.y + top.h - 30},
              {top.x + top.w - 50, top.y + top.h - 38}, 1.3, 0.45);
  pencil_line(cr, {top.x + top.w - 112, top.y + top.h - 20},
              {top.x + top.w - 70, top.y + top.h - 25}, 1.3, 0.4);
  return canvas;
}

std::vector<Job> pattern_jobs(BuildContext& build) {
  std::vector<Job> jobs;
  for (int toy = 0; toy < game::stuffed_toy_count; ++toy) {
    const std::string& name = toy_name(toy);
    // The sheet is worked out once for all the toy's fabric parts.
    jobs.push_back({"games/rm_8/cloth_parts/" + name + "_*.png", [&build, toy, &name] {
                      const std::vector<Canvas> parts = draw_cloth_parts(toy);
                      bool ok = true;
                      for (size_t i = 0; i < parts.size(); ++i)
                        ok &= write_picture(
                            build, game::cloth_part_picture(name, static_cast<int>(i)), parts[i]);
                      return ok;
                    }});
    for (int piece = 0; piece < layout(toy).pieces; ++piece) {
      jobs.push_back({game::dot_line_picture(name, piece), [&build, toy, piece, &name] {
                        return write_picture(build, game::dot_line_picture(name, piece),
                                             draw_dot_line(toy, piece)) &&
                               write_picture(build, game::pattern_picture(name, piece),
                                             draw_paper_pattern(toy, piece));
                      }});
      jobs.push_back({game::tissue_picture(name, piece), [&build, toy, piece, &name] {
                        return write_picture(build, game::tissue_picture(name, piece),
                                             draw_tissue(toy, piece)) &&
                               write_picture(build, game::tissue_fly_picture(name, piece),
                                             draw_tissue_flying(toy, piece));
                      }});
    }
  }
  jobs.push_back({std::string(game::pattern_board_picture), [&build] {
                    return write_picture(build, game::pattern_board_picture, draw_pattern_board());
                  }});
  return jobs;
}

}  // namespace wk::assetgen
