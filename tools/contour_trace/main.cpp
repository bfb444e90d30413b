// Traces the seam of every stuffed toy from its filled body picture in a generated data folder and
// prints src/game/workshop/stuffed/sewing_contour_table.cpp. The outline is the picture's
// half-alpha line (marching squares over the pixel centres), placed as the sewing stage lays the
// picture at rest: scaled by the stage's toy scale, its resting needle pixel under the needle. It
// is then resampled evenly to the toy's point count, starting at the needle, going round the body
// against the clock as seen on the screen, so the stage (which sews the list backwards) sews it
// with the clock and the body stays on the side away from the machine.
//
//   contour_trace --data build/data > src/game/workshop/stuffed/sewing_contour_table.cpp
//   contour_trace --data build/data --report   (how far each needle rest lies from the edge)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/workshop/stuffed/sewing_contour_table.h"
#include "game/workshop/stuffed/sewing_table.h"
#include "game/workshop/stuffed/stuffed_toy_table.h"
#include "platform/pixels.h"

namespace {

using wk::Vec2;

struct Loop {
  std::vector<Vec2> points;
  float area = 0;  // shoelace, y downwards: positive runs with the clock on the screen
};

float shoelace(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 u = p[i], v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a / 2;
}

// The half-alpha outlines of the picture, in texel coordinates (pixel centres at +0.5). The grid
// is padded with transparent pixels so every outline closes.
std::vector<Loop> trace_outlines(const wk::Pixels& px) {
  const int w = px.width, h = px.height;
  auto alpha = [&](int x, int y) -> float {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    return px.alpha_at(x, y) / 255.0f;
  };
  constexpr float iso = 0.5f;
  // Where the half-alpha line crosses the edge between two pixel centres.
  auto edge_point = [&](int x0, int y0, int x1, int y1) {
    const float a0 = alpha(x0, y0), a1 = alpha(x1, y1);
    const float t = (iso - a0) / (a1 - a0);
    return Vec2{x0 + 0.5f + (x1 - x0) * t, y0 + 0.5f + (y1 - y0) * t};
  };
  // Every cell edge has an id, so that the two cells sharing an edge meet in one point.
  const long gw = w + 2;
  auto hid = [&](int x, int y) { return 2 * ((y + 1) * gw + (x + 1)); };
  auto vid = [&](int x, int y) { return 2 * ((y + 1) * gw + (x + 1)) + 1; };
  std::map<long, long> next;  // directed segments, from edge id to edge id
  std::map<long, Vec2> where;
  auto add = [&](long from, Vec2 pf, long to, Vec2 pt) {
    next[from] = to;
    where[from] = pf;
    where[to] = pt;
  };
  for (int y = -1; y < h; ++y) {
    for (int x = -1; x < w; ++x) {
      // Corners: a top-left, b top-right, c bottom-right, d bottom-left.
      const bool a = alpha(x, y) > iso, b = alpha(x + 1, y) > iso;
      const bool c = alpha(x + 1, y + 1) > iso, d = alpha(x, y + 1) > iso;
      const int code = (a ? 8 : 0) | (b ? 4 : 0) | (c ? 2 : 0) | (d ? 1 : 0);
      if (code == 0 || code == 15) continue;
      const long top = hid(x, y), bottom = hid(x, y + 1), left = vid(x, y), right = vid(x + 1, y);
      const Vec2 pt = edge_point(x, y, x + 1, y), pb = edge_point(x, y + 1, x + 1, y + 1);
      const Vec2 pl = edge_point(x, y, x, y + 1), pr = edge_point(x + 1, y, x + 1, y + 1);
      // Segments keep the solid side on the left of travel (y downwards), so loops come out
      // consistently oriented and each edge point has one successor.
      switch (code) {
        case 1:
          add(bottom, pb, left, pl);
          break;  // d
        case 2:
          add(right, pr, bottom, pb);
          break;  // c
        case 3:
          add(right, pr, left, pl);
          break;  // c d
        case 4:
          add(top, pt, right, pr);
          break;  // b
        case 5:   // b d (saddle: kept apart)
          add(top, pt, right, pr);
          add(bottom, pb, left, pl);
          break;
        case 6:
          add(top, pt, bottom, pb);
          break;  // b c
        case 7:
          add(top, pt, left, pl);
          break;  // b c d
        case 8:
          add(left, pl, top, pt);
          break;  // a
        case 9:
          add(bottom, pb, top, pt);
          break;  // a d
        case 10:  // a c (saddle: kept apart)
          add(left, pl, top, pt);
          add(right, pr, bottom, pb);
          break;
        case 11:
          add(right, pr, top, pt);
          break;  // a c d
        case 12:
          add(left, pl, right, pr);
          break;  // a b
        case 13:
          add(bottom, pb, right, pr);
          break;  // a b d
        case 14:
          add(left, pl, bottom, pb);
          break;  // a b c
        default:
          break;
      }
    }
  }
  std::vector<Loop> loops;
  while (!next.empty()) {
    Loop loop;
    const long start = next.begin()->first;
    long at = start;
    while (true) {
      loop.points.push_back(where[at]);
      auto it = next.find(at);
      if (it == next.end()) break;
      const long to = it->second;
      next.erase(it);
      if (to == start) break;
      at = to;
    }
    loop.area = shoelace(loop.points);
    if (loop.points.size() >= 3) loops.push_back(std::move(loop));
  }
  return loops;
}

// The loop's point nearest to `p` (on its segments), as a segment index and a fraction.
std::pair<size_t, float> nearest_on(const std::vector<Vec2>& loop, Vec2 p, float& best) {
  best = 1e30f;
  std::pair<size_t, float> at{0, 0};
  for (size_t i = 0; i < loop.size(); ++i) {
    const Vec2 a = loop[i], b = loop[(i + 1) % loop.size()];
    const Vec2 ab{b.x - a.x, b.y - a.y};
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    float t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    const float d = distance(p, {a.x + ab.x * t, a.y + ab.y * t});
    if (d < best) best = d, at = {i, t};
  }
  return at;
}

// `count` points evenly spaced along the closed loop, the first at segment `seg` fraction `t`.
std::vector<Vec2> resample(const std::vector<Vec2>& loop, size_t seg, float t, int count) {
  std::vector<Vec2> ring;
  const Vec2 a = loop[seg], b = loop[(seg + 1) % loop.size()];
  ring.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
  for (size_t k = 1; k <= loop.size(); ++k) ring.push_back(loop[(seg + k) % loop.size()]);
  ring.push_back(ring.front());
  float total = 0;
  for (size_t i = 1; i < ring.size(); ++i) total += distance(ring[i - 1], ring[i]);
  std::vector<Vec2> out;
  const float step = total / static_cast<float>(count);
  float walked = 0;
  size_t i = 1;
  for (int k = 0; k < count; ++k) {
    const float want = step * static_cast<float>(k);
    while (i < ring.size() - 1 && walked + distance(ring[i - 1], ring[i]) < want) {
      walked += distance(ring[i - 1], ring[i]);
      ++i;
    }
    const float len = distance(ring[i - 1], ring[i]);
    const float u = len > 0 ? (want - walked) / len : 0;
    out.push_back({ring[i - 1].x + (ring[i].x - ring[i - 1].x) * u,
                   ring[i - 1].y + (ring[i].y - ring[i - 1].y) * u});
  }
  return out;
}

// How far the outline bends about a point on it: the angle between the chords to the outline
// points a little way either side, 0 where it runs straight.
constexpr float k_start_reach = 16;     // texels along the outline
constexpr float k_max_start_bend = 40;  // degrees
float bend_at(const std::vector<Vec2>& loop, size_t seg, float t) {
  const Vec2 a = loop[seg], b = loop[(seg + 1) % loop.size()];
  const Vec2 p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  auto walk = [&](int dir) {
    float left = k_start_reach;
    Vec2 from = p;
    size_t i = dir > 0 ? (seg + 1) % loop.size() : seg;
    for (size_t n = 0; n < loop.size(); ++n) {
      const Vec2 q = loop[i];
      const float d = distance(from, q);
      if (d >= left) {
        const float u = left / d;
        return Vec2{from.x + (q.x - from.x) * u, from.y + (q.y - from.y) * u};
      }
      left -= d;
      from = q;
      i = dir > 0 ? (i + 1) % loop.size() : (i + loop.size() - 1) % loop.size();
    }
    return from;
  };
  const Vec2 ahead = walk(1), behind = walk(-1);
  const float a1 = std::atan2(ahead.y - p.y, ahead.x - p.x);
  const float a2 = std::atan2(p.y - behind.y, p.x - behind.x);
  float turn = std::fabs(a1 - a2) * 180 / 3.14159265f;
  if (turn > 180) turn = 360 - turn;
  return turn;
}

// The body is drawn centred on its canvas, so a canvas grown or shrunk by an even number of
// pixels moves the body by half that against the needle's fixed resting pixel. Prints the
// nearest canvas that puts the resting pixel on the outline and still holds the whole body.
constexpr int k_max_canvas_change = 40;
void suggest_canvas(const wk::Pixels& px, const std::vector<Vec2>& outline, Vec2 rest_texel) {
  int x0 = px.width, y0 = px.height, x1 = -1, y1 = -1;
  for (int y = 0; y < px.height; ++y)
    for (int x = 0; x < px.width; ++x)
      if (px.alpha_at(x, y) > 0)
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  float best = 1e30f;
  int best_w = 0, best_h = 0;
  for (int dw = -k_max_canvas_change; dw <= k_max_canvas_change; dw += 2) {
    for (int dh = -k_max_canvas_change; dh <= k_max_canvas_change; dh += 2) {
      const int sx = dw / 2, sy = dh / 2;
      if (x0 + sx < 1 || y0 + sy < 1 || x1 + sx > px.width + dw - 2 || y1 + sy > px.height + dh - 2)
        continue;
      float d = 0;
      const Vec2 at{rest_texel.x - static_cast<float>(sx), rest_texel.y - static_cast<float>(sy)};
      const auto [seg, t] = nearest_on(outline, at, d);
      if (d > 2) continue;
      // A start in a notch or on a sharp tip makes a poor first stretch of seam.
      if (bend_at(outline, seg, t) > k_max_start_bend) continue;
      const float cost =
          d * wk::game::sewing_toy_scale + 0.002f * static_cast<float>(std::abs(dw) + std::abs(dh));
      if (cost < best) best = cost, best_w = dw, best_h = dh;
    }
  }
  if (best > 1e29f) {
    std::fprintf(stderr, "  no canvas within %d pixels holds the body with the rest on its edge",
                 k_max_canvas_change);
  } else {
    std::fprintf(stderr, "  canvas %dx%d puts it on the edge", px.width + best_w,
                 px.height + best_h);
  }
  // Or, on this canvas, the nearest good start to the resting pixel (in scaled pixels).
  float nearest = 1e30f;
  Vec2 pick{};
  for (size_t i = 0; i < outline.size(); ++i) {
    if (bend_at(outline, i, 0) > k_max_start_bend) continue;
    const float d = distance(outline[i], rest_texel);
    if (d < nearest) nearest = d, pick = outline[i];
  }
  const float s = wk::game::sewing_toy_scale;
  std::fprintf(stderr, "; or rest origin {%.0f, %.0f}\n", std::round(pick.x * s),
               std::round(pick.y * s));
}

bool read_picture(const std::string& path, wk::Pixels& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  wk::DecodeResult decoded = wk::decode_image(bytes);
  if (!decoded.pixels) return false;
  out = std::move(*decoded.pixels);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data;
  bool report = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--data" && i + 1 < argc) {
      data = argv[++i];
    } else if (arg == "--report") {
      report = true;
    } else {
      std::fprintf(stderr, "usage: contour_trace --data DIR [--report]\n");
      return 2;
    }
  }
  if (data.empty()) {
    std::fprintf(stderr, "usage: contour_trace --data DIR [--report]\n");
    return 2;
  }
  using namespace wk::game;
  const float s = sewing_toy_scale;
  std::vector<std::vector<Vec2>> seams;
  for (int toy = 0; toy < stuffed_toy_count; ++toy) {
    const std::string path = data + "/" + std::string(stuffed_toys[toy].fill_pictures[2]);
    wk::Pixels px;
    if (!read_picture(path, px)) {
      std::fprintf(stderr, "cannot read %s\n", path.c_str());
      return 1;
    }
    std::vector<Loop> loops = trace_outlines(px);
    if (loops.empty()) {
      std::fprintf(stderr, "%s has no outline\n", path.c_str());
      return 1;
    }
    const Loop& outer = *std::max_element(loops.begin(), loops.end(), [](auto& a, auto& b) {
      return std::fabs(a.area) < std::fabs(b.area);
    });
    // Into design units with the toy at rest.
    const Vec2 rest = sewing_rest_origins[toy];
    std::vector<Vec2> design;
    for (Vec2 u : outer.points)
      design.push_back({sewing_needle.x + u.x * s - rest.x, sewing_needle.y + u.y * s - rest.y});
    if (shoelace(design) > 0) std::reverse(design.begin(), design.end());
    float off = 0;
    const auto [seg, t] = nearest_on(design, sewing_needle, off);
    if (report) {
      float texels = 0;
      const auto [rs, rt] = nearest_on(outer.points, {rest.x / s, rest.y / s}, texels);
      std::fprintf(stderr, "%-8s %dx%d: rest %.2f units from the edge, bend %.0f;",
                   stuffed_toys[toy].name.data(), px.width, px.height, off,
                   bend_at(outer.points, rs, rt));
      suggest_canvas(px, outer.points, {rest.x / s, rest.y / s});
    }
    const int count = sewing_contour_counts[toy];
    std::vector<Vec2> ring = resample(design, seg, t, count - 1);
    ring.front() = sewing_needle;
    std::vector<Vec2> seam{sewing_needle};
    seam.insert(seam.end(), ring.begin(), ring.end());
    seams.push_back(std::move(seam));
  }
  if (report) return 0;

  std::printf(
      "// Seam points of the stuffed toys, printed by tools/contour_trace from the filled body\n"
      "// pictures; run it again whenever the bodies' art changes (the data test tells).\n"
      "#include \"game/workshop/stuffed/sewing_contour_table.h\"\n\n"
      "namespace wk::game {\n\nnamespace {\n\n");
  for (int toy = 0; toy < stuffed_toy_count; ++toy) {
    const auto& seam = seams[toy];
    std::printf("constexpr std::array<Vec2, %zu> %s_seam{{\n", seam.size(),
                stuffed_toys[toy].name.data());
    for (size_t i = 0; i < seam.size(); ++i) {
      if (i % 4 == 0) std::printf("   ");
      std::printf(" {%.1ff, %.1ff},", seam[i].x, seam[i].y);
      if (i % 4 == 3 || i + 1 == seam.size()) std::printf("\n");
    }
    std::printf("}};\n");
  }
  std::printf(
      "\n}  // namespace\n\nstd::span<const Vec2> sewing_contour(int toy) {\n  switch (toy) {\n");
  for (int toy = 1; toy < stuffed_toy_count; ++toy)
    std::printf("    case %d:\n      return %s_seam;\n", toy, stuffed_toys[toy].name.data());
  std::printf("    default:\n      return bear_seam;\n  }\n}\n\n}  // namespace wk::game\n");
  return 0;
}
