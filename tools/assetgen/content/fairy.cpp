/*
 * Draws the fairy as separate pictures with cairo, one small canvas for each part, and hands them
 * over as a named list for the atlas. Within a picture the shapes are painted back to front, so a
 * later one hides the edge of an earlier one. The names are the link to the rig in fairy_rig.cpp,
 * which hangs the pictures on bones by them and uses the wing and the arm twice. The rig's offsets
 * are fixed numbers, so moving a drawing within its canvas moves it on her body too.
 */
#include "content/fairy.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "content/rig.h"
#include "house_style.h"
#include "palette.h"
#include "shapes.h"
#include "textures.h"

namespace wk::assetgen {

namespace {

constexpr double k_pi = std::numbers::pi;

constexpr Color k_dress = Color::from_rgb8(0xC9, 0xA8, 0xE8);
constexpr Color k_hair = Color::from_rgb8(0xF8, 0xE6, 0x9A);
constexpr Color k_skin = Color::from_rgb8(0xFA, 0xD8, 0xC2);
constexpr Color k_cheek = Color::from_rgb8(0xF4, 0xA6, 0xB0);
constexpr Color k_wing = Color::from_rgb8(0xD6, 0xEC, 0xFA, 0.55f);
constexpr Color k_star = Color::from_rgb8(0xFF, 0xD9, 0x5A);
constexpr Color k_eye = Color::from_rgb8(0x5A, 0x3F, 0x5E);
constexpr Color k_shoe = Color::from_rgb8(0xB4, 0x8C, 0xD6);

// The wing rises from its root at the picture's bottom right: a big upper lobe and a small lower
// one, light as glass, with a few pale veins.
Canvas draw_wing() {
  Canvas canvas(56, 64);
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  // Both lobes start and end at the root (50, 56). The path is kept in a lambda because it is
  // needed twice, for the fill and for the outline.
  auto lobes = [](cairo_t* k) {
    cairo_move_to(k, 50, 56);
    cairo_curve_to(k, 20, 50, 2, 24, 8, 8);
    cairo_curve_to(k, 16, -2, 40, 8, 50, 56);
    cairo_close_path(k);
    cairo_new_sub_path(k);
    cairo_move_to(k, 50, 56);
    cairo_curve_to(k, 34, 54, 18, 58, 20, 62);
    cairo_curve_to(k, 30, 64, 44, 62, 50, 56);
    cairo_close_path(k);
  };
  lobes(cr);
  fill_lit(cr, k_wing);
  // Starts from an empty path whatever the fill leaves behind, so the lobes are not added a second
  // time.
  cairo_new_path(cr);
  lobes(cr);
  set_source(cr, Color{palette::outline.r, palette::outline.g, palette::outline.b, 0.45f});
  cairo_set_line_width(cr, static_cast<double>(Outline::detail));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  set_source(cr, Color{1, 1, 1, 0.7f});
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Each pair is the outer end of a vein. The second control point lies 6 right of it and 12
  // below, so the vein ending at (14, 14) bends in through (20, 26).
  for (const auto& [x, y] : std::array<std::array<double, 2>, 3>{{{14, 14}, {24, 12}, {12, 26}}}) {
    cairo_move_to(cr, 48, 54);
    cairo_curve_to(cr, 36, 40, x + 6, y + 12, x, y);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  draw_highlight(cr, {18, 16}, {7, 5});
  return canvas;
}

// The hair behind the face, with a round bun on top.
Canvas draw_hair() {
  Canvas canvas(62, 60);
  cairo_t* cr = canvas.cr();
  draw_shape(
      cr,
      [](cairo_t* k) {
        path_ellipse(k, {30, 12}, {11, 10});
      },
      k_hair, Outline::character);
  // Painted after the bun, which reaches down to y 22, so the head's top at y 14 covers the join.
  draw_shape(
      cr,
      [](cairo_t* k) {
        path_ellipse(k, {30, 36}, {26, 22});
      },
      k_hair, Outline::character);
  draw_highlight(cr, {24, 8}, {5, 3});
  return canvas;
}

// The round face turned a little to the right, pink cheeks and a fringe of hair.
Canvas draw_face() {
  Canvas canvas(46, 44);
  cairo_t* cr = canvas.cr();
  draw_shape(
      cr,
      [](cairo_t* k) {
        path_ellipse(k, {23, 23}, {19, 19});
      },
      k_skin, Outline::character);
  set_source(cr, Color{k_cheek.r, k_cheek.g, k_cheek.b, 0.6f});
  path_ellipse(cr, {14, 29}, {5, 3.5f});
  path_ellipse(cr, {35, 29}, {4.5f, 3.5f});
  cairo_fill(cr);
  // The mouth is centred on x 28 while the face is centred on 23; this shift, with the right cheek
  // set further out than the left, turns her to the right.
  cairo_move_to(cr, 24, 33);
  cairo_curve_to(cr, 26, 36, 30, 36, 32, 33);
  set_source(cr, k_eye);
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  auto fringe = [](cairo_t* k) {
    cairo_move_to(k, 4, 22);
    cairo_curve_to(k, 4, 6, 18, 2, 26, 3);
    cairo_curve_to(k, 38, 4, 44, 12, 42, 20);
    cairo_curve_to(k, 36, 14, 30, 12, 26, 16);
    cairo_curve_to(k, 20, 11, 12, 14, 4, 22);
    cairo_close_path(k);
  };
  // The fringe comes last so that it lies over the top edge of the face.
  draw_shape(cr, fringe, k_hair, Outline::detail);
  return canvas;
}

// Both states use the same canvas and the same eye centres, x 8 and 22. The rig swaps the two
// pictures in one slot at one offset, so a different size or centre would make the eyes jump when
// she blinks.
Canvas draw_eyes(bool open) {
  Canvas canvas(30, 14);
  cairo_t* cr = canvas.cr();
  for (float x : {8.0f, 22.0f}) {
    if (open) {
      set_source(cr, k_eye);
      path_ellipse(cr, {x, 8}, {3, 4});
      cairo_fill(cr);
      set_source(cr, Color{1, 1, 1, 0.9f});
      // A small white glint, up and to the left of the eye's middle.
      cairo_arc(cr, x - 1, 6.5, 1.1, 0, 2 * k_pi);
      cairo_fill(cr);
    } else {
      cairo_move_to(cr, x - 4, 7);
      cairo_curve_to(cr, x - 2, 10, x + 2, 10, x + 4, 7);
      set_source(cr, k_eye);
      cairo_set_line_width(cr, 2);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  }
  return canvas;
}

// A bell-shaped lilac dress with a scalloped hem and little stars on it.
Canvas draw_dress() {
  Canvas canvas(66, 62);
  cairo_t* cr = canvas.cr();
  auto dress = [](cairo_t* k) {
    cairo_move_to(k, 24, 4);
    cairo_line_to(k, 42, 4);
    cairo_curve_to(k, 46, 14, 48, 18, 46, 22);
    cairo_curve_to(k, 56, 34, 62, 46, 62, 52);
    // Five scallops run along the hem from right to left, each 11.6 wide: the first goes from 62
    // to 50.4, and the fifth ends at 62 - 58 = 4, where the left side begins. A new count needs a
    // new width so that the product stays 58.
    for (int i = 0; i < 5; ++i) {
      const double x0 = 62 - i * 11.6, x1 = x0 - 11.6;
      cairo_curve_to(k, x0 - 2, 60, x1 + 2, 60, x1, 52);
    }
    cairo_curve_to(k, 4, 46, 10, 34, 20, 22);
    cairo_curve_to(k, 18, 18, 20, 14, 24, 4);
    cairo_close_path(k);
  };
  draw_shape(cr, dress, k_dress, Outline::character, [](cairo_t* k, Rect) {
    for (const auto& [x, y] :
         std::array<std::array<float, 2>, 4>{{{22, 38}, {40, 44}, {32, 30}, {50, 36}}}) {
      const auto star = star_corners({x, y}, 3.5f, 1.6f, 5);
      path_rounded_polygon(k, star, 0.6f);
      set_source(k, Color{1, 1, 1, 0.75f});
      cairo_fill(k);
    }
  });
  // The sash covers the waist, which spans x 20 to 46 at y 22, and sticks out 2 on each side.
  draw_shape(
      cr,
      [](cairo_t* k) {
        path_rounded_rect(k, {18, 18, 30, 6}, 3);
      },
      darker(k_dress, 0.15f), Outline::detail);
  return canvas;
}

// Both legs are one picture, so they can't swing separately. The shoes sit 1.5 right of their
// legs, pointing the way she faces.
Canvas draw_legs() {
  Canvas canvas(26, 24);
  cairo_t* cr = canvas.cr();
  for (float x : {8.0f, 18.0f}) {
    draw_shape(
        cr,
        [&](cairo_t* k) {
          path_rounded_rect(k, {x - 3, 2, 6, 14}, 3);
        },
        k_skin, Outline::detail);
    draw_shape(
        cr,
        [&](cairo_t* k) {
          path_ellipse(k, {x + 1.5f, 18}, {5.5f, 4});
        },
        k_shoe, Outline::detail);
  }
  return canvas;
}

// A slim arm with a puffed sleeve, hanging from the shoulder.
Canvas draw_arm() {
  Canvas canvas(14, 30);
  cairo_t* cr = canvas.cr();
  draw_shape(
      cr,
      [](cairo_t* k) {
        path_rounded_rect(k, {4, 6, 6, 22}, 3);
      },
      k_skin, Outline::detail);
  // The sleeve is painted over the arm's rounded top end and hides it.
  draw_shape(
      cr,
      [](cairo_t* k) {
        path_ellipse(k, {7, 7}, {6, 6});
      },
      lighter(k_dress, 0.1f), Outline::detail);
  return canvas;
}

// The wand's stick, lying along its bone from the hand outwards.
Canvas draw_wand() {
  Canvas canvas(50, 10);
  draw_shape(
      canvas.cr(),
      [](cairo_t* k) {
        path_rounded_rect(k, {2, 2, 46, 6}, 3);
      },
      Color::from_rgb8(0xFF, 0xF2, 0xF6), Outline::detail);
  return canvas;
}

// The star for the wand's tip, with a soft glow behind it.
Canvas draw_star() {
  Canvas canvas(34, 34);
  cairo_t* cr = canvas.cr();
  // The glow's radius is half the canvas, so it has faded to nothing where it meets the edges and
  // no square shows round the star.
  cairo_pattern_t* glow = cairo_pattern_create_radial(17, 17, 2, 17, 17, 17);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.8);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.7, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  // The context keeps its own reference to the pattern until its source changes, so this one can
  // be released straight away.
  cairo_pattern_destroy(glow);
  const auto corners = star_corners({17, 18}, 12, 5.5f, 5);
  draw_shape(
      cr, [&](cairo_t* k) { path_rounded_polygon(k, corners, 2); }, k_star, Outline::detail);
  draw_highlight(cr, {14, 14}, {3, 2});
  return canvas;
}

// A burst of glints round her when she comes and goes.
Canvas draw_sparkle() {
  Canvas canvas(130, 130);
  cairo_t* cr = canvas.cr();
  // Ten glints, 36 degrees apart, in two rings: even ones are larger at radius 38, odd ones
  // smaller at radius 50 and turned on by 0.2 radians. For i = 1 the angle is about 0.83, which
  // puts the glint near (99, 102). The furthest reach is 50 + 8 = 58 from the middle, inside the
  // canvas's 65.
  for (int i = 0; i < 10; ++i) {
    const double a = i * 2 * k_pi / 10 + (i % 2) * 0.2;
    const double r = i % 2 ? 50 : 38;
    const float x = static_cast<float>(65 + r * std::cos(a)),
                y = static_cast<float>(65 + r * std::sin(a));
    const float size = i % 2 ? 8 : 11;
    const auto glint = star_corners({x, y}, size, size * 0.3f, 4);
    path_rounded_polygon(cr, glint, 0.8f);
    // Glints 0, 3, 6 and 9 are pale gold, the other six white.
    set_source(cr, i % 3 == 0 ? Color{1, 0.93f, 0.6f, 0.95f} : Color{1, 1, 1, 0.95f});
    cairo_fill(cr);
  }
  return canvas;
}

}  // namespace

// The rig asks for these exact names, so renaming a part here means renaming it there.
std::vector<AtlasPart> fairy_parts() {
  std::vector<AtlasPart> parts;
  parts.push_back({"wing", draw_wing()});
  parts.push_back({"hair", draw_hair()});
  parts.push_back({"face", draw_face()});
  parts.push_back({"eyes_open", draw_eyes(true)});
  parts.push_back({"eyes_closed", draw_eyes(false)});
  parts.push_back({"dress", draw_dress()});
  parts.push_back({"legs", draw_legs()});
  parts.push_back({"arm", draw_arm()});
  parts.push_back({"wand", draw_wand()});
  parts.push_back({"star", draw_star()});
  parts.push_back({"sparkle", draw_sparkle()});
  return parts;
}

}  // namespace wk::assetgen
