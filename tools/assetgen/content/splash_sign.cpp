#include "content/splash_sign.h"

#include <array>
#include <cmath>
#include <string>

#include "content/rig.h"
#include "house_style.h"
#include "palette.h"
#include "shapes.h"
#include "textures.h"

namespace wk::assetgen {

namespace {

constexpr int k_board_w = 540, k_board_h = 300;  // the board on its two posts
constexpr float k_plank_h = 200;                 // the sign's face
constexpr int k_title_w = 480, k_title_h = 120;
constexpr int k_shadow_w = 480, k_shadow_h = 50;
constexpr int k_star = 96, k_ball = 92, k_block = 84;
constexpr int k_hammer_w = 60, k_hammer_h = 120;

constexpr Color k_cream = Color::from_rgb8(0xFF, 0xF3, 0xD6);
constexpr std::array<Color, 4> k_letter_colours{palette::accent_red, palette::accent_yellow,
                                                palette::accent_blue, palette::accent_green};

Canvas draw_board() {
  Canvas canvas(k_board_w, k_board_h);
  cairo_t* cr = canvas.cr();
  // Two posts under the sign, then the sign itself with a darker frame and a lighter face.
  for (float x : {110.0f, static_cast<float>(k_board_w) - 140}) {
    draw_shape(
        cr,
        [&](cairo_t* c) {
          path_rounded_rect(c, {x, k_plank_h - 20, 30, k_board_h - k_plank_h + 14}, 10);
        },
        palette::wood_mid, Outline::prop,
        [](cairo_t* c, Rect box) { draw_wood_grain(c, box, palette::wood_mid, 21, 5); });
  }
  const Rect frame{4, 4, k_board_w - 8.0f, k_plank_h};
  draw_shape(
      cr, [&](cairo_t* c) { path_rounded_rect(c, frame, 34); }, palette::wood_dark, Outline::prop,
      [](cairo_t* c, Rect box) { draw_wood_grain(c, box, palette::wood_dark, 22, 10); });
  const Rect face{20, 20, k_board_w - 40.0f, k_plank_h - 32};
  draw_shape(
      cr, [&](cairo_t* c) { path_rounded_rect(c, face, 24); }, palette::wood_light, Outline::detail,
      [](cairo_t* c, Rect box) { draw_wood_grain(c, box, palette::wood_light, 23, 11); });
  // Round nail heads in the corners of the face.
  for (const auto& nail :
       std::array<std::pair<float, float>, 4>{{{36, 36},
                                               {k_board_w - 36.0f, 36},
                                               {36, k_plank_h - 28},
                                               {k_board_w - 36.0f, k_plank_h - 28}}}) {
    draw_shape(
        cr,
        [&](cairo_t* c) {
          path_ellipse(c, {nail.first, nail.second}, {6, 6});
        },
        palette::natural_wood, Outline::detail);
  }
  return canvas;
}

// The title in chunky letters, each its own bright colour with the warm outline, over a soft
// drop shadow so it stands off the wood.
Canvas draw_title() {
  Canvas canvas(k_title_w, k_title_h);
  cairo_t* cr = canvas.cr();
  cairo_select_font_face(cr, "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  const std::string title(k_splash_title);
  // Fit the whole title into the picture with room for the outline.
  cairo_set_font_size(cr, 100);
  cairo_text_extents_t all;
  cairo_text_extents(cr, title.c_str(), &all);
  const double size = 100 * std::min((k_title_w - 24) / all.width, (k_title_h - 24) / all.height);
  cairo_set_font_size(cr, size);
  cairo_text_extents(cr, title.c_str(), &all);
  const double x0 = (k_title_w - all.width) / 2 - all.x_bearing;
  const double y0 = (k_title_h - all.height) / 2 - all.y_bearing;

  // Shadow pass, then letters one by one.
  cairo_move_to(cr, x0 + 3, y0 + 4);
  cairo_text_path(cr, title.c_str());
  cairo_set_source_rgba(cr, 0.35, 0.2, 0.1, 0.35);
  cairo_fill(cr);
  double x = x0;
  int coloured = 0;
  for (char ch : title) {
    const char letter[2] = {ch, 0};
    cairo_text_extents_t e;
    cairo_text_extents(cr, letter, &e);
    if (ch != ' ') {
      cairo_new_path(cr);
      cairo_move_to(cr, x, y0);
      cairo_text_path(cr, letter);
      const Color c = k_letter_colours[static_cast<size_t>(coloured++) % k_letter_colours.size()];
      fill_lit(cr, c);
      set_source(cr, palette::outline);
      cairo_set_line_width(cr, 3);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
    }
    x += e.x_advance;
  }
  return canvas;
}

Canvas draw_shadow() {
  Canvas canvas(k_shadow_w, k_shadow_h);
  draw_contact_shadow(canvas.cr(), {k_shadow_w / 2.0f, k_shadow_h / 2.0f},
                      {k_shadow_w / 2.0f - 4, k_shadow_h / 2.0f - 4});
  return canvas;
}

Canvas draw_star() {
  Canvas canvas(k_star, k_star);
  const float c = k_star / 2.0f;
  const auto corners = star_corners({c, c + 3}, c - 6, (c - 6) * 0.5f, 5);
  draw_shape(
      canvas.cr(), [&](cairo_t* cr) { path_rounded_polygon(cr, corners, 6); },
      palette::accent_yellow, Outline::prop);
  draw_highlight(canvas.cr(), {c - 10, c - 8}, {10, 7});
  return canvas;
}

// A beach ball: red and cream segments, a blue band, a shine.
Canvas draw_ball() {
  Canvas canvas(k_ball, k_ball);
  cairo_t* cr = canvas.cr();
  const float c = k_ball / 2.0f, r = c - 4;
  draw_shape(
      cr,
      [&](cairo_t* p) {
        path_ellipse(p, {c, c}, {r, r});
      },
      palette::accent_red, Outline::none);
  cairo_save(cr);
  path_ellipse(cr, {c, c}, {r, r});
  cairo_clip(cr);
  cairo_new_path(cr);
  path_ellipse(cr, {c, c}, {r * 0.42f, r});
  fill_lit(cr, k_cream);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, c - 9, k_ball, 18);
  fill_lit(cr, palette::accent_blue);
  cairo_new_path(cr);
  cairo_restore(cr);
  path_ellipse(cr, {c, c}, {r, r});
  stroke_outline(cr, Outline::prop);
  draw_highlight(cr, {c - r * 0.4f, c - r * 0.45f}, {r * 0.3f, r * 0.2f});
  return canvas;
}

// A painted toy block with a dot on its face.
Canvas draw_block() {
  Canvas canvas(k_block, k_block);
  cairo_t* cr = canvas.cr();
  const Rect box{4, 4, k_block - 8.0f, k_block - 8.0f};
  draw_shape(
      cr, [&](cairo_t* c) { path_rounded_rect(c, box, 12); }, palette::accent_blue, Outline::prop,
      [](cairo_t* c, Rect b) { draw_wood_grain(c, b, palette::accent_blue, 31, 8); });
  const Rect inner{18, 18, k_block - 36.0f, k_block - 36.0f};
  draw_shape(
      cr, [&](cairo_t* c) { path_rounded_rect(c, inner, 8); }, palette::accent_yellow,
      Outline::detail);
  draw_shape(
      cr,
      [&](cairo_t* c) {
        path_ellipse(c, {k_block / 2.0f, k_block / 2.0f}, {9, 9});
      },
      palette::accent_red, Outline::detail);
  return canvas;
}

// The master's little hammer: a wooden handle and a rounded head, upright.
Canvas draw_hammer() {
  Canvas canvas(k_hammer_w, k_hammer_h);
  cairo_t* cr = canvas.cr();
  draw_shape(
      cr,
      [&](cairo_t* c) {
        path_rounded_rect(c, {22, 30, 16, k_hammer_h - 34.0f}, 7);
      },
      palette::natural_wood, Outline::prop,
      [](cairo_t* c, Rect b) { draw_wood_grain(c, b, palette::natural_wood, 41, 4); });
  draw_shape(
      cr,
      [&](cairo_t* c) {
        path_rounded_rect(c, {4, 4, k_hammer_w - 8.0f, 34}, 12);
      },
      Color::from_rgb8(0x9A, 0xA4, 0xB0), Outline::prop);
  draw_highlight(cr, {18, 13}, {9, 4});
  return canvas;
}

}  // namespace

std::vector<AtlasPart> splash_parts() {
  std::vector<AtlasPart> parts;
  parts.push_back({"shadow", draw_shadow()});
  parts.push_back({"board", draw_board()});
  parts.push_back({"title", draw_title()});
  parts.push_back({"hammer", draw_hammer()});
  parts.push_back({"ball", draw_ball()});
  parts.push_back({"block", draw_block()});
  parts.push_back({"star", draw_star()});
  return parts;
}

SkeletonModel splash_skeleton(std::string_view track, float seconds) {
  SkeletonModel s;
  // Positions in the export's coordinates (y up), the sign's face centred on the origin.
  const float face_y = 40;  // the face sits above the posts
  s.bones = {bone_at("root"),
             bone_at("shadow", "root", 0, -152),
             bone_at("sign", "root", 0, -150),  // at the foot of the posts
             bone_at("title", "sign", 0, 150 + face_y + 4),
             bone_at("hammer", "root", -250, 120),
             bone_at("ball", "root", -250, -132),
             bone_at("block", "root", 252, -136),
             bone_at("star", "root", 236, 140)};
  auto place = [&](const char* name, const char* bone, Vec2 at, float rotation = 0) {
    s.slots.push_back({name, bone, name, k_white});
    RegionModel r;
    r.slot = name;
    r.name = name;
    r.x = at.x;
    r.y = at.y;
    r.rotation = rotation;
    s.regions.push_back(r);
  };
  // The board's picture has the face at its top; its bottom edge stands on the sign bone.
  place("shadow", "shadow", {0, 0});
  place("board", "sign", {0, k_board_h / 2.0f - 6});
  place("title", "title", {0, 0});
  place("hammer", "hammer", {0, 0}, 24);
  place("ball", "ball", {0, 0});
  place("block", "block", {0, 0}, -8);
  place("star", "star", {0, 0});

  const float t = seconds;
  const Curve fall = Curve::bezier(0.5f, 0, 0.9f, 0.6f);  // speeding up like a drop
  const Curve rise = Curve::ease_out();
  const Curve ease = Curve::ease_in_out();
  AnimationModel go;
  go.name = std::string(track);

  // The sign drops in from above, squashes as it lands, bounces twice and settles.
  BoneTimelines sign = timelines("sign");
  sign.translate = {{0, 0, 520, fall},         {t * 0.18f, 0, 0, rise},
                    {t * 0.27f, 0, 46, fall},  {t * 0.36f, 0, 0, rise},
                    {t * 0.41f, 0, 12, fall},  {t * 0.46f, 0, 0, Curve::linear()},
                    {t, 0, 0, Curve::linear()}};
  sign.scale = {{0, 0.96f, 1.06f, Curve::linear()}, {t * 0.18f, 1.1f, 0.86f, rise},
                {t * 0.25f, 0.97f, 1.04f, ease},    {t * 0.36f, 1.03f, 0.96f, ease},
                {t * 0.46f, 1, 1, Curve::linear()}, {t, 1, 1, Curve::linear()}};
  // Its shadow grows as it comes down and breathes with the bounces.
  BoneTimelines shadow = timelines("shadow");
  shadow.scale = {{0, 0.2f, 0.2f, fall},
                  {t * 0.18f, 1.05f, 1.05f, rise},
                  {t * 0.27f, 0.85f, 0.85f, fall},
                  {t * 0.36f, 1, 1, Curve::linear()},
                  {t, 1, 1, Curve::linear()}};
  // The title pops out of the wood once the sign has landed.
  BoneTimelines title = timelines("title");
  title.scale = {{0, 0, 0, Curve::stepped()},
                 {t * 0.36f, 0, 0, rise},
                 {t * 0.48f, 1.15f, 1.15f, ease},
                 {t * 0.56f, 1, 1, Curve::linear()},
                 {t, 1, 1, Curve::linear()}};
  // Then the toys, one after another: each pops up, overshoots a little and settles.
  auto pop_in = [&](const char* bone, float at) {
    BoneTimelines b = timelines(bone);
    b.scale = {{0, 0, 0, Curve::stepped()},
               {t * at, 0, 0, rise},
               {t * (at + 0.08f), 1.25f, 1.25f, ease},
               {t * (at + 0.15f), 1, 1, Curve::linear()},
               {t, 1, 1, Curve::linear()}};
    return b;
  };
  BoneTimelines ball = pop_in("ball", 0.5f);
  ball.translate = {{0, 0, 0, Curve::linear()},
                    {t * 0.6f, 0, 0, rise},
                    {t * 0.68f, 0, 28, fall},
                    {t * 0.76f, 0, 0, Curve::linear()},
                    {t, 0, 0, Curve::linear()}};
  BoneTimelines block = pop_in("block", 0.56f);
  BoneTimelines hammer = pop_in("hammer", 0.62f);
  // The hammer gives the sign two little taps.
  hammer.rotate = {{0, 0, Curve::linear()}, {t * 0.77f, 0, ease},  {t * 0.81f, 22, ease},
                   {t * 0.85f, 0, ease},    {t * 0.89f, 22, ease}, {t * 0.93f, 0, Curve::linear()},
                   {t, 0, Curve::linear()}};
  BoneTimelines star = pop_in("star", 0.68f);
  star.rotate = {{0, 0, Curve::linear()},
                 {t * 0.68f, -36, ease},
                 {t * 0.9f, 0, Curve::linear()},
                 {t, 0, Curve::linear()}};
  go.bones = {sign, shadow, title, ball, block, hammer, star};
  s.animations.push_back(go);
  return s;
}

}  // namespace wk::assetgen
