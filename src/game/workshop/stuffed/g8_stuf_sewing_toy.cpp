#include "game/workshop/stuffed/g8_stuf_sewing_toy.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "game/game.h"
#include "game/workshop/common/colour_helpers.h"
#include "game/workshop/stuffed/g8_stuf_3_control.h"
#include "game/workshop/stuffed/g8_stuf_sewing_machine.h"
#include "game/workshop/stuffed/g8_stuf_toy.h"
#include "game/workshop/stuffed/sewing_contour_table.h"
#include "game/workshop/stuffed/sewing_table.h"
#include "platform/log.h"

namespace wk::game {

namespace {

// A small white dot with softened corners, tinted when the layer is drawn.
Pixels thread_pixels() {
  const int n = sewing_thread_size;
  Pixels px{n, n, std::vector<std::uint8_t>(static_cast<size_t>(n) * n * 4, 0)};
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const bool corner = (x == 0 || x == n - 1) && (y == 0 || y == n - 1);
      std::uint8_t* p = &px.rgba[(static_cast<size_t>(y) * n + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = corner ? 128 : 255;
    }
  }
  return px;
}

}  // namespace

g8_stuf_sewing_toy::~g8_stuf_sewing_toy() {
  // A game that ends with the stage still kept for the pause hands the layer back here.
  if (layer_ != 0) engine().platform().renderer.destroy_target(layer_);
}

void g8_stuf_sewing_toy::on_create() {
  Globals& g = globals();
  toy = checked_stuffed_toy(g.toy_type);
  picture =
      game()
          .sprites
          .loadSprite(stuffed_toys[toy].fill_pictures[2], "spr_sew_toy_" + std::to_string(toy))
          .picture;
  scale = {sewing_toy_scale, sewing_toy_scale};
  tint = g.toy_sel_col;
  start_xoffset = sewing_rest_origins[toy].x;
  start_yoffset = sewing_rest_origins[toy].y;
  cur_p = 1;
  spd = sewing_step_units;
  count = 0;
  // The toy lies that far to the left of its place, ready to glide in.
  place_origin({start_xoffset + sewing_slide_in, start_yoffset});
  if (picture) {
    layer_size_ = {std::round(static_cast<float>(picture->width) * sewing_toy_scale),
                   std::round(static_cast<float>(picture->height) * sewing_toy_scale)};
  }
  thread_ = engine().pictures().from_pixels(thread_pixels(), sewing_thread_cache);
  if (thread_) game().sprites.add_to_release_queue(thread_);
  mt_enable = false;
  set_timer(sewing_glide_timer, sewing_glide_delay_frames);
}

void g8_stuf_sewing_toy::place_origin(Vec2 at) {
  offset_ = at;
  // The picture is drawn scaled, so its own origin is in its unscaled pixels.
  if (picture) picture->origin = {at.x / sewing_toy_scale, at.y / sewing_toy_scale};
}

void g8_stuf_sewing_toy::on_timer(int timer) {
  if (timer != sewing_glide_timer) return;
  const std::span<const Vec2> points = sewing_contour(toy);
  contour = Curve(std::vector<Vec2>(points.begin(), points.end()), sewing_curve_precision);
  double area2 = 0;  // negative when the points run counterclockwise on the screen (y down)
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % points.size()];
    area2 += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  counterclockwise_ = area2 < 0;
  if (contour.length() > 0) spd /= contour.length();
  move_to_start_point = true;
}

void g8_stuf_sewing_toy::on_step() {
  if (move_to_start_point) {
    glide_step();
  } else if (sewing && glided_) {
    sew_step();
  }
}

void g8_stuf_sewing_toy::glide_step() {
  count = std::min(count + sewing_glide_step, 1.0f);
  place_origin({offset_.x + (start_xoffset - offset_.x) * count, start_yoffset});
  const float step = 0.1f * spd;
  const float first = direction_degrees(contour.point_at(1 - step), contour.point_at(1));
  angle = count * short_turn(90 - first);
  if (count < 1) return;
  move_to_start_point = false;
  glided_ = true;
  count = 0;
  mt_enable = true;
  if (auto* stage = control.get())
    if (auto* machine = stage->machine()) machine->mt_enable = true;
}

void g8_stuf_sewing_toy::sew_step() {
  const float step = 0.1f * spd;
  float turned = 0;
  last_sub_steps_ = 0;
  for (int i = 0; i < sewing_sub_steps; ++i) {
    count = count + 1 >= sewing_dash_period ? 0 : count + 1;
    const Vec2 prev = contour.point_at(cur_p);
    cur_p -= step;
    if (cur_p <= 0) {
      sewing = false;
      if (auto* stage = control.get()) stage->sewing_finish = true;
      return;
    }
    const Vec2 next = contour.point_at(cur_p);
    place_origin(
        {start_xoffset + next.x - sewing_needle.x, start_yoffset + next.y - sewing_needle.y});
    ++last_sub_steps_;
    ++sub_steps_;
    needle_phase_ = static_cast<int>(count);
    // The angle is kept continuous (turning the short way), so a seam crossing "west" does not
    // count as a full turn.
    const float turn = short_turn(270 - direction_degrees(prev, next) - angle);
    angle += turn;
    turned += std::fabs(turn);
    if (count > sewing_dash_gap) pending_.push_back(stitch_at(cur_p));
    if (turned > sewing_turn_limit) return;
  }
}

Vec2 g8_stuf_sewing_toy::stitch_at(float p) const {
  const Vec2 at = contour.point_at(p);
  // Inwards: to the left of the way the points run when they run counterclockwise on the
  // screen, else to the right.
  const float a = contour.angle_at(p) * std::numbers::pi_v<float> / 180;
  const Vec2 left{-std::sin(a), -std::cos(a)};
  const Vec2 in = left * (counterclockwise_ ? sewing_seam_inset : -sewing_seam_inset);
  return {start_xoffset + at.x + in.x - sewing_needle.x,
          start_yoffset + at.y + in.y - sewing_needle.y};
}

Color g8_stuf_sewing_toy::seam_edge() const {
  return contrast_ratio(sewing_seam_dark_edge, tint) >= contrast_ratio(sewing_seam_light_edge, tint)
             ? sewing_seam_dark_edge
             : sewing_seam_light_edge;
}

void g8_stuf_sewing_toy::draw_stitches(const std::vector<Vec2>& at) {
  if (!thread_ || at.empty()) return;
  Renderer& r = engine().platform().renderer;
  const Rect whole{0, 0, layer_size_.x, layer_size_.y};
  r.set_target(layer_);
  r.set_camera({whole, whole});
  for (Vec2 p : at) draw_picture(r, *thread_, {.position = p, .depth = depth});
  engine().target_scene();
}

void g8_stuf_sewing_toy::update_layer() {
  Renderer& r = engine().platform().renderer;
  if (layer_ != 0 && r.target_exists(layer_)) {
    draw_stitches(pending_);
    pending_.clear();
    return;
  }
  pending_.clear();
  if (layer_ != 0) r.destroy_target(layer_);
  layer_ = 0;
  if (layer_size_.x <= 0 || layer_size_.y <= 0) return;
  layer_ = r.create_target(static_cast<int>(layer_size_.x), static_cast<int>(layer_size_.y));
  if (layer_ == 0) {
    if (!layer_failed_) log(LogLevel::warning, "sewing: the stitch layer could not be made");
    layer_failed_ = true;
    return;
  }
  layer_failed_ = false;
  const Rect whole{0, 0, layer_size_.x, layer_size_.y};
  r.set_target(layer_);
  r.set_camera({whole, whole});
  r.clear({0, 0, 0, 0});
  engine().target_scene();
  // The seam sewn so far, walking back from the needle to the start: the sub-step k back had
  // dash phase of the needle's one less k.
  std::vector<Vec2> seam;
  const float step = 0.1f * spd;
  const int phase = needle_phase_;
  for (std::int64_t k = 0; k < sub_steps_; ++k) {
    const int p = static_cast<int>(((phase - k) % sewing_dash_period + sewing_dash_period) %
                                   sewing_dash_period);
    if (p <= sewing_dash_gap) continue;
    seam.push_back(stitch_at(cur_p + static_cast<float>(k) * step));
  }
  draw_stitches(seam);
}

void g8_stuf_sewing_toy::on_draw() {
  if (!visible) return;
  update_layer();
  Renderer& r = engine().platform().renderer;
  if (picture) draw_picture(r, *picture, drawn_here());
  if (layer_ == 0 || !r.target_exists(layer_)) return;
  // The dashes' edge: the layer four times, a unit off to each side; then the thread over it.
  Quad q;
  q.texture = r.target_texture(layer_);
  q.source = {0, 0, layer_size_.x, layer_size_.y};
  q.origin = offset_;
  q.angle = angle;
  q.opacity = opacity;
  q.depth = depth;
  q.tint = seam_edge();
  q.debug_name = "<seam edge>";
  const float e = sewing_seam_edge_width;
  for (Vec2 off : {Vec2{-e, 0}, Vec2{e, 0}, Vec2{0, -e}, Vec2{0, e}}) {
    q.position = pos + off;
    r.draw_quad(q);
  }
  q.position = pos;
  q.tint = sewing_thread_colour(tint);
  q.debug_name = "<stitches>";
  r.draw_quad(q);
}

void g8_stuf_sewing_toy::on_press() {
  if (!glided_) return;
  g8_stuf_3_control* stage = control.get();
  if (!stage) return;
  if (auto* machine = stage->machine()) machine->mt_enable = false;
  stage->start_sew();
}

void g8_stuf_sewing_toy::on_release() {
  if (!glided_) return;
  g8_stuf_3_control* stage = control.get();
  if (!stage) return;
  if (auto* machine = stage->machine()) machine->mt_enable = true;
  stage->stop_sew();
}

void g8_stuf_sewing_toy::release_resources() {
  if (layer_ != 0) engine().platform().renderer.destroy_target(layer_);
  layer_ = 0;
  if (thread_) engine().pictures().release(*thread_);
  thread_.reset();
  pending_.clear();
}

void g8_stuf_sewing_toy::on_screen_end() {
  // Kept for the pause: everything stays, the seam's progress included.
  if (scene().preserving()) return;
  release_resources();
}

void g8_stuf_sewing_toy::on_destroy() {
  release_resources();
}

}  // namespace wk::game
