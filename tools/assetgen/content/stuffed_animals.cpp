/*
 * Builds each toy's body as a list of fabric parts plus a face callback, then paints a chosen toy
 * at a given fill step. List order is depth: parts are painted in sequence, so a piece meant to
 * tuck behind another must be pushed before it. The first call to stuffed_animal runs all the
 * builders and keeps their results. draw_stuffed_body walks the parts and calls the face last, so
 * that features land on top of the cloth.
 */
#include "content/stuffed_animals.h"

#include <array>
#include <cmath>
#include <numbers>
#include <tuple>

#include "content/solid_toy_shapes.h"
#include "game/workshop/stuffed/stuffed_toy_table.h"
#include "house_style.h"
#include "shapes.h"

namespace wk::assetgen {

namespace {
constexpr float k_pi = std::numbers::pi_v<float>;
using S = SoftShape;

// Pieces laid inside another, such as the bear's inner ears, pass shade cloth and a seam of 0
// instead of the defaults.
FabricPart part(S shape, Color cloth = k_pale_cloth, float seam = 6) {
  return {std::move(shape), cloth, seam};
}

// The highlight's offset and size are fractions of the radii, so it keeps to the upper left at any
// size: the bear's 10 by 7 nose at y -124 has it centred at (-3, -126.45).
void nose(cairo_t* cr, Vec2 c, float rx, float ry) {
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_ellipse(k, c, {rx, ry});
      },
      k_button_brown, Outline::detail);
  draw_highlight(cr, {c.x - rx * 0.3f, c.y - ry * 0.35f}, {rx * 0.35f, ry * 0.3f});
}

// nose_at is where the thread starts, not the nose's centre. The bear passes y -118, one unit
// above its nose's lower edge at -124 + 7 = -117, so no gap shows; a drop of 5 then puts the smile
// at -113.
void mouth_from(cairo_t* cr, Vec2 nose_at, float drop, float half) {
  draw_stitch_line(cr, {nose_at, {nose_at.x, nose_at.y + drop}}, k_pale_cloth);
  draw_stitched_smile(cr, {nose_at.x, nose_at.y + drop}, half, half * 0.45f);
}

StuffedAnimal bear() {
  StuffedAnimal a;
  auto& p = a.parts;
  // Flipping the sign of s gives mirrored left and right copies.
  for (int s : {-1, 1}) {
    p.push_back(part(S::ellipse({s * 60.0f, -150}, {22, 22})));
    p.push_back(part(S::ellipse({s * 60.0f, -150}, {12, 12}), k_shade_cloth, 0));
  }
  for (int s : {-1, 1}) p.push_back(part(S::capsule({s * 66.0f, -22}, {s * 108.0f, 48}, 24)));
  p.push_back(part(S::ellipse({0, 34}, {90, 100})));
  p.push_back(part(S::ellipse({0, 52}, {56, 62}), k_patch_cloth));
  for (int s : {-1, 1}) {
    p.push_back(part(S::ellipse({s * 64.0f, 138}, {40, 32})));
    p.push_back(part(S::ellipse({s * 66.0f, 142}, {22, 18}), k_shade_cloth, 0));
  }
  // The head reaches down to -116 + 58 = -58 and the body up to 34 - 100 = -66, so they overlap by
  // 8 units and no gap opens at the neck.
  p.push_back(part(S::ellipse({0, -116}, {76, 58})));
  p.push_back(part(S::ellipse({0, -116}, {32, 20}), k_patch_cloth, 5));
  a.face = [](cairo_t* cr) {
    for (int s : {-1, 1}) draw_button_eye(cr, {s * 28.0f, -142}, 8.5f);
    nose(cr, {0, -124}, 10, 7);
    mouth_from(cr, {0, -118}, 5, 11);
  };
  a.feet_y = 166, a.width = 150;
  return a;
}

StuffedAnimal chicken() {
  StuffedAnimal a;
  auto& p = a.parts;
  // Pushed first so that the body, whose edge is at x 106, hides the root and only the outer end
  // shows.
  p.push_back(part(S::blob({{70, 60}, {124, 36}, {112, 82}}, 14)));  // tail feathers
  p.push_back(part(S::ellipse({0, 8}, {106, 128})));
  p.push_back(part(S::ellipse({0, 62}, {60, 58}), k_patch_cloth));
  for (int s : {-1, 1}) p.push_back(part(S::ellipse({s * 96.0f, 30}, {26, 46}, s * -0.3f)));
  // Only cheeks are drawn here, and the parts hold no feet: feet_y at 156 lies 20 units below the
  // body's lowest point, 8 + 128 = 136.
  a.face = [](cairo_t* cr) {
    for (int s : {-1, 1}) draw_cheek(cr, {s * 50.0f, -6}, 12);
  };
  a.feet_y = 156, a.width = 120;
  return a;
}

StuffedAnimal elephant() {
  StuffedAnimal a;
  auto& p = a.parts;
  p.push_back(part(S::ellipse({0, 96}, {98, 70})));
  for (int s : {-1, 1}) {
    // The tilt takes the sign of s as well, so the ears lean as mirror images. The head, pushed
    // later, reaches x 80 and covers the inner edge of both ear layers.
    p.push_back(part(S::ellipse({s * 98.0f, -6}, {58, 68}, s * 0.2f)));
    p.push_back(part(S::ellipse({s * 101.0f, -2}, {37, 46}, s * 0.2f), k_shade_cloth, 0));
  }
  for (int s : {-1, 1}) p.push_back(part(S::capsule({s * 78.0f, 60}, {s * 96.0f, 110}, 22)));
  for (int s : {-1, 1}) {
    p.push_back(part(S::ellipse({s * 52.0f, 136}, {38, 25})));
    p.push_back(part(S::ellipse({s * 54.0f, 142}, {22, 12}), k_shade_cloth, 0));
  }
  p.push_back(part(S::ellipse({0, -8}, {80, 72})));
  p.push_back(part(S::capsule({0, 16}, {2, 60}, 19)));
  // Starts two units below the end of the piece above, well inside that piece's radius of 19, so
  // the two join into one bent trunk.
  p.push_back(part(S::capsule({2, 62}, {26, 78}, 15), k_pale_cloth, 0));
  a.face = [](cairo_t* cr) {
    for (int s : {-1, 1}) {
      draw_button_eye(cr, {s * 30.0f, -22}, 8.5f);
      draw_cheek(cr, {s * 50.0f, 10}, 12);
    }
    // These heights must stay within the upper trunk piece, which runs from y 16 to 60. Face
    // coordinates are fixed numbers, so moving a part does not move the features on it.
    for (float y : {34.0f, 48.0f}) draw_stitch_line(cr, {{-12, y}, {12, y + 2}}, k_pale_cloth);
  };
  a.feet_y = 166, a.width = 170;
  return a;
}

StuffedAnimal frog() {
  StuffedAnimal a;
  auto& p = a.parts;
  for (int s : {-1, 1}) p.push_back(part(S::ellipse({s * 108.0f, 92}, {46, 36}, s * 0.4f)));
  p.push_back(part(S::ellipse({0, 66}, {96, 74})));
  p.push_back(part(S::ellipse({0, 80}, {60, 52}), k_patch_cloth));
  for (int s : {-1, 1}) p.push_back(part(S::ellipse({s * 70.0f, 128}, {44, 13})));
  // The head pushed next covers roughly the lower half of these bumps; the eyes themselves are
  // drawn by the face, over both.
  for (int s : {-1, 1}) p.push_back(part(S::ellipse({s * 60.0f, -96}, {32, 30})));
  p.push_back(part(S::ellipse({0, -44}, {112, 62})));
  a.face = [](cairo_t* cr) {
    for (int s : {-1, 1}) {
      draw_shape(
          cr,
          [&](cairo_t* k) {
            path_ellipse(k, {s * 60.0f, -98}, {19, 18});
          },
          Color::from_rgb8(0xFF, 0xFD, 0xF8), Outline::detail);
      // The 3 is added without s, so both pupils shift right (to -57 and 63) and look the same way
      // instead of squinting.
      draw_button_eye(cr, {s * 60.0f + 3, -96}, 10);
      draw_cheek(cr, {s * 70.0f, -28}, 14);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -64, -36);
    // The curve does not reach its control points: at the middle it is at (-36 - 12 - 12 - 36) / 8
    // = -12, so the mouth dips 24 units below its corners.
    cairo_curve_to(cr, -30, -4, 30, -4, 64, -36);
    set_source(cr, k_button_brown);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  };
  a.feet_y = 144, a.width = 170;
  return a;
}

StuffedAnimal giraffe() {
  StuffedAnimal a;
  auto& p = a.parts;
  // The chest where the neck rises from the body (the spots go there), the neck, then the body
  // over the neck's foot.
  p.push_back(part(S::ellipse({-62, 4}, {52, 66}, 0.15f)));
  p.push_back(part(S::capsule({-32, -112}, {-50, 30}, 38)));
  p.push_back(part(S::ellipse({-10, 74}, {108, 96})));
  for (float x : {-50.0f, 50.0f}) {
    // Leg and foot use the same outward lean of 6, which keeps the foot under the leg's end: 50
    // leads to 56 and -50 to -56.
    p.push_back(part(S::capsule({x, 130}, {x + (x < 0 ? -6.0f : 6.0f), 160}, 24)));
    p.push_back(part(S::ellipse({x + (x < 0 ? -6.0f : 6.0f), 172}, {24, 12}), k_shade_cloth, 0));
  }
  for (int s : {-1, 1}) p.push_back(part(S::ellipse({-30 + s * 50.0f, -140}, {20, 10}, s * 0.4f)));
  p.push_back(part(S::ellipse({-30, -128}, {48, 30})));
  p.push_back(part(S::ellipse({-38, -114}, {30, 14}), k_patch_cloth, 4));
  // The eyes are centred on the head at x -30, the nostrils and smile on the muzzle at x -38.
  a.face = [](cairo_t* cr) {
    for (int s : {-1, 1}) draw_button_eye(cr, {-30 + s * 20.0f, -134}, 6.5f);
    for (int s : {-1, 1}) {
      draw_shape(
          cr,
          [&](cairo_t* k) {
            path_ellipse(k, {-38 + s * 11.0f, -117}, {3.5f, 2.5f});
          },
          k_button_brown, Outline::none);
    }
    draw_stitched_smile(cr, {-38, -110}, 9, 3);
  };
  a.feet_y = 180, a.width = 160;
  return a;
}

StuffedAnimal hare() {
  StuffedAnimal a;
  auto& p = a.parts;
  for (int s : {-1, 1}) {
    p.push_back(part(S::capsule({s * 28.0f, -118}, {s * 42.0f, -180}, 22)));
    p.push_back(part(S::capsule({s * 29.0f, -124}, {s * 41.0f, -178}, 11), k_shade_cloth, 0));
  }
  for (int s : {-1, 1}) p.push_back(part(S::ellipse({s * 42.0f, 178}, {40, 20})));
  p.push_back(part(S::ellipse({0, 64}, {80, 106})));
  for (int s : {-1, 1}) p.push_back(part(S::capsule({s * 58.0f, -8}, {s * 62.0f, 66}, 18)));
  p.push_back(part(S::ellipse({0, -84}, {64, 56})));
  for (int s : {-1, 1}) p.push_back(part(S::ellipse({s * 18.0f, -64}, {20, 15}), k_patch_cloth, 0));
  a.face = [](cairo_t* cr) {
    for (int s : {-1, 1}) draw_button_eye(cr, {s * 24.0f, -96}, 8);
    nose(cr, {0, -74}, 8, 6);
    draw_stitched_smile(cr, {0, -64}, 12, 5);
    // Doubling dy at the outer end spreads each pair of whiskers: they start 8 units apart, at -74
    // and -66, and end 16 apart, at -80 and -64.
    for (int s : {-1, 1})
      for (float dy : {-4.0f, 4.0f})
        draw_stitch_line(cr, {{s * 26.0f, -70 + dy}, {s * 50.0f, -72 + dy * 2}}, k_pale_cloth);
  };
  a.feet_y = 196, a.width = 140;
  return a;
}

StuffedAnimal parrot() {
  StuffedAnimal a;
  auto& p = a.parts;
  for (int s : {0, 1})
    p.push_back(part(S::ellipse({-44.0f + s * 40, 140}, {18, 10}), k_shade_cloth, 0));
  p.push_back(part(S::ellipse({-24, 42}, {72, 102}, 0.12f)));
  // The tilt grows with the distance from x -40, giving -0.32, 0 and 0.32, so the three pieces fan
  // out; the head then covers their lower ends.
  for (float x : {-56.0f, -40.0f, -24.0f})
    p.push_back(part(S::ellipse({x, -134}, {9, 18}, (x + 40) * 0.02f), k_pale_cloth, 0));
  p.push_back(part(S::ellipse({-60, -80}, {54, 50})));
  a.face = [](cairo_t* cr) {
    draw_shape(
        cr,
        [](cairo_t* k) {
          path_ellipse(k, {-72, -98}, {15, 15});
        },
        Color::from_rgb8(0xFF, 0xFD, 0xF8), Outline::detail);
    draw_button_eye(cr, {-74, -98}, 8);
  };
  a.feet_y = 150, a.width = 120;
  return a;
}

StuffedAnimal penguin() {
  StuffedAnimal a;
  auto& p = a.parts;
  for (int s : {-1, 1}) p.push_back(part(S::ellipse({s * 92.0f, 20}, {24, 62}, s * -0.3f)));
  // The outline's points mirror each other about x 0, so a change on one side needs its twin on
  // the other.
  p.push_back(
      part(S::blob({{-60, -126}, {60, -126}, {108, 80}, {70, 160}, {-70, 160}, {-108, 80}}, 70)));
  a.face = [](cairo_t* cr) {
    for (int s : {-1, 1}) draw_cheek(cr, {s * 40.0f, -30}, 11);
  };
  a.feet_y = 172, a.width = 150;
  return a;
}

StuffedAnimal pig() {
  StuffedAnimal a;
  auto& p = a.parts;
  // The body goes in between the two pairs of legs, which puts this pair behind it and the next
  // pair in front.
  for (float x : {118.0f, 44.0f}) {
    p.push_back(part(S::capsule({x, 100}, {x, 118}, 19)));
    p.push_back(part(S::ellipse({x, 132}, {16, 7}), k_shade_cloth, 0));
  }
  p.push_back(part(S::ellipse({60, 52}, {98, 72})));
  for (float x : {-70.0f, 12.0f}) {
    p.push_back(part(S::capsule({x, 96}, {x, 116}, 20)));
    p.push_back(part(S::ellipse({x, 130}, {17, 7}), k_shade_cloth, 0));
  }
  p.push_back(part(S::ellipse({-96, -56}, {34, 26}, -0.7f)));
  p.push_back(part(S::ellipse({44, -62}, {34, 26}, 0.7f)));
  p.push_back(part(S::ellipse({-28, -2}, {96, 80})));
  // These go in after the head, unlike the outer ears, so they lie over it. The 0.92 draws them
  // inwards, from -96 to about -88 and from 44 to about 40.
  for (float x : {-96.0f, 44.0f})
    p.push_back(
        part(S::ellipse({x * 0.92f, -46}, {22, 15}, x < 0 ? -0.7f : 0.7f), k_shade_cloth, 0));
  a.face = [](cairo_t* cr) {
    draw_button_eye(cr, {-60, -14}, 8.5f);
    draw_button_eye(cr, {16, -14}, 8.5f);
    for (float x : {-84.0f, 40.0f}) draw_cheek(cr, {x, 16}, 14);
    draw_stitched_smile(cr, {-11, 66}, 14, 6);
    // A curly tail: a spiral of stitched thread.
    cairo_new_path(cr);
    // The radius grows from 4 to 16 while the angle runs to 3.4 pi, or 1.7 turns. The spiral
    // starts at (154, 40), and 40 short segments make it look smooth.
    for (int i = 0; i <= 40; ++i) {
      const float t = static_cast<float>(i) / 40;
      const float r = 4 + 12 * t, ang = t * 3.4f * k_pi;
      const float x = 150 + r * std::cos(ang), y = 40 + r * std::sin(ang);
      if (i == 0)
        cairo_move_to(cr, x, y);
      else
        cairo_line_to(cr, x, y);
    }
    set_source(cr, darker(k_pale_cloth, 0.35f));
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  };
  a.feet_y = 140, a.width = 230;
  return a;
}

}  // namespace

// The table is built once and lives until the program ends, so the returned reference stays valid.
// Rows are picked by position, and the assertion checks only their number: a new toy must also go
// in at its own index.
const StuffedAnimal& stuffed_animal(int toy) {
  static const auto animals = std::to_array<StuffedAnimal>(
      {bear(), chicken(), elephant(), frog(), giraffe(), hare(), parrot(), penguin(), pig()});
  static_assert(std::tuple_size_v<decltype(animals)> == game::stuffed_toy_count,
                "every stuffed toy needs its row here");
  // The remainder keeps the index inside the table; with nine rows, toy 9 gives the bear again.
  return animals[static_cast<size_t>(toy) % animals.size()];
}

// Steps 0 and 1 are the limp ones; another value takes the full shape, but the highlights need
// exactly 2.
void draw_stuffed_body(cairo_t* cr, const StuffedAnimal& animal, int fill_step) {
  // An empty skin is limp: thinner, sagging lower and crumpled; stuffing rounds it out. It never
  // grows wider than the full toy, so all three steps fit the same picture.
  const float squash = fill_step == 0 ? 0.9f : fill_step == 1 ? 0.96f : 1.0f;
  const float thin = fill_step == 0 ? 0.92f : fill_step == 1 ? 0.97f : 1.0f;
  const float crumple = fill_step == 0 ? 1.0f : fill_step == 1 ? 0.45f : 0.0f;
  cairo_save(cr);
  // Keeps the feet line still while the height shrinks. For the bear at step 0 the shift is 166 *
  // 0.1 = 16.6, so y 166 maps to 149.4 + 16.6 = 166 and everything above it sinks.
  cairo_translate(cr, 0, animal.feet_y * (1 - squash));
  cairo_scale(cr, thin, squash);
  // Restarts at 1 on each call, so a part has the same seed at every fill step. Inserting a part
  // gives those after it new seeds.
  unsigned seed = 1;
  for (const FabricPart& p : animal.parts) {
    draw_fabric_shape(cr, p.shape, p.cloth, Outline::character, p.seam);
    draw_creases(cr, p.shape, crumple, seed++);
    // Small pieces get no shine, and the limit is strict: the bear's feet, with a radius of
    // exactly 40, are left out.
    if (fill_step == 2 && p.shape.kind == SoftShape::Kind::ellipse && p.shape.radii.x > 40) {
      draw_highlight(cr,
                     {p.shape.a.x - p.shape.radii.x * 0.4f, p.shape.a.y - p.shape.radii.y * 0.5f},
                     {p.shape.radii.x * 0.22f, p.shape.radii.y * 0.13f});
    }
  }
  // Runs before the restore, so the features squash and sink with the cloth under them.
  if (animal.face) animal.face(cr);
  cairo_restore(cr);
}

}  // namespace wk::assetgen
