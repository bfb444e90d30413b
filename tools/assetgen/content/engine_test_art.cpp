#include "content/engine_test_art.h"

#include <algorithm>
#include <cmath>

#include "house_style.h"
#include "palette.h"
#include "shapes.h"
#include "textures.h"

namespace wk::assetgen {

namespace {
// Room for half an outline at the picture's edge, so no stroke is cut off.
constexpr float k_margin = 3;

// The wall and the floor meet at this fraction of the backdrop's height.
constexpr float k_floor_line = 0.72f;
}  // namespace

Canvas draw_engine_backdrop(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  const float floor_y = std::round(h * k_floor_line);

  // The wall: flat warm colour lit softly from the top left, with faint wide stripes of
  // wallpaper so it is not a dead surface, all kept calm behind the toys.
  cairo_rectangle(cr, 0, 0, w, floor_y);
  fill_lit(cr, palette::wall);
  cairo_new_path(cr);
  const Color stripe = darker(palette::wall, 0.05f);
  for (float x = 32; x < w; x += 96) {
    cairo_set_source_rgba(cr, stripe.r, stripe.g, stripe.b, 0.4);
    cairo_rectangle(cr, x, 0, 40, floor_y);
    cairo_fill(cr);
  }

  // The floor: boards along the room, staggered joints, gentle grain.
  const float board = 34;
  int row = 0;
  for (float y = floor_y; y < h; y += board, ++row) {
    const float stagger = (row % 3) * 97.0f + 40;
    for (float x = -stagger; x < w; x += 290) {
      const Rect plank{x, y, 290, board};
      const Color tone = mix(palette::floor, palette::wood_mid,
                             0.12f * ((row + static_cast<int>(x / 290)) % 3) / 2.0f);
      draw_shape(
          cr, [&](cairo_t* c) { cairo_rectangle(c, plank.x, plank.y, plank.w, plank.h); }, tone,
          Outline::none,
          [&, row, x](cairo_t* c, Rect box) {
            draw_wood_grain(c, box, tone,
                            static_cast<std::uint32_t>(row * 131 + static_cast<int>(x) + 7), 8);
          });
      // The seam between boards: a thin dark line, softer than an outline.
      cairo_set_source_rgba(cr, palette::wood_dark.r, palette::wood_dark.g, palette::wood_dark.b,
                            0.45);
      cairo_set_line_width(cr, 1.5);
      cairo_rectangle(cr, plank.x + 0.75, plank.y + 0.75, plank.w - 1.5, plank.h - 1.5);
      cairo_stroke(cr);
    }
  }
  // A soft shade where the floor runs under the skirting board.
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, floor_y, 0, floor_y + 30);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.18);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0);
  cairo_set_source(cr, shade);
  cairo_rectangle(cr, 0, floor_y, w, 30);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);

  // The skirting board between wall and floor.
  const Rect skirting{-4, floor_y - 16, w + 8, 20};
  draw_shape(
      cr, [&](cairo_t* c) { path_rounded_rect(c, skirting, 4); }, palette::wood_light,
      Outline::prop,
      [](cairo_t* c, Rect box) { draw_wood_grain(c, box, palette::wood_light, 3, 6); });

  // Light falls from the top left: the far corner of the room sits a touch darker.
  cairo_pattern_t* vignette =
      cairo_pattern_create_radial(w * 0.2, h * 0.1, h * 0.3, w * 0.4, h * 0.3, w * 0.95);
  cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(vignette, 1, 0.2, 0.1, 0.05, 0.12);
  cairo_set_source(cr, vignette);
  cairo_paint(cr);
  cairo_pattern_destroy(vignette);
  return canvas;
}

Canvas draw_test_ball(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const Vec2 centre{width / 2.0f, height / 2.0f};
  const float r = std::min(width, height) / 2.0f - k_margin;
  const Color shell = Color::from_rgb8(0xFB, 0xF8, 0xF3);
  draw_shape(
      cr,
      [&](cairo_t* c) {
        path_ellipse(c, centre, {r, r});
      },
      shell, Outline::prop);
  // A soft band round the middle, so a spinning ball shows that it spins.
  cairo_save(cr);
  path_ellipse(cr, centre, {r - 1.5f, r - 1.5f});
  cairo_clip(cr);
  const Color band = darker(shell, 0.1f);
  cairo_set_source_rgba(cr, band.r, band.g, band.b, 0.9);
  cairo_set_line_width(cr, r * 0.22);
  cairo_arc(cr, centre.x - r * 1.55, centre.y + r * 1.55, r * 2.05, -1.2, 0.2);
  cairo_stroke(cr);
  cairo_restore(cr);
  draw_highlight(cr, {centre.x - r * 0.38f, centre.y - r * 0.42f}, {r * 0.3f, r * 0.2f});
  return canvas;
}

Canvas draw_test_target(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  // The box stands on the floor: shadow first, the box a little above the bottom edge.
  draw_contact_shadow(cr, {w / 2, h - 7}, {w / 2 - 6, 6});
  const Rect box{k_margin + 2, k_margin, w - 2 * k_margin - 4, h - 2 * k_margin - 8};
  const Color body = Color::from_rgb8(0xD9, 0xD0, 0xC4);
  draw_shape(
      cr, [&](cairo_t* c) { path_rounded_rect(c, box, 18); }, body, Outline::prop,
      [&](cairo_t* c, Rect area) { draw_wood_grain(c, area, body, 11, 10); });
  // The lid's edge.
  const Rect lid{box.x + 8, box.y + 10, box.w - 16, 10};
  draw_shape(
      cr, [&](cairo_t* c) { path_rounded_rect(c, lid, 5); }, darker(body, 0.1f), Outline::detail);
  const Vec2 star_centre{w / 2, box.y + box.h * 0.6f};
  const float outer = std::min(box.w, box.h) * 0.32f;
  const auto corners = star_corners(star_centre, outer, outer * 0.5f, 5);
  draw_shape(
      cr, [&](cairo_t* c) { path_rounded_polygon(c, corners, outer * 0.18f); }, k_white,
      Outline::detail);
  draw_highlight(cr, {star_centre.x - outer * 0.2f, star_centre.y - outer * 0.25f},
                 {outer * 0.18f, outer * 0.12f});
  return canvas;
}

Canvas draw_test_star(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const Vec2 centre{width / 2.0f, height / 2.0f + height * 0.03f};
  const float outer = std::min(width, height) / 2.0f - k_margin - 2;
  const auto corners = star_corners(centre, outer, outer * 0.5f, 5);
  draw_shape(
      cr, [&](cairo_t* c) { path_rounded_polygon(c, corners, outer * 0.16f); },
      palette::accent_yellow, Outline::prop);
  // A smaller inner star in a lighter gold gives the star its puffy, squeezable look.
  const auto inner = star_corners(centre, outer * 0.62f, outer * 0.31f, 5);
  cairo_save(cr);
  path_rounded_polygon(cr, inner, outer * 0.1f);
  const Color glow = lighter(palette::accent_yellow, 0.3f);
  cairo_set_source_rgba(cr, glow.r, glow.g, glow.b, 0.55);
  cairo_fill(cr);
  cairo_restore(cr);
  draw_highlight(cr, {centre.x - outer * 0.22f, centre.y - outer * 0.28f},
                 {outer * 0.16f, outer * 0.1f});
  return canvas;
}

}  // namespace wk::assetgen
