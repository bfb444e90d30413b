/*
 * Turns a written description of an accessory into a picture. draw_accessory works out a drawing
 * box inside a new canvas, accessory_kind picks a kind by searching the text for known words, and
 * a switch hands canvas, box and colours to that kind's drawing function. colour_named and
 * second_colour read colours from the same text, each with a fallback. The drawing functions paint
 * back to front, so the order of their calls decides what covers what. Nothing is kept between
 * calls, and a text without a known word gets a plain badge and a warning.
 */
#include "content/stuffed_accessories.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "content/solid_toy_shapes.h"
#include "content/stuffed_fabric.h"
#include "house_style.h"
#include "platform/log.h"
#include "shapes.h"
#include "textures.h"

namespace wk::assetgen {

namespace {
constexpr float k_pi = std::numbers::pi_v<float>;

// A plain, case-sensitive substring search: the word may also be found inside a longer one, as
// "bow" is in "elbow".
bool has(std::string_view text, std::string_view word) {
  return text.find(word) != std::string_view::npos;
}

constexpr Color k_red = Color::from_rgb8(0xE2, 0x57, 0x4C);
constexpr Color k_blue = Color::from_rgb8(0x4A, 0x90, 0xD9);
constexpr Color k_pink = Color::from_rgb8(0xF5, 0x8F, 0xB0);
constexpr Color k_yellow = Color::from_rgb8(0xF7, 0xC9, 0x48);
constexpr Color k_green = Color::from_rgb8(0x6C, 0xC4, 0x6A);
constexpr Color k_purple = Color::from_rgb8(0x9B, 0x6F, 0xC9);
constexpr Color k_orange = Color::from_rgb8(0xF3, 0x9A, 0x3C);
constexpr Color k_gold = Color::from_rgb8(0xF2, 0xC2, 0x4E);
// Also the colour that colour_named gives for "white".
constexpr Color k_cream = Color::from_rgb8(0xFF, 0xFB, 0xF2);
constexpr Color k_brown = Color::from_rgb8(0x9A, 0x62, 0x3E);
constexpr Color k_light_brown = Color::from_rgb8(0xDD, 0xAE, 0x7C);
constexpr Color k_dark_brown = Color::from_rgb8(0x6E, 0x46, 0x30);
constexpr Color k_straw = Color::from_rgb8(0xEE, 0xD0, 0x85);

// The first colour the description names, else `fallback`.
Color colour_named(std::string_view look, Color fallback) {
  // The count must equal the number of rows. A spare row would hold an empty word, which is found
  // at position 0 of any text and would beat every colour named further on.
  static constexpr std::array<std::pair<std::string_view, Color>, 13> words{{
      {"light-brown", k_light_brown},
      {"dark brown", k_dark_brown},
      {"golden", k_gold},
      {"red", k_red},
      {"blue", k_blue},
      {"pink", k_pink},
      {"yellow", k_yellow},
      {"green", k_green},
      {"purple", k_purple},
      {"orange", k_orange},
      {"white", k_cream},
      {"brown", k_brown},
      {"straw", k_straw},
  }};
  size_t best = std::string_view::npos;
  Color found = fallback;
  for (const auto& [word, colour] : words) {
    const size_t at = look.find(word);
    // The earliest position in the text wins, not the order of the table. In "dark brown and red"
    // the matches are "dark brown" at 0, "brown" at 5 and "red" at 15, so the result is dark
    // brown.
    if (at != std::string_view::npos && (best == std::string_view::npos || at < best))
      best = at, found = colour;
  }
  return found;
}

// A second colour named after " and " ("blue and green"), else `fallback`.
Color second_colour(std::string_view look, Color fallback) {
  // The search goes on 5 characters later, the length of " and ": in "blue and green" it is found
  // at 4 and the rest from 9 is "green". A rest that names no colour also gives the fallback.
  const size_t at = look.find(" and ");
  return at == std::string_view::npos ? fallback : colour_named(look.substr(at + 5), fallback);
}

void fabric_blob(cairo_t* cr, const SoftShape& s, Color c, Outline w = Outline::prop,
                 float seam = 4) {
  draw_fabric_shape(cr, s, c, w, seam);
}

void dots(cairo_t* cr, const SoftShape& clip, Rect box, float r) {
  cairo_save(cr);
  // cairo_save does not cover the current path, so leftovers must be dropped or they would become
  // part of the clip.
  cairo_new_path(cr);
  path_soft(cr, clip, 2);
  cairo_clip(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  for (float y = box.y + r; y < box.y + box.h; y += r * 3.4f)
    for (float x = box.x + r + std::fmod(y, r * 3.4f); x < box.x + box.w; x += r * 3.4f) {
      // Without a new sub-path cairo_arc would draw a line from the circle before, and the single
      // fill after the loops would paint the area between them.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, r, 0, 2 * k_pi);
    }
  cairo_fill(cr);
  cairo_restore(cr);
}

void draw_bow_tie(cairo_t* cr, Rect b, Color c, bool dotted) {
  const Vec2 m{b.x + b.w / 2, b.y + b.h / 2};
  // Not as tall as its picture: it sits under a chin and must leave the mouth free.
  const float wing = b.w / 2 - 2, half_h = b.h * 0.4f;
  // The same four corners serve both wings, mirrored by `s`. Each wing's inner edge starts 6 units
  // from the middle.
  for (int side : {-1, 1}) {
    const float s = static_cast<float>(side);
    const SoftShape w = SoftShape::blob({{m.x + s * 6, m.y - half_h * 0.35f},
                                         {m.x + s * wing, m.y - half_h},
                                         {m.x + s * wing, m.y + half_h},
                                         {m.x + s * 6, m.y + half_h * 0.35f}},
                                        12);
    fabric_blob(cr, w, c);
    if (dotted) dots(cr, w, w.bounds(), 3.2f);
  }
  // The knot goes on last to hide the gap of 12 units between the wings. Its half width is 12% of
  // the box, so it spans the gap once the box is wider than 50.
  fabric_blob(cr, SoftShape::ellipse(m, {b.w * 0.12f, half_h * 0.55f}), darker(c, 0.08f),
              Outline::prop, 0);
}

void draw_bow(cairo_t* cr, Rect b, Color c) {
  const Vec2 m{b.x + b.w / 2, b.y + b.h * 0.45f};
  for (int side : {-1, 1}) {
    const float s = static_cast<float>(side);
    // A tail hanging below, then a loop.
    fabric_blob(cr,
                SoftShape::blob({{m.x + s * 4, m.y},
                                 {m.x + s * b.w * 0.28f, b.y + b.h - 2},
                                 {m.x + s * b.w * 0.12f, b.y + b.h - 8}},
                                6),
                darker(c, 0.06f), Outline::prop, 0);
    // The loop's centre lies 0.25 of the width from the middle and its radius is 0.24, so before
    // the tilt it reaches 0.49 and just stays in the box. `s` mirrors the tilt too.
    fabric_blob(cr,
                SoftShape::ellipse({m.x + s * b.w * 0.25f, m.y - b.h * 0.08f},
                                   {b.w * 0.24f, b.h * 0.3f}, s * 0.35f),
                c);
  }
  fabric_blob(cr, SoftShape::ellipse(m, {b.w * 0.1f, b.h * 0.18f}), darker(c, 0.1f), Outline::prop,
              0);
}

void draw_necklace(cairo_t* cr, Rect b, bool over_head) {
  const std::array<Color, 5> beads{k_red, k_yellow, k_blue, k_green, k_pink};
  // A shallow loop round the neck, lying low in its picture so it stays under a chin; worn over
  // the head it arches the other way.
  const float flip = over_head ? -1.0f : 1.0f;
  // The lowest bead centre ends 12 units above the box's bottom, which leaves 2 units under the
  // big bead of radius 10. Over the head the big bead's centre is 10 below the top, so it just
  // touches the edge.
  const Vec2 c{b.x + b.w / 2, over_head ? b.y + b.h - 10 : b.y + b.h * 0.3f};
  // A negative `ry` turns the lower half of the circle into an upper one, for the string and the
  // beads alike. Neither radius may come out as zero, because cairo rejects a scale of zero: the
  // box has to be wider than 18 and, over the head, taller than 20.
  const float rx = b.w / 2 - 9, ry = (over_head ? b.h - 20 : b.h * 0.7f - 12) * flip;
  cairo_set_source_rgba(cr, 0.45, 0.32, 0.26, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0.08 * k_pi, 0.92 * k_pi);
  // The path keeps its stretched shape, but the stroke must come after the restore, or the pen
  // would be stretched by `rx` and `ry` as well.
  cairo_restore(cr);
  cairo_stroke(cr);
  const int n = 9;
  for (int i = 0; i < n; ++i) {
    // Spreads the beads evenly from 18 to 162 degrees: i = 0 gives 0.1 pi, i = 4 gives 0.5 pi, the
    // middle of the loop, and i = 8 gives 0.9 pi.
    const float a = k_pi * (0.1f + 0.8f * static_cast<float>(i) / (n - 1));
    const Vec2 p{c.x + rx * std::cos(a), c.y + ry * std::sin(a)};
    // Only bead 4 of 0 to 8 is the big one; it takes the last of the five colours, and bead 5
    // starts again with the first.
    const float r = i == n / 2 ? 10.0f : 7.5f;
    draw_shape(
        cr,
        [&](cairo_t* k) {
          path_ellipse(k, p, {r, r});
        },
        beads[static_cast<size_t>(i) % 5], Outline::detail);
    draw_highlight(cr, {p.x - r * 0.35f, p.y - r * 0.35f}, {r * 0.4f, r * 0.3f});
  }
}

void draw_scarf_knot(cairo_t* cr, Rect b, Color c) {
  const Vec2 m{b.x + b.w / 2, b.y + b.h * 0.35f};
  fabric_blob(
      cr,
      SoftShape::blob(
          {{m.x - 4, m.y}, {m.x - b.w * 0.3f, b.y + b.h - 3}, {m.x - b.w * 0.08f, b.y + b.h - 6}},
          8),
      darker(c, 0.05f));
  fabric_blob(
      cr,
      SoftShape::blob(
          {{m.x + 4, m.y}, {m.x + b.w * 0.22f, b.y + b.h - 8}, {m.x + b.w * 0.36f, b.y + b.h - 14}},
          8),
      darker(c, 0.1f));
  // The band is painted after both tails so that it covers their upper ends.
  fabric_blob(cr, SoftShape::capsule({b.x + 12, b.y + 12}, {b.x + b.w - 12, b.y + 12}, 9), c,
              Outline::prop, 0);
  // Keeps the knot on the band in a low box: at a height of 30 the 35% mark would be 10.5, above
  // the band's line at 12, so 12 is used.
  fabric_blob(cr, SoftShape::ellipse({m.x, std::max(m.y, b.y + 12)}, {14, 11}), c, Outline::prop,
              0);
}

void stripes(cairo_t* cr, const SoftShape& clip, Rect box, Color c, float step) {
  cairo_save(cr);
  cairo_new_path(cr);
  path_soft(cr, clip, 1.5f);
  cairo_clip(cr);
  set_source(cr, c);
  // Each stripe moves right by the box's height on its way up, a slant of 45 degrees. Starting one
  // box height to the left lets stripes reach the upper left corner. Stripe and gap are both
  // `step` wide, and `step` must be above zero or the loop would not end.
  for (float x = box.x - box.h; x < box.x + box.w; x += step * 2) {
    cairo_move_to(cr, x, box.y + box.h);
    cairo_line_to(cr, x + box.h, box.y);
    cairo_line_to(cr, x + box.h + step, box.y);
    cairo_line_to(cr, x + step, box.y + box.h);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

void draw_neck_scarf(cairo_t* cr, Rect b, Color c, bool striped) {
  // The hanging end comes first, with its stripes, so that the band covers its top and the knot
  // then hides the join. Each set of stripes has to follow its own fabric, or the fabric would
  // paint over it.
  const SoftShape end = SoftShape::blob({{b.x + b.w * 0.55f, b.y + b.h * 0.45f},
                                         {b.x + b.w * 0.78f, b.y + b.h * 0.5f},
                                         {b.x + b.w * 0.74f, b.y + b.h - 2},
                                         {b.x + b.w * 0.56f, b.y + b.h - 4}},
                                        7);
  fabric_blob(cr, end, darker(c, 0.06f));
  if (striped) stripes(cr, end, end.bounds(), k_cream, 5);
  const SoftShape band = SoftShape::capsule({b.x + 12, b.y + b.h * 0.42f},
                                            {b.x + b.w - 12, b.y + b.h * 0.42f}, b.h * 0.21f);
  fabric_blob(cr, band, c);
  if (striped) stripes(cr, band, band.bounds(), k_cream, 5);
  fabric_blob(cr, SoftShape::ellipse({b.x + b.w * 0.62f, b.y + b.h * 0.44f}, {10, 10}),
              darker(c, 0.1f), Outline::prop, 0);
}

void draw_party_hat(cairo_t* cr, Rect b, Color c) {
  // Only the cone's width follows the box. The dots, the pompom and the margins have fixed sizes
  // in units, so a very small box would crowd them.
  const float base_y = b.y + b.h - 5, cx = b.x + b.w / 2, half = b.w * 0.3f;
  const auto cone = [&](cairo_t* k) {
    const std::array<Vec2, 3> pts{{{cx, b.y + 12}, {cx + half, base_y}, {cx - half, base_y}}};
    path_rounded_polygon(k, pts, 6);
  };
  draw_shape(cr, cone, c, Outline::prop, [&](cairo_t* k, Rect) {
    // Yellow dots on the cone.
    set_source(k, k_yellow);
    // The offsets count from the middle of the cone's base; the highest dot sits 32 units above
    // it.
    for (const Vec2 d : {Vec2{cx - 6, base_y - 12}, Vec2{cx + 10, base_y - 20},
                         Vec2{cx - 1, base_y - 32}, Vec2{cx - 14, base_y - 4}}) {
      cairo_new_sub_path(k);
      cairo_arc(k, d.x, d.y, 3.5, 0, 2 * k_pi);
    }
    cairo_fill(k);
  });
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_capsule(k, {cx - half - 2, base_y}, {cx + half + 2, base_y}, 4);
      },
      k_cream, Outline::detail);
  // The pompom's centre is 3 units above the cone's corner and its radius is 8, so it covers the
  // tip and ends 1 unit below the box's top.
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_ellipse(k, {cx, b.y + 9}, {8, 8});
      },
      k_yellow, Outline::detail);
  draw_highlight(cr, {cx - 3, b.y + 6}, {3, 2});
}

void draw_crown(cairo_t* cr, Rect b) {
  const float x0 = b.x + b.w * 0.14f, x1 = b.x + b.w * 0.86f, y1 = b.y + b.h - 5;
  const float y0 = b.y + 14, mid = b.y + b.h * 0.5f, w = x1 - x0;
  // The outline runs from the lower left over three tips to the lower right. The loop below relies
  // on this order: entries 1, 3 and 5 are the tips, 2 and 4 the valleys. The valleys lie lower
  // than the side tips only in a box taller than 36.
  const std::array<Vec2, 7> pts{{{x0, y1},
                                 {x0, y0 + 4},
                                 {x0 + w * 0.27f, mid},
                                 {x0 + w * 0.5f, y0},
                                 {x0 + w * 0.73f, mid},
                                 {x1, y0 + 4},
                                 {x1, y1}}};
  draw_shape(
      cr, [&](cairo_t* k) { path_rounded_polygon(k, pts, 5); }, k_gold, Outline::prop);
  // A ball reaches 9.5 units above its tip, which is why `y0` starts 14 below the top.
  for (const Vec2 tip : {pts[1], pts[3], pts[5]}) {
    draw_shape(
        cr,
        [&](cairo_t* k) {
          path_ellipse(k, {tip.x, tip.y - 4}, {5.5f, 5.5f});
        },
        lighter(k_gold), Outline::detail);
  }
  const std::array<Color, 3> gems{k_blue, k_red, k_green};
  for (int i = 0; i < 3; ++i) {
    // Puts the gems at 0.22, 0.50 and 0.78 of the crown's width, evenly about its middle.
    const Vec2 g{x0 + w * (0.22f + 0.28f * static_cast<float>(i)), y1 - 10};
    draw_shape(
        cr,
        [&](cairo_t* k) {
          path_ellipse(k, g, {5, 5});
        },
        gems[static_cast<size_t>(i)], Outline::detail);
  }
  draw_highlight(cr, {x0 + w * 0.3f, y1 - 20}, {8, 3});
}

void draw_cap(cairo_t* cr, Rect b, Color c) {
  // The dome sits left of the middle to leave room for the peak on the right.
  const float cx = b.x + b.w * 0.45f, base = b.y + b.h - 14;
  // The peak is painted before the dome, which then hides the end where the two meet.
  draw_shape(
      cr,
      [&](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, cx + 6, base);
        cairo_curve_to(k, cx + b.w * 0.45f, base + 2, b.x + b.w - 2, base + 6, b.x + b.w - 4,
                       base + 10);
        cairo_curve_to(k, b.x + b.w - 12, base + 14, cx + 10, base + 10, cx, base + 8);
        cairo_close_path(k);
      },
      darker(c, 0.15f), Outline::prop);
  const auto dome = [&](cairo_t* k) {
    cairo_new_sub_path(k);
    // With y pointing down, the angles from pi to 2 pi trace the upper half, and closing the path
    // gives the flat base. The radius depends on the width alone: a box 100 wide must be at least
    // 52 high for dome, button and lower margin.
    cairo_arc(k, cx, base, b.w * 0.34f, k_pi, 2 * k_pi);
    cairo_close_path(k);
  };
  draw_shape(cr, dome, c, Outline::prop,
             [&](cairo_t* k, Rect area) { draw_fabric_weave(k, area, c, 4); });
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_ellipse(k, {cx, base - b.w * 0.34f}, {5, 4});
      },
      k_cream, Outline::detail);
  draw_highlight(cr, {cx - b.w * 0.14f, base - b.w * 0.2f}, {7, 4});
}

void draw_straw_hat(cairo_t* cr, Rect b) {
  // The brim's half height is 0.2 of the box, so the 16 units kept below its centre are enough up
  // to a height of 80.
  const float cx = b.x + b.w / 2, brim_y = b.y + b.h - 16;
  const auto straw = [&](cairo_t* k, Rect area) { draw_fabric_weave(k, area, k_straw, 3); };
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_ellipse(k, {cx, brim_y}, {b.w / 2 - 3, b.h * 0.2f});
      },
      k_straw, Outline::prop, straw);
  // The hat's upper part goes over the brim and ends 4 units below the brim's centre line, so no
  // gap shows between them.
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_rounded_rect(k, {cx - b.w * 0.24f, b.y + 8, b.w * 0.48f, brim_y - b.y - 4}, 14);
      },
      k_straw, Outline::prop, straw);
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_rounded_rect(k, {cx - b.w * 0.24f, brim_y - 16, b.w * 0.48f, 10}, 3);
      },
      k_red, Outline::detail);
  // A little flower on the band.
  for (int i = 0; i < 5; ++i) {
    // The petals circle a point 11 units above the brim's centre line, the middle of the red band,
    // which runs from 16 to 6 above it.
    const float a = 2 * k_pi * static_cast<float>(i) / 5;
    draw_shape(
        cr,
        [&](cairo_t* k) {
          path_ellipse(k, {cx + b.w * 0.17f + 5 * std::cos(a), brim_y - 11 + 5 * std::sin(a)},
                       {3.6f, 3.6f});
        },
        k_cream, Outline::none);
  }
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_ellipse(k, {cx + b.w * 0.17f, brim_y - 11}, {2.8f, 2.8f});
      },
      k_yellow, Outline::none);
}

// Petals lie 0.55 r from the centre with a radius of 0.45 r, so together they reach just `r`. The
// first one points straight up because of the quarter turn taken off the angle.
void draw_flower_at(cairo_t* cr, Vec2 c, float r, Color petal, Outline w) {
  for (int i = 0; i < 5; ++i) {
    const float a = 2 * k_pi * static_cast<float>(i) / 5 - k_pi / 2;
    draw_shape(
        cr,
        [&](cairo_t* k) {
          path_ellipse(k, {c.x + r * 0.55f * std::cos(a), c.y + r * 0.55f * std::sin(a)},
                       {r * 0.45f, r * 0.45f});
        },
        petal, w);
  }
  // Keeps the middle visible on yellow petals. The comparison is exact, so only k_yellow itself
  // switches it to orange.
  const Color middle = petal == k_yellow ? k_orange : k_yellow;
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_ellipse(k, c, {r * 0.32f, r * 0.32f});
      },
      middle, w);
  draw_highlight(cr, {c.x - r * 0.1f, c.y - r * 0.12f}, {r * 0.12f, r * 0.08f});
}

void draw_flower(cairo_t* cr, Rect b, Color c) {
  const float r = std::min(b.w, b.h) / 2 - 1;
  const Vec2 m{b.x + b.w / 2, b.y + b.h / 2};
  // The leaves come first so that the petals cover their inner ends. They reach about 1.5 r from
  // the middle, so they show in full only in a box clearly wider than it is high.
  for (int side : {-1, 1}) {
    fabric_blob(cr,
                SoftShape::ellipse({m.x + side * r * 1.05f, m.y + r * 0.35f}, {r * 0.45f, r * 0.2f},
                                   side * 0.4f),
                k_green, Outline::detail, 0);
  }
  draw_flower_at(cr, m, r, c, Outline::prop);
}

void draw_flower_wreath(cairo_t* cr, Rect b) {
  const Vec2 c{b.x + b.w / 2, b.y + b.h * 0.15f};
  // The 12 units at each side hold a flower of radius 11.5. The box must be wider than 24, or the
  // scale below would be zero or mirrored.
  const float rx = b.w / 2 - 12, ry = b.h * 0.6f;
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0.05 * k_pi, 0.95 * k_pi);
  // Restored before the stroke so that the stem keeps an even width of 5 along the stretched arc.
  cairo_restore(cr);
  set_source(cr, darker(k_green, 0.1f));
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  const std::array<Color, 5> petals{k_pink, k_yellow, k_blue, k_red, k_purple};
  for (int i = 0; i < 5; ++i) {
    // Places the flowers at 18, 54, 90, 126 and 162 degrees; the stem runs from 9 to 171 and so
    // shows a little past the outer two.
    const float a = k_pi * (0.1f + 0.8f * static_cast<float>(i) / 4);
    draw_flower_at(cr, {c.x + rx * std::cos(a), c.y + ry * std::sin(a)}, 11.5f,
                   petals[static_cast<size_t>(i)], Outline::detail);
  }
}

void draw_patch(cairo_t* cr, Rect b, Color c) {
  fabric_blob(cr, SoftShape::ellipse({b.x + b.w / 2, b.y + b.h / 2}, {b.w / 2 - 3, b.h / 2 - 3}), c,
              Outline::prop, 5);
}

void draw_heart_patch(cairo_t* cr, Rect b, Color c) {
  const float cx = b.x + b.w / 2, top = b.y + b.h * 0.22f;
  // Six corners, clockwise from the notch. The notch lies at 22% of the height and the lobes
  // beside it only 3 units below the top; that difference makes the dip.
  const SoftShape heart = SoftShape::blob({{cx, top},
                                           {cx + b.w * 0.24f, b.y + 3},
                                           {b.x + b.w - 3, b.y + b.h * 0.3f},
                                           {cx, b.y + b.h - 3},
                                           {b.x + 3, b.y + b.h * 0.3f},
                                           {cx - b.w * 0.24f, b.y + 3}},
                                          18);
  fabric_blob(cr, heart, c, Outline::prop, 6);
}

void draw_comb(cairo_t* cr, Rect b, Color c) {
  const float base = b.y + b.h - 6;
  for (int i = 0; i < 3; ++i) {
    const float x = b.x + b.w * (0.25f + 0.25f * static_cast<float>(i));
    // The middle lobe is the tallest: in a box 60 high its radius is 25.2 and its top about 6
    // units below the box's top.
    const float r = i == 1 ? b.h * 0.42f : b.h * 0.34f;
    fabric_blob(cr, SoftShape::ellipse({x, base - r * 0.9f}, {r * 0.75f, r}), c, Outline::prop, 0);
  }
  // Painted last, this strip hides the lobes' lower ends and joins them.
  fabric_blob(cr,
              SoftShape::capsule({b.x + b.w * 0.22f, base - 4}, {b.x + b.w * 0.78f, base - 4}, 6),
              darker(c, 0.05f), Outline::prop, 0);
}

void draw_eyes(cairo_t* cr, Rect b) {
  // The radius is held by the height as well as the width: a box of 100 by 40 gives min(17, 16) =
  // 16, and the eyes then sit 31 units either side of the middle, 3 from the edges.
  const float r = std::min(b.h / 2 - 3, b.w * 0.16f);
  for (int side : {-1, 1})
    draw_button_eye(cr, {b.x + b.w / 2 + side * (b.w / 2 - r - 3), b.y + b.h / 2}, r);
}

void draw_beak(cairo_t* cr, Rect b, Color c) {
  const float cx = b.x + b.w / 2;
  const std::array<Vec2, 3> upper{
      {{b.x + 3, b.y + b.h * 0.35f}, {b.x + b.w - 3, b.y + b.h * 0.35f}, {cx, b.y + b.h - 3}}};
  draw_shape(
      cr, [&](cairo_t* k) { path_rounded_polygon(k, upper, 6); }, c, Outline::prop);
  draw_highlight(cr, {cx - b.w * 0.15f, b.y + b.h * 0.45f}, {b.w * 0.12f, b.h * 0.08f});
}

void draw_hooked_beak(cairo_t* cr, Rect b, Color c) {
  // Facing left: a big curved upper beak over a small lower one.
  const float x1 = b.x + b.w - 3, y0 = b.y + 3;
  // The lower beak goes first. The upper one ends at 0.65 of the height on the right while the
  // lower starts at 0.62, so they overlap there without a gap.
  draw_shape(
      cr,
      [&](cairo_t* k) {
        cairo_move_to(k, x1, b.y + b.h * 0.62f);
        cairo_curve_to(k, b.x + b.w * 0.5f, b.y + b.h * 0.8f, b.x + b.w * 0.35f, b.y + b.h * 0.6f,
                       b.x + b.w * 0.3f, b.y + b.h * 0.7f);
        cairo_line_to(k, x1, b.y + b.h - 3);
        cairo_close_path(k);
      },
      darker(c, 0.15f), Outline::prop);
  draw_shape(
      cr,
      [&](cairo_t* k) {
        cairo_move_to(k, x1, y0 + 2);
        cairo_curve_to(k, b.x + b.w * 0.35f, y0, b.x + 2, b.y + b.h * 0.3f, b.x + 4,
                       b.y + b.h * 0.78f);
        cairo_curve_to(k, b.x + b.w * 0.25f, b.y + b.h * 0.55f, b.x + b.w * 0.6f, b.y + b.h * 0.6f,
                       x1, b.y + b.h * 0.65f);
        cairo_close_path(k);
      },
      c, Outline::prop);
  draw_highlight(cr, {b.x + b.w * 0.55f, b.y + b.h * 0.25f}, {b.w * 0.15f, b.h * 0.08f});
}

void draw_one_foot(cairo_t* cr, Vec2 c, float half_w, float half_h, Color col) {
  // Three round toes joined by a web.
  const SoftShape web = SoftShape::blob({{c.x - half_w * 0.25f, c.y - half_h},
                                         {c.x + half_w * 0.25f, c.y - half_h},
                                         {c.x + half_w, c.y + half_h * 0.55f},
                                         {c.x, c.y + half_h},
                                         {c.x - half_w, c.y + half_h * 0.55f}},
                                        half_h * 0.8f);
  fabric_blob(cr, web, col, Outline::prop, 0);
  // Two short seams, mirrored about the middle, divide the single web into its three toes.
  draw_stitch_line(
      cr, {{c.x - half_w * 0.35f, c.y + half_h * 0.4f}, {c.x - half_w * 0.1f, c.y - half_h * 0.3f}},
      col);
  draw_stitch_line(
      cr, {{c.x + half_w * 0.35f, c.y + half_h * 0.4f}, {c.x + half_w * 0.1f, c.y - half_h * 0.3f}},
      col);
}

void draw_horns(cairo_t* cr, Rect b, Color c) {
  for (int side : {-1, 1}) {
    // `side` sets both the place and the outward lean of 4 units, so the horns mirror each other.
    const float x = b.x + b.w / 2 + side * b.w * 0.22f;
    // Short: they stand on the head's top and must leave the eyes below them free.
    fabric_blob(cr, SoftShape::capsule({x, b.y + b.h * 0.62f}, {x + side * 4, b.y + 18}, 6),
                k_light_brown, Outline::prop, 0);
    // Covers the horn's upper end, which lies 5 units below this knob's centre. Only the knob
    // takes the colour passed in.
    fabric_blob(cr, SoftShape::ellipse({x + side * 4, b.y + 13}, {10, 10}), c, Outline::prop, 0);
  }
}

void draw_spots(cairo_t* cr, Rect b, Color c) {
  // Centre and size as shares of the box. In a box of 100 by 100 the first spot spans 47 to 85
  // across and 11 to 49 down; in other boxes the spots stretch with it.
  const std::array<std::pair<Vec2, float>, 4> spots{{{{0.66f, 0.3f}, 0.19f},
                                                     {{0.38f, 0.6f}, 0.17f},
                                                     {{0.74f, 0.74f}, 0.14f},
                                                     {{0.28f, 0.26f}, 0.12f}}};
  for (const auto& [at, r] : spots)
    fabric_blob(cr,
                SoftShape::blob({{b.x + b.w * (at.x - r), b.y + b.h * (at.y - r * 0.6f)},
                                 {b.x + b.w * (at.x + r * 0.8f), b.y + b.h * (at.y - r)},
                                 {b.x + b.w * (at.x + r), b.y + b.h * (at.y + r * 0.7f)},
                                 {b.x + b.w * (at.x - r * 0.6f), b.y + b.h * (at.y + r)}},
                                b.w * r * 0.8f),
                c, Outline::detail, 0);
}

void draw_mane(cairo_t* cr, Rect b, Color c) {
  const int tufts = 5;
  // Runs from the bottom up so that each tuft overlaps the one below it. In a box 136 high the
  // centres fall at 18, 43, 68, 93 and 118; tufts 1 and 3 are the darker ones.
  for (int i = tufts - 1; i >= 0; --i) {
    const float y = b.y + 18 + (b.h - 36) * static_cast<float>(i) / (tufts - 1);
    fabric_blob(cr, SoftShape::ellipse({b.x + b.w * 0.5f, y}, {b.w * 0.36f, 13}, -0.3f),
                i % 2 ? darker(c, 0.1f) : c, Outline::prop, 0);
  }
}

void draw_tail(cairo_t* cr, Rect b, Color tuft) {
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_capsule(k, {b.x + 8, b.y + b.h * 0.3f}, {b.x + b.w * 0.62f, b.y + b.h * 0.62f}, 6);
      },
      k_light_brown, Outline::prop);
  // Painted after the stem, whose end lies inside this ellipse and so stays hidden.
  fabric_blob(
      cr,
      SoftShape::ellipse({b.x + b.w * 0.74f, b.y + b.h * 0.66f}, {b.w * 0.2f, b.h * 0.26f}, 0.5f),
      tuft, Outline::prop, 0);
}

// Works in coordinates with the origin at the box's centre: the leaves are at negative y, the tip
// at positive y, and the rotation turns the whole carrot.
void draw_carrot(cairo_t* cr, Rect b, float angle) {
  cairo_save(cr);
  cairo_translate(cr, b.x + b.w / 2, b.y + b.h / 2);
  cairo_rotate(cr, angle);
  // The length comes from the longer side, whichever that is: a box of 60 by 120 gives a carrot
  // 108 long and 21.6 thick.
  const float len = std::max(b.w, b.h) - 12, thick = std::min(b.w, b.h) * 0.36f;
  // The three leaves fan out by half a radian each. The body is painted after them and covers
  // their lower ends.
  for (int i = -1; i <= 1; ++i)
    fabric_blob(cr,
                SoftShape::ellipse({i * thick * 0.3f, -len / 2 + 8}, {thick * 0.18f, thick * 0.5f},
                                   i * 0.5f),
                k_green, Outline::detail, 0);
  const std::array<Vec2, 4> body{
      {{-thick / 2, -len / 2 + 14}, {thick / 2, -len / 2 + 14}, {3, len / 2}, {-3, len / 2}}};
  draw_shape(
      cr, [&](cairo_t* k) { path_rounded_polygon(k, body, thick * 0.45f); }, k_orange,
      Outline::prop);
  cairo_set_source_rgba(cr, 0.6, 0.3, 0.1, 0.5);
  cairo_set_line_width(cr, 1.8);
  for (float t : {0.35f, 0.55f, 0.75f}) {
    const float y = -len / 2 + 14 + (len - 14) * t;
    // The marks shrink towards the tip faster than the body does, so they stay on it: at a
    // thickness of 21.6 the first is based on 5.6 units and the last on 2.2.
    const float half = thick / 2 * (1 - t) * 0.8f;
    cairo_move_to(cr, -half, y);
    cairo_line_to(cr, -half * 0.2f, y + 2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void draw_wing(cairo_t* cr, Rect b, Color main, Color tip) {
  // A folded wing lying along the body: long flight feathers in the second colour below, the
  // covert feathers in the first over them, a row of scallops between.
  for (int i = 0; i < 3; ++i) {
    // All three feathers start at one point and fan out to 0.50, 0.62 and 0.74 of the width, each
    // ending 6 units higher than the one before.
    const float x = b.x + b.w * (0.5f + 0.12f * static_cast<float>(i));
    fabric_blob(cr,
                SoftShape::capsule({b.x + b.w * 0.5f, b.y + b.h * 0.45f},
                                   {x, b.y + b.h - 10 - 6 * static_cast<float>(i)}, b.w * 0.12f),
                i == 1 ? darker(tip, 0.08f) : tip, Outline::prop, 0);
  }
  const SoftShape wing =
      SoftShape::ellipse({b.x + b.w * 0.48f, b.y + b.h * 0.4f}, {b.w * 0.3f, b.h * 0.36f}, -0.25f);
  fabric_blob(cr, wing, main, Outline::prop, 5);
  for (int row = 0; row < 2; ++row) {
    const float y = b.y + b.h * (0.45f + 0.14f * static_cast<float>(row));
    // Three scallops in the upper row and two in the lower, which is shifted by 0.07 of the width
    // to sit about between those above.
    for (int i = 0; i < 3 - row; ++i) {
      const float x = b.x + b.w * (0.34f + 0.12f * static_cast<float>(i) + 0.07f * row);
      cairo_new_path(cr);
      // The angles from 0.1 to 0.9 pi are the lower part of a circle here, as y points down, so
      // each scallop hangs like a cup.
      cairo_arc(cr, x, y, b.w * 0.07f, 0.1 * k_pi, 0.9 * k_pi);
      const Color line = darker(main, 0.3f);
      cairo_set_source_rgba(cr, line.r, line.g, line.b, 0.7);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
  }
}

void draw_tail_feathers(cairo_t* cr, Rect b, Color a, Color c) {
  // Drawing order, not left to right: the middle feather comes last, lies on top, reaches 10 units
  // further down and takes colour `a`, while the outer two take `c`.
  const std::array<float, 3> xs{0.3f, 0.7f, 0.5f};
  for (int i = 0; i < 3; ++i) {
    const float x = b.x + b.w * xs[static_cast<size_t>(i)];
    fabric_blob(cr,
                SoftShape::capsule({b.x + b.w / 2, b.y + 14},
                                   {x, b.y + b.h - 16 - (i == 2 ? 0 : 10)}, b.w * 0.15f),
                i == 2 ? a : c, Outline::prop, 4);
  }
}

void draw_fish(cairo_t* cr, Rect b, Color c, float angle) {
  cairo_save(cr);
  cairo_translate(cr, b.x + b.w / 2, b.y + b.h / 2);
  cairo_rotate(cr, angle);
  // A turned fish is made shorter, 0.78 of the longer side instead of 0.92, to leave room for its
  // corners in the box.
  const float len = std::max(b.w, b.h) * (angle != 0 ? 0.78f : 0.92f), h = len * 0.42f;
  // The tail starts at 0.22 of the length and the body, painted after it, ends at 0.26, so the
  // join is hidden. The fish faces left before it is turned.
  fabric_blob(cr,
              SoftShape::blob({{len * 0.22f, 0}, {len / 2, -h * 0.55f}, {len / 2, h * 0.55f}}, 5),
              darker(c, 0.1f), Outline::prop, 0);
  fabric_blob(cr, SoftShape::ellipse({-len * 0.1f, 0}, {len * 0.36f, h * 0.5f}), c, Outline::prop,
              4);
  draw_button_eye(cr, {-len * 0.28f, -h * 0.08f}, 3.8f);
  cairo_restore(cr);
}

void draw_snout(cairo_t* cr, Rect b, Color c) {
  const Vec2 m{b.x + b.w / 2, b.y + b.h / 2};
  fabric_blob(cr, SoftShape::ellipse(m, {b.w / 2 - 4, b.h / 2 - 5}), c, Outline::prop, 5);
  for (int side : {-1, 1})
    draw_shape(
        cr,
        [&](cairo_t* k) {
          path_ellipse(k, {m.x + side * b.w * 0.15f, m.y}, {5, 8});
        },
        darker(c, 0.45f), Outline::none);
}

// The largest circle that fits the box less a margin of 2, so it stays round in a long picture.
void draw_badge(cairo_t* cr, Rect b) {
  fabric_blob(cr,
              SoftShape::ellipse({b.x + b.w / 2, b.y + b.h / 2},
                                 {std::min(b.w, b.h) / 2 - 2, std::min(b.w, b.h) / 2 - 2}),
              k_yellow);
}

}  // namespace

// The order of the table decides, not the place in the text: "party hat with a flower" is a party
// hat. A new phrase that contains an existing word has to stand above it.
std::optional<AccessoryKind> accessory_kind(std::string_view look) {
  using K = AccessoryKind;
  // Longer phrases first: "bow tie" before "bow", "tail feathers" before "tail".
  static constexpr std::array<std::pair<std::string_view, K>, 29> words{{
      {"bow tie", K::bow_tie},
      {"bow", K::bow},
      {"necklace", K::necklace},
      {"winter scarf", K::winter_scarf},
      {"scarf knot", K::scarf_knot},
      {"scarf", K::neck_scarf},
      {"party hat", K::party_hat},
      {"crown", K::crown},
      {"straw hat", K::straw_hat},
      {"cap", K::cap},
      {"wreath", K::flower_wreath},
      {"flower", K::flower},
      {"heart", K::heart_patch},
      {"patch", K::patch},
      {"belly", K::patch},
      {"comb", K::comb},
      {"eyes", K::eyes},
      {"curved", K::hooked_beak},
      {"beak", K::beak},
      {"feet", K::feet},
      {"foot", K::foot},
      {"horns", K::horns},
      {"spots", K::spots},
      {"mane", K::mane},
      {"tail feathers", K::tail_feathers},
      {"tail", K::tail},
      {"carrot", K::carrot},
      {"wing", K::wing},
      {"fish", K::fish},
  }};
  // Tested ahead of the table, so a description with "snout" in it is a snout whatever else it
  // mentions.
  if (has(look, "snout")) return K::snout;
  for (const auto& [word, kind] : words)
    if (has(look, word)) return kind;
  return std::nullopt;
}

// The canvas always has the full width and height asked for; `worn` and the text only change the
// box inside it.
Canvas draw_accessory(std::string_view look, int width, int height, Worn worn) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const bool high = worn == Worn::high;
  // Worn high it keeps to the top of its picture, a little narrower so it is not squashed flat.
  const float h = static_cast<float>(height) * (high ? k_worn_high_share : 1.0f);
  const float w = static_cast<float>(width) * (high ? 0.82f : 1.0f);
  // Centres the box across the picture with a margin of 3 for outlines. A picture of 100 by 80
  // gives 94 by 74 at (3, 3); worn high, the width becomes 82 and the box starts at x = 12 and is
  // 76 wide.
  Rect b{(static_cast<float>(width) - w) / 2 + 3, 3, w - 6, h - 6};
  // Pinned low, it keeps to the bottom of a picture taller than itself: its spot is shared with
  // accessories worn round the neck, and the face lies just above it.
  if (has(look, "pinned low")) {
    // Limits the height to two thirds of the width. In a picture of 90 by 120 `own` is 60, so the
    // box runs from y = 63 to 117 and keeps its margin of 3 at the bottom. This also replaces the
    // top placement of Worn::high.
    const float own = std::min(h, w * 2 / 3);
    b = {b.x, static_cast<float>(height) - own + 3, b.w, own - 6};
  }
  const std::optional<AccessoryKind> kind = accessory_kind(look);
  // An unknown description still gives a picture of the right size, so the caller needs no error
  // path.
  if (!kind) {
    log(LogLevel::warning, "assetgen: no accessory drawing for \"", look, "\"; a badge instead");
    draw_badge(cr, b);
    return canvas;
  }
  // Only the carrot and the fish use this.
  const bool held = has(look, "held");
  // There is no default branch: a kind added to the enum without a case here would come back as an
  // empty picture.
  switch (*kind) {
    using K = AccessoryKind;
    case K::bow_tie:
      draw_bow_tie(cr, b, colour_named(look, k_red), has(look, "dots"));
      break;
    case K::bow:
      draw_bow(cr, b, colour_named(look, k_pink));
      break;
    case K::necklace:
      // The one kind that changes its shape when worn high, arching upwards instead of hanging.
      draw_necklace(cr, b, high);
      break;
    case K::scarf_knot:
      draw_scarf_knot(cr, b, colour_named(look, k_yellow));
      break;
    case K::neck_scarf:
      draw_neck_scarf(cr, b, colour_named(look, k_red), false);
      break;
    case K::winter_scarf:
      draw_neck_scarf(cr, b, colour_named(look, k_red), true);
      break;
    case K::party_hat:
      draw_party_hat(cr, b, colour_named(look, k_red));
      break;
    case K::crown:
      draw_crown(cr, b);
      break;
    case K::cap:
      draw_cap(cr, b, colour_named(look, k_blue));
      break;
    case K::straw_hat:
      draw_straw_hat(cr, b);
      break;
    case K::flower:
      draw_flower(cr, b, colour_named(look, k_yellow));
      break;
    case K::flower_wreath:
      draw_flower_wreath(cr, b);
      break;
    case K::patch:
      draw_patch(cr, b, colour_named(look, k_cream));
      break;
    case K::heart_patch:
      draw_heart_patch(cr, b, colour_named(look, k_pink));
      break;
    case K::comb:
      draw_comb(cr, b, colour_named(look, k_red));
      break;
    case K::eyes:
      draw_eyes(cr, b);
      break;
    case K::beak:
      draw_beak(cr, b, colour_named(look, k_orange));
      break;
    case K::hooked_beak:
      draw_hooked_beak(cr, b, colour_named(look, k_yellow));
      break;
    case K::feet:
      // Each foot is 0.22 of the width to either side of its centre at 0.27, so the pair reaches
      // 0.49 from the middle and leaves a gap of 0.1 between the feet.
      for (int side : {-1, 1})
        draw_one_foot(cr, {b.x + b.w / 2 + side * b.w * 0.27f, b.y + b.h / 2}, b.w * 0.22f,
                      b.h / 2 - 2, colour_named(look, k_orange));
      break;
    case K::foot:
      draw_one_foot(cr, {b.x + b.w / 2, b.y + b.h / 2}, b.w / 2 - 2, b.h / 2 - 2,
                    colour_named(look, k_orange));
      break;
    case K::horns:
      // A fixed colour: colours named in the description have no effect on horns, nor on the tail
      // below.
      draw_horns(cr, b, k_dark_brown);
      break;
    case K::spots:
      draw_spots(cr, b, colour_named(look, k_brown));
      break;
    case K::mane:
      draw_mane(cr, b, colour_named(look, k_dark_brown));
      break;
    case K::tail:
      draw_tail(cr, b, k_dark_brown);
      break;
    case K::carrot:
      // Held, the carrot turns by half a radian, about 29 degrees, so that its leaves lean to the
      // left.
      draw_carrot(cr, b, held ? -0.5f : 0.0f);
      break;
    case K::wing:
      // "blue and green" gives a blue wing with green flight feathers; with a single colour named,
      // the feathers fall back to green.
      draw_wing(cr, b, colour_named(look, k_blue), second_colour(look, k_green));
      break;
    case K::tail_feathers:
      draw_tail_feathers(cr, b, colour_named(look, k_blue), second_colour(look, k_yellow));
      break;
    case K::fish:
      // Held, the fish turns by 1.1 radians, about 63 degrees, which brings its head down and its
      // tail up.
      draw_fish(cr, b, colour_named(look, k_blue), held ? -1.1f : 0.0f);
      break;
    case K::snout:
      draw_snout(cr, b, k_pink);
      break;
  }
  return canvas;
}

}  // namespace wk::assetgen
