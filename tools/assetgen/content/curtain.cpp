#include "content/curtain.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "content/rig.h"
#include "house_style.h"
#include "palette.h"
#include "shapes.h"

namespace wk::assetgen {

namespace {

// The velvet is smooth, so it is drawn at a reduced resolution and scaled up by its
// attachments: the whole curtain then fits one 1024 x 1024 page.
constexpr float k_detail = 0.6f;

// Sizes in design units. The halves overlap in the middle, so no seam can show.
constexpr float k_half_width = 780;
constexpr float k_half_height = 880;
constexpr float k_overlap = 20;  // each half reaches this far past the centre
constexpr float k_valance_width = 1560;
constexpr float k_valance_height = 270;
constexpr float k_valance_top = 450;  // the valance hangs from here (y up)
constexpr float k_fringe = 44;        // braid and tassels at the bottom edge
constexpr float k_fold = 65;          // width of one velvet fold

// How far each piece travels to leave the widest and tallest visible area completely.
constexpr float k_half_travel = k_half_width + 40;
constexpr float k_valance_travel = 520;

constexpr Color k_velvet = Color::from_rgb8(0xB0, 0x22, 0x2E);
constexpr Color k_velvet_deep = Color::from_rgb8(0x7C, 0x14, 0x1F);
constexpr Color k_velvet_sheen = Color::from_rgb8(0xD2, 0x3E, 0x46);
constexpr Color k_gold = Color::from_rgb8(0xF2, 0xC2, 0x4E);
constexpr Color k_gold_deep = Color::from_rgb8(0xC0, 0x8A, 0x2A);

int pixels(float units) {
  return static_cast<int>(std::lround(units * k_detail));
}

void add_stop(cairo_pattern_t* p, double at, Color c) {
  cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a);
}

// Vertical folds: each one rounds out into the light and back into shadow.
void fill_folds(cairo_t* cr, float x0, float width, float phase) {
  cairo_pattern_t* folds = cairo_pattern_create_linear(x0, 0, x0 + width, 0);
  const int stops = static_cast<int>(width / k_fold * 8);
  for (int i = 0; i <= stops; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(stops);
    const float wave = std::sin((t * width / k_fold + phase) * 2 * std::numbers::pi_v<float>);
    const Color c = wave > 0 ? mix(k_velvet, k_velvet_sheen, wave * 0.8f)
                             : mix(k_velvet, k_velvet_deep, -wave * 0.9f);
    add_stop(folds, t, c);
  }
  cairo_set_source(cr, folds);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(folds);
}

// The house light on top of the folds: lighter at the top left, darker at the bottom right.
void light_from_top_left(cairo_t* cr, float w, float h) {
  cairo_pattern_t* light = cairo_pattern_create_linear(0, 0, w, h);
  cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.12);
  cairo_pattern_add_color_stop_rgba(light, 0.5, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(light, 1, 0, 0, 0, 0.14);
  cairo_set_source(cr, light);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(light);
}

// A braided golden cord along `y` from x0 to x1 with tassel strands hanging below it.
void draw_fringe(cairo_t* cr, float x0, float x1, float y, float strand_length) {
  for (float x = x0 + 3; x < x1 - 2; x += 7) {
    const bool deep = static_cast<int>((x - x0) / 7) % 2 == 1;
    set_source(cr, deep ? k_gold_deep : k_gold);
    cairo_set_line_width(cr, 4.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x, y + 4);
    cairo_line_to(cr, x + 1, y + strand_length - (deep ? 3 : 0));
    cairo_stroke(cr);
  }
  path_rounded_rect(cr, {x0, y - 7, x1 - x0, 15}, 7);
  fill_lit(cr, k_gold);
  stroke_outline(cr, Outline::detail);
  // The braid's twists.
  set_source(cr, Color{k_gold_deep.r, k_gold_deep.g, k_gold_deep.b, 0.8f});
  cairo_set_line_width(cr, 2);
  for (float x = x0 + 6; x < x1 - 6; x += 12) {
    cairo_move_to(cr, x, y - 5);
    cairo_line_to(cr, x + 7, y + 5);
  }
  cairo_stroke(cr);
}

// One half: the velvet panel with its fringe at the bottom. `left` is the half whose inner edge
// is on its right.
Canvas draw_half(bool left) {
  Canvas canvas(pixels(k_half_width), pixels(k_half_height));
  cairo_t* cr = canvas.cr();
  cairo_scale(cr, k_detail, k_detail);
  const float w = k_half_width, h = k_half_height;
  const float panel_bottom = h - k_fringe;
  // The inner edge hangs in a soft wave; the outer edges run off the screen and stay straight.
  cairo_new_path(cr);
  const float inner = left ? w - 3 : 3;
  const float outer = left ? 0 : w;
  cairo_move_to(cr, outer, 0);
  cairo_line_to(cr, inner, 0);
  cairo_curve_to(cr, inner - (left ? 6 : -6), h * 0.35f, inner + (left ? 0 : 0), h * 0.65f,
                 inner - (left ? 4 : -4), panel_bottom);
  cairo_line_to(cr, outer, panel_bottom);
  cairo_close_path(cr);
  fill_folds(cr, 0, w, left ? 0.1f : 0.6f);
  light_from_top_left(cr, w, h);
  // A long, soft sheen down the inner edge, where the light catches the velvet's turn.
  cairo_pattern_t* sheen = cairo_pattern_create_linear(inner, 0, inner + (left ? -60 : 60), 0);
  cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(sheen, 0.35, 1, 1, 1, 0.14);
  cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0);
  cairo_set_source(cr, sheen);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sheen);
  stroke_outline(cr, Outline::character);
  draw_fringe(cr, 0, w, panel_bottom, k_fringe - 4);
  return canvas;
}

// The valance: velvet swags across the top, each edged with fringe, a tassel where two meet.
Canvas draw_valance() {
  Canvas canvas(pixels(k_valance_width), pixels(k_valance_height));
  cairo_t* cr = canvas.cr();
  cairo_scale(cr, k_detail, k_detail);
  const float w = k_valance_width;
  const int swags = 6;
  const float swag = w / swags;
  const float top = 0, sag = k_valance_height - k_fringe - 40;  // lowest point of a swag
  cairo_new_path(cr);
  cairo_move_to(cr, 0, top);
  cairo_line_to(cr, w, top);
  cairo_line_to(cr, w, sag * 0.62f);
  for (int i = swags - 1; i >= 0; --i) {
    const float x0 = swag * static_cast<float>(i), x1 = x0 + swag;
    cairo_curve_to(cr, x1 - swag * 0.25f, sag, x0 + swag * 0.25f, sag, x0, sag * 0.62f);
  }
  cairo_close_path(cr);
  fill_folds(cr, 0, w, 0.3f);
  light_from_top_left(cr, w, k_valance_height);
  stroke_outline(cr, Outline::character);
  // Draped shading inside each swag: darker along its curve, like cloth hanging in a loop.
  for (int i = 0; i < swags; ++i) {
    const float x0 = swag * static_cast<float>(i);
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + 10, sag * 0.55f);
    cairo_curve_to(cr, x0 + swag * 0.3f, sag - 20, x0 + swag * 0.7f, sag - 20, x0 + swag - 10,
                   sag * 0.55f);
    set_source(cr, Color{k_velvet_deep.r, k_velvet_deep.g, k_velvet_deep.b, 0.55f});
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // Fringe along each swag's curve: strands hang straight down from the edge.
  for (int i = 0; i < swags; ++i) {
    const float x0 = swag * static_cast<float>(i);
    for (float t = 0.02f; t < 0.99f; t += 0.022f) {
      // The bezier of the swag's lower edge, evaluated at t.
      const float u = 1 - t;
      const float x = u * u * u * x0 + 3 * u * u * t * (x0 + swag * 0.25f) +
                      3 * u * t * t * (x0 + swag * 0.75f) + t * t * t * (x0 + swag);
      const float y = u * u * u * sag * 0.62f + 3 * u * u * t * sag + 3 * u * t * t * sag +
                      t * t * t * sag * 0.62f;
      const bool deep = static_cast<int>(t / 0.022f) % 2 == 1;
      set_source(cr, deep ? k_gold_deep : k_gold);
      cairo_set_line_width(cr, 4.5);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y + k_fringe - (deep ? 8 : 4));
      cairo_stroke(cr);
    }
    // The cord on the edge.
    cairo_new_path(cr);
    cairo_move_to(cr, x0, sag * 0.62f);
    cairo_curve_to(cr, x0 + swag * 0.25f, sag, x0 + swag * 0.75f, sag, x0 + swag, sag * 0.62f);
    set_source(cr, palette::outline);
    cairo_set_line_width(cr, 16);
    cairo_stroke_preserve(cr);
    set_source(cr, k_gold);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
  }
  // Tassels where the swags meet.
  for (int i = 1; i < swags; ++i) {
    const float x = swag * static_cast<float>(i), y = sag * 0.62f;
    draw_shape(
        cr,
        [&](cairo_t* c) {
          path_ellipse(c, {x, y + 8}, {13, 13});
        },
        k_gold, Outline::detail);
    draw_shape(
        cr,
        [&](cairo_t* c) {
          const std::array<Vec2, 3> drop{{{x, y + 14}, {x + 18, y + 62}, {x - 18, y + 62}}};
          path_rounded_polygon(c, drop, 8);
        },
        k_gold_deep, Outline::detail);
    draw_highlight(cr, {x - 4, y + 4}, {5, 4});
  }
  return canvas;
}

}  // namespace

std::vector<AtlasPart> curtain_parts() {
  std::vector<AtlasPart> parts;
  parts.push_back({"curtain_left", draw_half(true)});
  parts.push_back({"curtain_right", draw_half(false)});
  parts.push_back({"valance", draw_valance()});
  return parts;
}

SkeletonModel curtain_skeleton(const CurtainTracks& tracks) {
  SkeletonModel s;
  s.bones.push_back(bone_at("root"));
  s.bones.push_back(bone_at("left", "root"));
  s.bones.push_back(bone_at("right", "root"));
  s.bones.push_back(bone_at("valance", "root"));

  // The setup pose is the closed curtain; the tracks move the pieces away from it and back.
  const float scale = 1 / k_detail;
  auto place = [&](const char* slot, const char* bone, Vec2 at) {
    s.slots.push_back({slot, bone, slot, k_white});
    RegionModel region;
    region.slot = slot;
    region.name = slot;
    region.x = at.x;
    region.y = at.y;
    region.scale_x = scale;
    region.scale_y = scale;
    s.regions.push_back(region);
  };
  // Both halves are centred on the origin's height; the right one is drawn over the left.
  place("curtain_left", "left", {-(k_half_width / 2 - k_overlap), 0});
  place("curtain_right", "right", {k_half_width / 2 - k_overlap, 0});
  place("valance", "valance", {0, k_valance_top - k_valance_height / 2});

  const float t = tracks.seconds;
  const Curve ease = Curve::ease_in_out();
  const Curve settle = Curve::ease_out();

  // Closing: the valance drops first, the halves glide in, meet a touch past the middle and
  // settle back, ending exactly closed on the last key.
  AnimationModel close;
  close.name = std::string(tracks.close);
  BoneTimelines left = timelines("left");
  BoneTimelines right = timelines("right");
  BoneTimelines valance = timelines("valance");
  left.translate = {
      {0, -k_half_travel, 0, ease}, {t * 0.82f, 14, 0, settle}, {t, 0, 0, Curve::linear()}};
  right.translate = {
      {0, k_half_travel, 0, ease}, {t * 0.82f, -14, 0, settle}, {t, 0, 0, Curve::linear()}};
  // While moving, the cloth bunches a little towards the edge it is pulled from.
  left.scale = {{0, 0.94f, 1, ease}, {t * 0.82f, 1, 1, settle}, {t, 1, 1, Curve::linear()}};
  right.scale = left.scale;
  valance.translate = {{0, 0, k_valance_travel, ease},
                       {t * 0.5f, 0, -8, settle},
                       {t * 0.7f, 0, 0, Curve::linear()},
                       {t, 0, 0, Curve::linear()}};
  close.bones = {left, right, valance};
  s.animations.push_back(close);

  // Opening: a small gather inwards, then both halves sweep off to the sides; the valance rises
  // after them. The last key leaves every piece outside the widest and tallest view.
  AnimationModel open;
  open.name = std::string(tracks.open);
  left.translate = {
      {0, 0, 0, settle}, {t * 0.12f, 10, 0, ease}, {t, -k_half_travel, 0, Curve::linear()}};
  right.translate = {
      {0, 0, 0, settle}, {t * 0.12f, -10, 0, ease}, {t, k_half_travel, 0, Curve::linear()}};
  left.scale = {{0, 1, 1, ease}, {t, 0.94f, 1, Curve::linear()}};
  right.scale = left.scale;
  valance.translate = {{0, 0, 0, Curve::linear()},
                       {t * 0.35f, 0, -8, ease},
                       {t, 0, k_valance_travel, Curve::linear()}};
  open.bones = {left, right, valance};
  s.animations.push_back(open);
  return s;
}

}  // namespace wk::assetgen
