/*
 * Edits a list of contour points on the running screen, shown as red dots with a blue dotted
 * curve. A press stores the index of the nearest point in held, and each step moves that point to
 * the finger until the release. The curve is derived from the points: it stays empty until the
 * first rebuild, and from then on follows their changes. Saving and the test cut both use the
 * points themselves.
 */
#include "game/workshop/stuffed/g8_stuf_cut_point_writer.h"

#include <cmath>
#include <limits>

#include "game/game.h"
#include "game/workshop/stuffed/g8_stuf_scissors.h"
#include "game/workshop/stuffed/pattern_table.h"
#include "platform/ini.h"
#include "platform/log.h"
#include "platform/pixels.h"

namespace wk::game {

namespace {
constexpr int dot_size = 4;  // a dot of radius 2
constexpr float curve_dot_step = 2;

Pixels dot_pixels() {
  Pixels p{dot_size, dot_size, std::vector<std::uint8_t>(dot_size * dot_size * 4, 0)};
  for (int y = 0; y < dot_size; ++y)
    for (int x = 0; x < dot_size; ++x) {
      // Measures from the pixel's centre to the dot's centre. The corner pixel gives 1.5 and 1.5,
      // whose squares add up to 4.5, above the limit of 4, so it stays clear; its neighbour gives
      // 0.25 + 2.25 = 2.5 and is filled. The dot is white so that the tint alone decides its
      // colour.
      const float dx = x + 0.5f - dot_size / 2.0f, dy = y + 0.5f - dot_size / 2.0f;
      if (dx * dx + dy * dy > dot_size * dot_size / 4.0f) continue;
      for (int c = 0; c < 4; ++c) p.rgba[(static_cast<size_t>(y) * dot_size + x) * 4 + c] = 255;
    }
  return p;
}
}  // namespace

void g8_stuf_cut_point_writer::on_create() {
  mt_global = true;
  points.assign(cut_points_samples.begin(), cut_points_samples.end());
  dot_ = engine().pictures().from_pixels(dot_pixels(), "<contour editor dot>");
  // With the origin in the middle the dot is centred on its point.
  if (dot_) dot_->origin = {dot_size / 2.0f, dot_size / 2.0f};
}

void g8_stuf_cut_point_writer::on_global_press() {
  const Vec2 finger{mt_mouse_x, mt_mouse_y};
  // Starting from the pick distance means a press farther than that from every point holds
  // nothing. The limit shrinks with each nearer point, and of two equally near the first is kept.
  float best = cut_points_pick_distance;
  held = -1;
  for (size_t i = 0; i < points.size(); ++i) {
    const float d = distance(points[i], finger);
    if (d < best) best = d, held = static_cast<int>(i);
  }
}

void g8_stuf_cut_point_writer::on_release() {
  held = -1;
}

void g8_stuf_cut_point_writer::on_step() {
  if (held >= 0 && held < static_cast<int>(points.size())) {
    points[static_cast<size_t>(held)] = {mt_mouse_x, mt_mouse_y};
    if (!curve.empty()) rebuild_curve();  // the curve's matching point follows too
  }
  if (key_pressed(Key::s)) save_points();
  if (key_pressed(Key::l)) rebuild_curve();
  if (key_pressed(Key::keypad_plus)) add_point();
  if (key_pressed(Key::keypad_minus)) remove_point();
  if (key_pressed(Key::g)) test_cut();
}

// Coordinates are rounded to the nearest whole number, halves away from zero: a single point
// (12.4, 7.5) is written as [[12,8]], and an empty list as [].
std::string g8_stuf_cut_point_writer::points_text() const {
  std::string out = "[";
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0) out += ",";
    out += '[';
    out += std::to_string(static_cast<long>(std::lround(points[i].x)));
    out += ',';
    out += std::to_string(static_cast<long>(std::lround(points[i].y)));
    out += ']';
  }
  return out + "]";
}

void g8_stuf_cut_point_writer::save_points() {
  Storage& storage = engine().platform().storage;
  // The file is loaded before the key is set, so its other entries are kept when it is written
  // back.
  IniFile file = IniFile::load(storage, cut_points_file);
  file.set(cut_points_section, cut_points_key, points_text());
  if (!file.save(storage, cut_points_file))
    log(LogLevel::warning, "contour editor: could not save ", cut_points_file);
  else
    log(LogLevel::info, "contour editor: saved ", points.size(), " points");
}

void g8_stuf_cut_point_writer::rebuild_curve() {
  curve = Curve(points, cut_points_curve_precision);
}

void g8_stuf_cut_point_writer::add_point() {
  const Vec2 last = points.empty() ? Vec2{} : points.back();
  // The new point is offset so that it does not cover the last one: after (200, 300) comes (150,
  // 250), and an empty list starts at (-50, -50).
  points.push_back({last.x - 50, last.y - 50});
  if (!curve.empty()) rebuild_curve();
}

void g8_stuf_cut_point_writer::remove_point() {
  // The last remaining point is never removed.
  if (points.size() <= 1) return;
  points.pop_back();
  // If the point in the hand was the one removed, it is let go, so held never points past the end
  // of the list.
  if (held >= static_cast<int>(points.size())) held = -1;
  if (!curve.empty()) rebuild_curve();
}

void g8_stuf_cut_point_writer::test_cut() {
  auto& scissors = scene().create<g8_stuf_scissors>(pos, scissors_depth);
  // The scissors receive the points directly, so a cut can be tried before the curve has been
  // rebuilt.
  scissors.load_points(points);
}

void g8_stuf_cut_point_writer::on_draw() {
  if (!dot_) return;
  Renderer& renderer = engine().platform().renderer;
  if (!curve.empty() && curve.length() > 0) {
    // Places a dot about every two units: a length of 101 gives 50 dots at fractions 0 to 0.98.
    // Below a length of 2 there are no steps, so the loop and its division do not run.
    const int steps = static_cast<int>(curve.length() / curve_dot_step);
    for (int i = 0; i < steps; ++i)
      draw_picture(renderer, *dot_,
                   {.position = curve.point_at(static_cast<float>(i) / static_cast<float>(steps)),
                    .scale = {0.5f, 0.5f},
                    .tint = Color{0.1f, 0.4f, 1, 1},
                    .depth = depth});
  }
  for (Vec2 p : points)
    draw_picture(renderer, *dot_, {.position = p, .tint = Color{1, 0.2f, 0.2f, 1}, .depth = depth});
}

}  // namespace wk::game
