#include "content/stuffed_props.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "content/stuffed_fabric.h"
#include "house_style.h"
#include "shapes.h"
#include "textures.h"

namespace wk::assetgen {

namespace {
constexpr float k_pi = std::numbers::pi_v<float>;
constexpr Color k_canvas = Color::from_rgb8(0xD9, 0xBF, 0x92);
constexpr Color k_canvas_inside = Color::from_rgb8(0x9C, 0x7B, 0x55);
constexpr Color k_wool = Color::from_rgb8(0xFF, 0xFE, 0xFB);

void canvas_weave(cairo_t* cr, Rect area) {
  draw_fabric_weave(cr, area, k_canvas, 5);
}
}  // namespace

Canvas draw_fabric_roll(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // The roll lies on its side; its round end faces the viewer at the left.
  const float r = std::min(h * 0.33f, w * 0.3f);
  const float cy = r + 6, left = 8 + r * 0.45f, right = w - 8 - r * 0.45f;
  draw_contact_shadow(cr, {w / 2, cy + r + 4}, {w * 0.42f, 6});
  // The loose end hanging down in front, with a wavy hem.
  const float flap_x0 = w * 0.38f, flap_x1 = w * 0.86f, hem = h - 8;
  const auto flap = [&](cairo_t* c) {
    cairo_move_to(c, flap_x0, cy + r * 0.6f);
    cairo_line_to(c, flap_x1, cy + r * 0.6f);
    cairo_curve_to(c, flap_x1 + 2, cy + r, flap_x1 - 2, hem - 18, flap_x1 + 2, hem - 6);
    const int waves = 4;
    const float step = (flap_x1 - flap_x0) / waves;
    for (int i = 0; i < waves; ++i) {
      const float x = flap_x1 + 2 - step * (i + 1);
      cairo_curve_to(c, x + step * 0.7f, hem + 4, x + step * 0.3f, hem - 8, x, hem - 3);
    }
    cairo_curve_to(c, flap_x0 - 3, hem - 20, flap_x0 + 2, cy + r, flap_x0, cy + r * 0.6f);
    cairo_close_path(c);
  };
  draw_shape(cr, flap, k_pale_cloth, Outline::prop,
             [&](cairo_t* c, Rect area) { draw_fabric_weave(c, area, k_pale_cloth, 4); });
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, flap_x0 + 8, hem - 16);
  cairo_curve_to(cr, flap_x0 + 40, hem - 8, flap_x1 - 40, hem - 22, flap_x1 - 6, hem - 14);
  const Color thread = darker(k_pale_cloth, 0.42f);
  cairo_set_source_rgba(cr, thread.r, thread.g, thread.b, 0.7);
  cairo_set_line_width(cr, 1.8);
  const double dash[] = {5, 4.5};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The roll's body.
  // Seen a little from the side, both ends are ellipses; the far one shows only its rim.
  const auto body = [&](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, left, cy - r);
    cairo_line_to(c, right, cy - r);
    cairo_save(c);
    cairo_translate(c, right, cy);
    cairo_scale(c, 0.45, 1);
    cairo_arc(c, 0, 0, r, -k_pi / 2, k_pi / 2);
    cairo_restore(c);
    cairo_line_to(c, left, cy + r);
    cairo_close_path(c);
  };
  draw_shape(cr, body, k_pale_cloth, Outline::prop, [&](cairo_t* c, Rect area) {
    draw_fabric_weave(c, area, k_pale_cloth, 4);
    // Soft bands where the layers of cloth lie on each other.
    const Color band = darker(k_pale_cloth, 0.14f);
    cairo_set_source_rgba(c, band.r, band.g, band.b, 0.55);
    cairo_set_line_width(c, 2);
    for (float t : {0.35f, 0.62f}) {
      const float x = left + (right - left) * t;
      cairo_move_to(c, x, cy - r);
      cairo_curve_to(c, x + r * 0.25f, cy - r * 0.3f, x + r * 0.25f, cy + r * 0.3f, x, cy + r);
      cairo_stroke(c);
    }
  });
  // The round end with the cloth's spiral.
  draw_shape(
      cr,
      [&](cairo_t* c) {
        path_ellipse(c, {left, cy}, {r * 0.45f, r});
      },
      lighter(k_pale_cloth, 0.05f), Outline::prop);
  cairo_save(cr);
  cairo_new_path(cr);
  for (int i = 0; i <= 60; ++i) {
    const float t = static_cast<float>(i) / 60;
    const float rr = r * (0.12f + 0.8f * t), a = t * 5.2f * k_pi;
    const float x = left + rr * 0.45f * std::cos(a), y = cy + rr * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  const Color spiral = darker(k_pale_cloth, 0.3f);
  cairo_set_source_rgba(cr, spiral.r, spiral.g, spiral.b, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
  draw_highlight(cr, {w * 0.55f, cy - r * 0.55f}, {w * 0.18f, r * 0.14f});
  return canvas;
}

Canvas draw_wool_bag_front(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // The sack's front: its folded-over top edge at the top, a round belly, a flat bottom.
  const float top = 20, bottom = h - 8;
  const auto front = [&](cairo_t* c) {
    cairo_move_to(c, 12, top);
    cairo_curve_to(c, w * 0.35f, top + 10, w * 0.65f, top + 10, w - 12, top);
    cairo_curve_to(c, w - 2, h * 0.5f, w - 6, bottom - 10, w - 24, bottom);
    cairo_curve_to(c, w * 0.6f, bottom + 4, w * 0.4f, bottom + 4, 24, bottom);
    cairo_curve_to(c, 6, bottom - 10, 2, h * 0.5f, 12, top);
    cairo_close_path(c);
  };
  draw_shape(cr, front, k_canvas, Outline::prop, canvas_weave);
  // The folded rim.
  const auto rim = [&](cairo_t* c) {
    cairo_move_to(c, 6, 10);
    cairo_curve_to(c, w * 0.35f, 20, w * 0.65f, 20, w - 6, 10);
    cairo_curve_to(c, w - 2, 24, w - 6, 34, w - 10, 38);
    cairo_curve_to(c, w * 0.65f, 46, w * 0.35f, 46, 10, 38);
    cairo_curve_to(c, 6, 34, 2, 24, 6, 10);
    cairo_close_path(c);
  };
  draw_shape(cr, rim, lighter(k_canvas, 0.08f), Outline::prop, canvas_weave);
  // A stitched patch with a tuft drawn on it: what the sack holds.
  const SoftShape patch = SoftShape::ellipse({w / 2, h * 0.66f}, {w * 0.16f, h * 0.18f});
  draw_fabric_shape(cr, patch, Color::from_rgb8(0xF6, 0xEE, 0xDF), Outline::detail, 4);
  for (const auto& tuft :
       std::array<std::array<float, 3>, 4>{{{-9, 2, 8}, {0, -5, 9}, {9, 2, 8}, {0, 6, 8}}}) {
    draw_shape(
        cr,
        [&](cairo_t* c) {
          path_ellipse(c, {w / 2 + tuft[0], h * 0.66f + tuft[1]}, {tuft[2], tuft[2]});
        },
        k_wool, Outline::none);
  }
  draw_contact_shadow(cr, {w / 2, bottom + 1}, {w * 0.4f, 4});
  return canvas;
}

Canvas draw_wool_bag_back(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // The stage draws this behind the sack's front, up and to the right of it: the sack's back wall
  // rises a little above the front's rim, and its dark opening is where the tufts spill out.
  const float x0 = 4, x1 = std::min(w - 4, w * 0.68f), mid = (x0 + x1) / 2;
  const float rim = h * 0.45f, bottom = h - 10;
  const auto back = [&](cairo_t* c) {
    cairo_move_to(c, x0 + 6, rim + 14);
    cairo_curve_to(c, x0 + 10, rim - 24, mid - 30, rim - 30, mid, rim - 24);
    cairo_curve_to(c, mid + 30, rim - 34, x1 - 6, rim - 26, x1 - 2, rim + 10);
    cairo_curve_to(c, x1 + 4, rim + 50, x1, bottom - 20, x1 - 14, bottom);
    cairo_line_to(c, x0 + 14, bottom);
    cairo_curve_to(c, x0, bottom - 20, x0 - 2, rim + 50, x0 + 6, rim + 14);
    cairo_close_path(c);
  };
  draw_shape(cr, back, k_canvas, Outline::prop, canvas_weave);
  const auto inside = [&](cairo_t* c) {
    path_ellipse(c, {mid, rim + 8}, {(x1 - x0) / 2 - 10, 20});
  };
  draw_shape(cr, inside, k_canvas_inside, Outline::detail,
             [](cairo_t* c, Rect area) { draw_fabric_weave(c, area, k_canvas_inside, 5); });
  return canvas;
}

Canvas draw_wool_tuft(int width, int height, int variant) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // Puffs around a middle one; the second variant leans the other way and is a little taller.
  struct Puff {
    float x, y, r;
  };
  const std::array<Puff, 7> a{{{0.5f, 0.52f, 0.27f},
                               {0.28f, 0.58f, 0.2f},
                               {0.72f, 0.6f, 0.2f},
                               {0.38f, 0.33f, 0.2f},
                               {0.64f, 0.34f, 0.19f},
                               {0.44f, 0.74f, 0.18f},
                               {0.66f, 0.76f, 0.16f}}};
  const float s = std::min(w, h);
  const auto puffs = [&](cairo_t* c) {
    for (const Puff& p : a) {
      const float x = variant == 0 ? p.x : 1 - p.x;
      const float y = variant == 0 ? p.y : 0.1f + p.y * 0.85f;
      path_ellipse(c, {w * x, h * y}, {s * p.r, s * p.r});
    }
  };
  // One outline round the whole cloud: stroke every puff wide in the outline colour first, then
  // fill them all, so the inner circles leave no lines.
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  puffs(cr);
  stroke_outline(cr, Outline::prop);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  puffs(cr);
  fill_lit(cr, darker(k_wool, 0.02f));
  cairo_new_path(cr);
  cairo_restore(cr);
  // Soft grey shading under each puff and little curls of fibre.
  for (const Puff& p : a) {
    const float x = w * (variant == 0 ? p.x : 1 - p.x);
    const float y = h * (variant == 0 ? p.y : 0.1f + p.y * 0.85f);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, s * p.r * 0.65, 0.15 * k_pi, 0.75 * k_pi);
    cairo_set_source_rgba(cr, 0.55, 0.5, 0.48, 0.28);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  draw_highlight(cr, {w * 0.4f, h * 0.32f}, {s * 0.12f, s * 0.07f});
  return canvas;
}

}  // namespace wk::assetgen
