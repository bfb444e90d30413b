/*
 * Draws the parts of a bearded figure in a red cap and leather apron, each on a small canvas with
 * its own coordinates. master_parts calls the drawing functions and returns the pictures with
 * their names. The parts share nothing but the colours below, so one can be redrawn alone. Inside
 * a part the order of the calls matters, because later shapes cover earlier ones.
 */
#include "content/master.h"

#include <array>
#include <cmath>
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

// Several colours serve more than one part: the skin colour covers head, arm and hand, the shirt's
// also the sleeve, and the beard's also the brows and moustache. Changing one changes them all
// together.
constexpr Color k_skin = Color::from_rgb8(0xF4, 0xC7, 0xA5);
constexpr Color k_cheek = Color::from_rgb8(0xEE, 0x96, 0x8A);
constexpr Color k_shirt = Color::from_rgb8(0x5D, 0x8F, 0xCF);
constexpr Color k_leather = Color::from_rgb8(0x96, 0x5F, 0x3C);
constexpr Color k_belt = Color::from_rgb8(0x5E, 0x3B, 0x28);
constexpr Color k_brass = Color::from_rgb8(0xE9, 0xB9, 0x4A);
constexpr Color k_trousers = Color::from_rgb8(0x74, 0x6C, 0x86);
constexpr Color k_boots = Color::from_rgb8(0x6E, 0x45, 0x32);
constexpr Color k_beard = Color::from_rgb8(0xF8, 0xF4, 0xEC);
constexpr Color k_cap = Color::from_rgb8(0xD8, 0x47, 0x3E);
constexpr Color k_pompom = Color::from_rgb8(0xFF, 0xF4, 0xE4);
constexpr Color k_iron = Color::from_rgb8(0x9A, 0xA4, 0xB0);
constexpr Color k_eye = Color::from_rgb8(0x4A, 0x33, 0x2A);

// Strokes the current path and clears it, so a path that needs two strokes has to be built twice,
// as the apron's straps are.
void line(cairo_t* cr, Color c, double width) {
  set_source(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

Canvas draw_shadow() {
  Canvas canvas(170, 30);
  draw_contact_shadow(canvas.cr(), {85, 15}, {82, 13});
  return canvas;
}

// Short trousers and two round-toed boots pointing forward (to the right).
Canvas draw_legs() {
  Canvas canvas(120, 52);
  cairo_t* cr = canvas.cr();
  // The trouser legs reach down to y = 32 and the boots start at 22, so the boots, drawn second,
  // hide the legs' lower ends.
  for (float x : {34.0f, 74.0f}) {
    draw_shape(
        cr,
        [&](cairo_t* k) {
          path_rounded_rect(k, {x - 14, 2, 28, 30}, 9);
        },
        k_trousers, Outline::character);
  }
  for (float x : {30.0f, 72.0f}) {
    draw_shape(
        cr,
        [&](cairo_t* k) {
          // The boot reaches 16 behind x and 30 ahead of it, which makes the toes point right. The
          // first ends at 60 and the second starts at 56, so the second covers the tip of the
          // first.
          path_rounded_rect(k, {x - 16, 22, 46, 27}, 13);
        },
        k_boots, Outline::character);
    draw_highlight(cr, {x + 2, 29}, {9, 4});
  }
  return canvas;
}

// The round body: blue shirt, the leather apron with its bib, straps, a pocket and a belt.
Canvas draw_body() {
  Canvas canvas(156, 150);
  cairo_t* cr = canvas.cr();
  // Kept as a function because the same outline is needed three times: to fill the body, to clip
  // the clothes and to draw the edge again at the end.
  auto torso = [](cairo_t* k) {
    cairo_move_to(k, 40, 8);
    cairo_curve_to(k, 70, 2, 90, 2, 116, 8);
    cairo_curve_to(k, 150, 20, 156, 96, 146, 128);
    cairo_curve_to(k, 140, 146, 16, 146, 10, 128);
    cairo_curve_to(k, 0, 96, 6, 20, 40, 8);
    cairo_close_path(k);
  };
  draw_shape(cr, torso, k_shirt, Outline::character);
  // From here to cairo_restore everything is cut off at the torso's edge. The apron, which runs
  // down to y = 160, and the belt, which starts at x = -4, can therefore overshoot and still
  // follow the body's curve.
  cairo_save(cr);
  cairo_new_path(cr);
  torso(cr);
  cairo_clip(cr);
  // The apron: a bib over the chest widening into the skirt, straps over the shoulders.
  for (float x : {52.0f, 104.0f}) {
    // Each strap is stroked twice, 14 wide in the outline colour and then 9 wide in leather,
    // leaving an edge of 2.5 on both sides. The lower ends lean inwards, 52 to 56 and 104 to 100,
    // and stop at y = 44, where the apron, starting at 40, covers them.
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + (x < 78 ? 4 : -4), 44);
    line(cr, palette::outline, 14);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + (x < 78 ? 4 : -4), 44);
    line(cr, k_leather, 9);
  }
  auto apron = [](cairo_t* k) {
    cairo_move_to(k, 50, 40);
    cairo_line_to(k, 106, 40);
    cairo_curve_to(k, 112, 80, 130, 110, 136, 160);
    cairo_line_to(k, 20, 160);
    cairo_curve_to(k, 26, 110, 44, 80, 50, 40);
    cairo_close_path(k);
  };
  draw_shape(cr, apron, k_leather, Outline::character,
             [](cairo_t* k, Rect box) { draw_wood_grain(k, box, k_leather, 7, 14); });
  // Stitches round the pocket, and the pocket itself.
  draw_shape(
      cr,
      [](cairo_t* k) {
        path_rounded_rect(k, {58, 96, 40, 30}, 8);
      },
      darker(k_leather, 0.08f), Outline::detail);
  set_source(cr, Color{1, 0.93f, 0.8f, 0.7f});
  cairo_set_line_width(cr, 1.6);
  const double dash[] = {4, 4};
  cairo_set_dash(cr, dash, 2, 0);
  // The stitches run 4 units inside the pocket's edge all round.
  path_rounded_rect(cr, {62, 100, 32, 22}, 5);
  cairo_stroke(cr);
  // The dash pattern stays in the context until it is changed; without this reset, later strokes
  // on this canvas could come out dashed.
  cairo_set_dash(cr, nullptr, 0, 0);
  // Belt with a brass buckle.
  draw_shape(
      cr, [](cairo_t* k) { cairo_rectangle(k, -4, 76, 164, 14); }, k_belt, Outline::detail);
  // The buckle and the belt-coloured square inside it share the centre (79, 83), at the belt's
  // mid-height. The inner square makes the brass look like a frame with the belt showing through.
  draw_shape(
      cr,
      [](cairo_t* k) {
        path_rounded_rect(k, {68, 72, 22, 22}, 5);
      },
      k_brass, Outline::detail);
  draw_shape(
      cr,
      [](cairo_t* k) {
        path_rounded_rect(k, {74, 78, 10, 10}, 3);
      },
      k_belt, Outline::none);
  // Lifts the clip so that the full width of the edge can be drawn. The apron and belt have
  // painted over the inner half of the first outline, so it is stroked again on top.
  cairo_restore(cr);
  // cairo_restore does not bring back or clear a path, so the torso is started from an empty one.
  cairo_new_path(cr);
  torso(cr);
  stroke_outline(cr, Outline::character);
  return canvas;
}

// An arm hanging from the shoulder: a puffed blue sleeve rolled up over a strong forearm.
Canvas draw_arm() {
  Canvas canvas(40, 84);
  // Drawn from the hand end up: the sleeve ends at y = 53 and hides the top 13 units of the
  // forearm, which starts at 40. The darker cuff covers the sleeve's last 13 units and ends level
  // with it.
  cairo_t* cr = canvas.cr();
  draw_shape(
      cr,
      [](cairo_t* k) {
        path_rounded_rect(k, {9, 40, 22, 42}, 10);
      },
      k_skin, Outline::character);
  draw_shape(
      cr,
      [](cairo_t* k) {
        path_rounded_rect(k, {3, 3, 34, 50}, 16);
      },
      k_shirt, Outline::character);
  draw_shape(
      cr,
      [](cairo_t* k) {
        path_rounded_rect(k, {3, 40, 34, 13}, 6);
      },
      darker(k_shirt, 0.1f), Outline::detail);
  return canvas;
}

// A round fist with the thumb over the fingers.
Canvas draw_hand() {
  Canvas canvas(38, 36);
  // The fist spans 4 to 34 across and 4 to 32 down, leaving 4 units on every side for its outline.
  // A lighter shade sets the thumb off from the fingers.
  cairo_t* cr = canvas.cr();
  draw_shape(
      cr,
      [](cairo_t* k) {
        path_ellipse(k, {19, 18}, {15, 14});
      },
      k_skin, Outline::character);
  draw_shape(
      cr,
      [](cairo_t* k) {
        path_ellipse(k, {25, 13}, {6, 5});
      },
      lighter(k_skin, 0.08f), Outline::detail);
  draw_highlight(cr, {13, 11}, {5, 3});
  return canvas;
}

// The small hammer, handle up into the fist, its iron head at the bottom.
Canvas draw_hammer() {
  Canvas canvas(64, 96);
  // Handle and head are both centred on x = 32. The head is drawn second, from y = 62, and covers
  // the last 12 units of the handle.
  cairo_t* cr = canvas.cr();
  draw_shape(
      cr,
      [](cairo_t* k) {
        path_rounded_rect(k, {25, 4, 14, 70}, 6);
      },
      palette::natural_wood, Outline::prop,
      [](cairo_t* k, Rect box) { draw_wood_grain(k, box, palette::natural_wood, 17, 4); });
  draw_shape(
      cr,
      [](cairo_t* k) {
        path_rounded_rect(k, {4, 62, 56, 30}, 11);
      },
      k_iron, Outline::prop);
  draw_highlight(cr, {18, 70}, {9, 4});
  return canvas;
}

// The round, kind face, turned a little to the right: the ear shows on the left.
Canvas draw_head() {
  Canvas canvas(112, 106);
  // The ear comes first, so the face covers its inner part. The ear spans 4 to 24 across and the
  // face begins at 12, which leaves about 8 units in view.
  cairo_t* cr = canvas.cr();
  draw_shape(
      cr,
      [](cairo_t* k) {
        path_ellipse(k, {14, 58}, {10, 14});
      },
      k_skin, Outline::character);
  draw_shape(
      cr,
      [](cairo_t* k) {
        path_ellipse(k, {58, 53}, {46, 47});
      },
      k_skin, Outline::character);
  cairo_save(cr);
  // Both cheeks go into one path and are filled together. At 0.55 opacity the skin shows through.
  // Their midpoint is x = 60, 2 to the right of the face's centre, which helps the turned look.
  path_ellipse(cr, {36, 66}, {12, 8});
  path_ellipse(cr, {84, 66}, {11, 8});
  set_source(cr, Color{k_cheek.r, k_cheek.g, k_cheek.b, 0.55f});
  cairo_fill(cr);
  cairo_restore(cr);
  draw_highlight(cr, {36, 26}, {14, 8});
  return canvas;
}

// Eyes open (kind dark dots), shut for a blink, or shut in a happy smile; bushy white brows.
Canvas draw_eyes(int kind) {
  // The canvas size, the two eye positions and the brows are the same for every kind, so one
  // picture can replace another without a shift; only the eyes themselves change.
  Canvas canvas(64, 36);
  cairo_t* cr = canvas.cr();
  for (float x : {15.0f, 48.0f}) {
    if (kind == 0) {
      draw_shape(
          cr,
          [&](cairo_t* k) {
            path_ellipse(k, {x, 24}, {6, 8});
          },
          k_eye, Outline::none);
      draw_highlight(cr, {x - 2, 21}, {3, 3});
      set_source(cr, Color{1, 1, 1, 0.9f});
      cairo_arc(cr, x - 2, 21, 2, 0, 2 * k_pi);
      cairo_fill(cr);
    } else if (kind == 1) {
      cairo_move_to(cr, x - 7, 24);
      // y grows downwards, so handles at 28 make the lid sag from 24 to 27 in the middle. The
      // happy eye below does the opposite: its ends are at 27 and its middle rises to 21.
      cairo_curve_to(cr, x - 3, 28, x + 3, 28, x + 7, 24);
      line(cr, k_eye, 3);
    } else {
      cairo_move_to(cr, x - 7, 27);
      cairo_curve_to(cr, x - 3, 19, x + 3, 19, x + 7, 27);
      line(cr, k_eye, 3);
    }
    draw_shape(
        cr,
        [&](cairo_t* k) {
          path_ellipse(k, {x, 9}, {11, 5});
        },
        k_beard, Outline::detail);
  }
  return canvas;
}

// Its ellipse spans 4 to 26 across and 3.5 to 22.5 down, which leaves room for the outline.
Canvas draw_nose() {
  Canvas canvas(30, 26);
  cairo_t* cr = canvas.cr();
  draw_shape(
      cr,
      [](cairo_t* k) {
        path_ellipse(k, {15, 13}, {11, 9.5f});
      },
      Color::from_rgb8(0xF0, 0xA4, 0x8C), Outline::character);
  draw_highlight(cr, {11, 9}, {4, 3});
  return canvas;
}

// The big white beard: soft scallops down to a rounded point, a curly moustache at its top.
Canvas draw_beard() {
  Canvas canvas(124, 118);
  cairo_t* cr = canvas.cr();
  // Runs from the upper left down to the point near (70, 114), up the right side and back along
  // the top. The top edge dips in the middle.
  auto beard = [](cairo_t* k) {
    cairo_move_to(k, 8, 18);
    cairo_curve_to(k, 4, 50, 14, 80, 36, 98);
    cairo_curve_to(k, 48, 110, 60, 116, 70, 114);
    cairo_curve_to(k, 90, 110, 112, 84, 118, 50);
    cairo_curve_to(k, 122, 30, 118, 16, 112, 10);
    cairo_curve_to(k, 80, 24, 40, 24, 8, 18);
    cairo_close_path(k);
  };
  draw_shape(cr, beard, k_beard, Outline::character, [](cairo_t* k, Rect) {
    // Soft curls: a few grey-cream strokes following the hair.
    set_source(k, Color::from_rgb8(0xE0, 0xD6, 0xC8));
    cairo_set_line_width(k, 3);
    cairo_set_line_cap(k, CAIRO_LINE_CAP_ROUND);
    // Each row holds a curl's start and end. Both handles sit at half height, one 6 to the left of
    // the start and one 6 to the right of the end, giving a slight S: the first curl, (26, 46) to
    // (34, 78), bends through (20, 62) and (40, 62).
    for (const auto& [x0, y0, x1, y1] : std::array<std::array<double, 4>, 5>{{{26, 46, 34, 78},
                                                                              {46, 52, 52, 92},
                                                                              {66, 54, 68, 98},
                                                                              {86, 52, 82, 88},
                                                                              {102, 44, 96, 70}}}) {
      cairo_move_to(k, x0, y0);
      cairo_curve_to(k, x0 - 6, (y0 + y1) / 2, x1 + 6, (y0 + y1) / 2, x1, y1);
      cairo_stroke(k);
    }
  });
  // The moustache: two rounded puffs curling outwards under the nose.
  for (float s : {-1.0f, 1.0f}) {
    // s mirrors the puff about x = 66. The two span 22 to 70 and 62 to 110, so they overlap by 8
    // in the middle, with the right one on top.
    draw_shape(
        cr,
        [&](cairo_t* k) {
          path_ellipse(k, {66 + s * 20, 22}, {24, 12});
        },
        k_beard, Outline::character);
  }
  draw_highlight(cr, {40, 40}, {16, 8});
  return canvas;
}

// The red pointed cap: a band over the brow and a soft cone whose tip flops back to the left.
Canvas draw_cap() {
  Canvas canvas(140, 90);
  cairo_t* cr = canvas.cr();
  // The outline starts at the left of the brow, rises, turns back left to the tip at (22, 26),
  // then goes over the crown and down to the right. The bottom closes as a straight line at y =
  // 68.
  auto hat = [](cairo_t* k) {
    cairo_move_to(k, 22, 68);
    cairo_curve_to(k, 30, 48, 40, 34, 52, 28);
    cairo_curve_to(k, 40, 30, 30, 28, 22, 26);
    cairo_curve_to(k, 34, 8, 64, 0, 86, 6);
    cairo_curve_to(k, 110, 14, 122, 44, 124, 68);
    cairo_close_path(k);
  };
  draw_shape(cr, hat, k_cap, Outline::character);
  draw_highlight(cr, {70, 26}, {14, 7});
  // The band starts at y = 62 and so covers the cap's straight lower edge. The pompom comes last,
  // centred at (18, 24), to hide the tip.
  draw_shape(
      cr,
      [](cairo_t* k) {
        path_rounded_rect(k, {14, 62, 116, 24}, 12);
      },
      darker(k_cap, 0.14f), Outline::character);
  draw_shape(
      cr,
      [](cairo_t* k) {
        path_ellipse(k, {18, 24}, {12, 12});
      },
      k_pompom, Outline::character);
  return canvas;
}

}  // namespace

std::vector<AtlasPart> master_parts() {
  std::vector<AtlasPart> parts;
  parts.push_back({"shadow", draw_shadow()});
  parts.push_back({"legs", draw_legs()});
  parts.push_back({"body", draw_body()});
  parts.push_back({"arm", draw_arm()});
  parts.push_back({"hand", draw_hand()});
  parts.push_back({"hammer", draw_hammer()});
  parts.push_back({"head", draw_head()});
  // The three eye pictures come from one function; 0, 1 and 2 select its open, shut and happy
  // branches, so names and numbers must stay paired.
  parts.push_back({"eyes_open", draw_eyes(0)});
  parts.push_back({"eyes_closed", draw_eyes(1)});
  parts.push_back({"eyes_happy", draw_eyes(2)});
  parts.push_back({"nose", draw_nose()});
  parts.push_back({"beard", draw_beard()});
  parts.push_back({"cap", draw_cap()});
  return parts;
}

}  // namespace wk::assetgen
