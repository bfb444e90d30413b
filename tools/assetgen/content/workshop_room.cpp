/*
 * Paints the workshop's bare room and its furniture straight onto a cairo context, back to front,
 * so that later shapes hide the joints of earlier ones. The backgrounds start with draw_room,
 * which lays down wall, wainscot, floor and beam, and then place the furniture over it. Colours
 * mostly pass through calm first, which keeps the scene muted. Variation comes from the caller's
 * seed, through Picker or the wood grain, so equal arguments give an equal picture. No state is
 * kept between calls except what is set on the context.
 */
#include "content/workshop_room.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "house_style.h"
#include "palette.h"
#include "shapes.h"
#include "textures.h"

namespace wk::assetgen {

namespace {

constexpr float k_pi = std::numbers::pi_v<float>;

// The same seed always picks the same shades and things: a background never changes by itself.
class Picker {
 public:
  // Scrambles the seed first, so that neighbouring seeds such as draw_room's seed and seed + 1
  // start far apart. The arithmetic wraps modulo 2^32 by design.
  explicit Picker(std::uint32_t seed) : state_(seed * 747796405u + 2891336453u) {}
  // A 32-bit xorshift step, of which the low 16 bits are returned. Both ends can occur: 0xffff
  // gives exactly 1, so next() * 3 can reach 3 and callers must wrap the result before using it as
  // an index.
  float next() {  // 0..1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ & 0xffff) / static_cast<float>(0xffff);
  }

 private:
  std::uint32_t state_;
};

// A soft band of shade: where the floor meets the wall, and under a table's top.
void shade_band(cairo_t* cr, Rect r, float strength, bool downwards) {
  // The gradient runs over the band's own height: with `downwards` it is darkest at the top edge
  // and gone at the bottom, otherwise the reverse.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, r.y, 0, r.y + r.h);
  cairo_pattern_add_color_stop_rgba(p, downwards ? 0 : 1, 0.2, 0.1, 0.05, strength);
  cairo_pattern_add_color_stop_rgba(p, downwards ? 1 : 0, 0.2, 0.1, 0.05, 0);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this only gives up ours.
  cairo_pattern_destroy(p);
}

// Paints down to the floor line although the wainscot later covers everything below
// k_wainscot_top; only the stripes and dots stop there.
void draw_wall(cairo_t* cr) {
  const Rect wall{k_room_left, k_room_top, k_room_right - k_room_left, k_floor_line - k_room_top};
  cairo_rectangle(cr, wall.x, wall.y, wall.w, wall.h);
  fill_lit(cr, palette::wall);
  // Drops the wall's rectangle, which would otherwise join the first stripe's path and be filled
  // with it.
  cairo_new_path(cr);
  // Faint wallpaper stripes with a row of small dots between them.
  const Color stripe = lighter(palette::wall, 0.35f);
  const Color dot = darker(palette::wall, 0.08f);
  // Each 56-unit repeat is a 20-unit stripe and a 36-unit gap, so the dots at x + 38 sit in the
  // middle of the gap.
  for (float x = k_room_left + 12; x < k_room_right; x += 56) {
    set_source(cr, Color{stripe.r, stripe.g, stripe.b, 0.45f});
    cairo_rectangle(cr, x, wall.y, 20, k_wainscot_top - wall.y);
    cairo_fill(cr);
    set_source(cr, Color{dot.r, dot.g, dot.b, 0.5f});
    for (float y = wall.y + 20; y < k_wainscot_top - 10; y += 38) {
      // Every second column is shifted down by 19, half the 38-unit dot spacing, which staggers
      // the dots. The stripe's number comes from x: 12 / 56 truncates to column 0, 68 / 56 to
      // column 1.
      cairo_arc(cr, x + 38, y + (static_cast<int>((x - k_room_left) / 56) % 2) * 19, 2.5, 0,
                2 * k_pi);
      cairo_fill(cr);
    }
  }
}

void draw_beam(cairo_t* cr) {
  // Reaches 10 units past the room at the top and both sides, so the outline there falls outside
  // the widest view.
  const Rect beam{k_room_left - 10, k_room_top - 10, k_room_right - k_room_left + 20, 86};
  const Color wood = calm(palette::wood_dark, 0.2f);
  draw_shape(
      cr, [&](cairo_t* c) { cairo_rectangle(c, beam.x, beam.y, beam.w, beam.h); }, wood,
      Outline::prop, [&](cairo_t* c, Rect box) { draw_wood_grain(c, box, wood, 71, 12); });
  // The beam's shadow on the wall, starting exactly at its lower edge.
  shade_band(cr, {k_room_left, beam.y + beam.h, beam.w, 26}, 0.16f, true);
}

// The panel and its grooves are drawn inside a clip; the rail and skirting come after it is
// lifted, because both reach past the panel.
void draw_wainscot(cairo_t* cr, std::uint32_t seed) {
  const Rect panel{k_room_left, k_wainscot_top, k_room_right - k_room_left,
                   k_floor_line - k_wainscot_top};
  const Color wood = calm(palette::wood_light);
  cairo_rectangle(cr, panel.x, panel.y, panel.w, panel.h);
  fill_lit(cr, wood);
  cairo_save(cr);
  // Clips to the current path, so this relies on fill_lit leaving the panel's rectangle in place.
  // With an empty path the clip would hide the grain and every groove.
  cairo_clip(cr);
  draw_wood_grain(cr, {panel.x, panel.y, panel.w, panel.h}, wood, seed, 11);
  // Upright boards: a dark groove with a light edge beside it.
  for (float x = k_room_left + 30; x < k_room_right; x += 64) {
    set_source(cr, Color{palette::outline.r, palette::outline.g, palette::outline.b, 0.35f});
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, x, panel.y);
    cairo_line_to(cr, x, panel.y + panel.h);
    cairo_stroke(cr);
    set_source(cr, Color{1, 1, 1, 0.18f});
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x + 2.5, panel.y);
    cairo_line_to(cr, x + 2.5, panel.y + panel.h);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // The rail on top and the skirting at the bottom.
  const Color rail = calm(palette::wood_mid);
  // Centred on k_wainscot_top, 9 units above and 9 below, so it covers the edge between wall and
  // panel.
  draw_shape(
      cr,
      [&](cairo_t* c) {
        path_rounded_rect(c, {k_room_left - 10, k_wainscot_top - 9, panel.w + 20, 18}, 8);
      },
      rail, Outline::prop);
  // Runs from 16 units above the floor line to 4 below it, which is where draw_floor starts;
  // change one and the other must follow, or a gap opens.
  draw_shape(
      cr,
      [&](cairo_t* c) {
        cairo_rectangle(c, k_room_left - 10, k_floor_line - 16, panel.w + 20, 20);
      },
      calm(palette::wood_dark, 0.2f), Outline::prop);
}

// Draws the boards left to right. Each takes two numbers from the picker, shade first and joint
// second, so adding or dropping a draw changes all the boards after it.
void draw_floor(cairo_t* cr, std::uint32_t seed) {
  Picker pick(seed);
  const Color floor = calm(palette::floor, 0.2f);
  // Boards run away from the eye: their seams meet far above the room's centre.
  const Vec2 vanish{512, -900};
  // How much wider things are at the bottom edge than at the top: 1587.5 / 1356, about 1.17, so a
  // 74-unit board ends about 87 units wide.
  const float spread = (k_room_bottom - vanish.y) / (k_floor_line + 4 - vanish.y);
  const float top = k_floor_line + 4;
  const float board = 74;
  for (float x = k_room_left - 400; x < k_room_right + 400; x += board) {
    const float a = x, b = x + board;
    const float a2 = vanish.x + (a - vanish.x) * spread, b2 = vanish.x + (b - vanish.x) * spread;
    // Lies between -0.05 and 0.05; the sign picks lighter or darker, and darker gets the amount as
    // a positive number.
    const float shade = (pick.next() - 0.5f) * 0.1f;
    const Color c = shade > 0 ? lighter(floor, shade) : darker(floor, -shade);
    cairo_move_to(cr, a, top);
    cairo_line_to(cr, b, top);
    cairo_line_to(cr, b2, k_room_bottom);
    cairo_line_to(cr, a2, k_room_bottom);
    cairo_close_path(cr);
    set_source(cr, c);
    cairo_fill(cr);
    // Where two boards meet end to end; further down the joints are further apart.
    const float t = 0.15f + pick.next() * 0.6f;
    const float y = top + (k_room_bottom - top) * t;
    // The widening at depth t, from 1 at the top to `spread` at the bottom. Halfway down it is
    // about 1.085, so the joint is about 80 units long and ends exactly on both slanted seams.
    const float s = 1 + (spread - 1) * t;
    set_source(cr, Color{palette::outline.r, palette::outline.g, palette::outline.b, 0.3f});
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, vanish.x + (a - vanish.x) * s, y);
    cairo_line_to(cr, vanish.x + (b - vanish.x) * s, y);
    cairo_stroke(cr);
    set_source(cr, Color{palette::outline.r, palette::outline.g, palette::outline.b, 0.4f});
    cairo_set_line_width(cr, 2.5);
    // The seam on the board's left edge. The board to the left is already filled, so neither fill
    // can cover half of the line.
    cairo_move_to(cr, a, top);
    cairo_line_to(cr, a2, k_room_bottom);
    cairo_stroke(cr);
  }
  // The house light over the whole floor, and the shade along the skirting.
  cairo_rectangle(cr, k_room_left, top, k_room_right - k_room_left, k_room_bottom - top);
  // Runs corner to corner: a little white at the top left, nothing in the middle, a little black
  // at the bottom right. The rectangle set just before stays the current path until the fill.
  cairo_pattern_t* light =
      cairo_pattern_create_linear(k_room_left, top, k_room_right, k_room_bottom);
  cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.1);
  cairo_pattern_add_color_stop_rgba(light, 0.5, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(light, 1, 0, 0, 0, 0.12);
  cairo_set_source(cr, light);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
  shade_band(cr, {k_room_left, top, k_room_right - k_room_left, 36}, 0.22f, true);
}

// Wraps round the four colours, so a running counter or a picker result of 4 is fine; 4 gives red
// again.
Color accent(int i) {
  constexpr std::array<Color, 4> colours{palette::accent_red, palette::accent_yellow,
                                         palette::accent_blue, palette::accent_green};
  return calm(colours[static_cast<size_t>(i) % colours.size()], 0.4f);
}

}  // namespace

Color calm(Color c, float amount) {
  const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  const Color greyed = mix(c, Color{grey, grey, grey, c.a}, amount);
  return mix(greyed, Color{palette::wall.r, palette::wall.g, palette::wall.b, c.a}, amount * 0.3f);
}

// The order matters: the wainscot covers the lower wall, the floor starts under the skirting, and
// the beam goes over the top of the wallpaper. The floor gets seed + 1 so that its boards do not
// repeat the numbers used for the wainscot.
void draw_room(cairo_t* cr, std::uint32_t seed) {
  cairo_save(cr);
  draw_wall(cr);
  draw_wainscot(cr, seed);
  draw_floor(cr, seed + 1);
  draw_beam(cr);
  cairo_restore(cr);
}

void draw_bunting(cairo_t* cr, float x0, float x1, float y, int swags) {
  cairo_save(cr);
  // The max avoids a division by zero. With no swags the loop is skipped and only the knob at x1
  // is drawn.
  const float swag = (x1 - x0) / static_cast<float>(std::max(swags, 1));
  // Short swags hang by 14% of their width; from about 243 units on, the depth stays at 34.
  const float sag = std::min(34.0f, swag * 0.14f);
  // Counts on across the swags, so the colour sequence does not start again at each knob.
  int flag = 0;
  for (int i = 0; i < swags; ++i) {
    const float a = x0 + swag * static_cast<float>(i);
    const float b = a + swag;
    // The string is a parabola; flags hang straight down from it.
    auto at = [&](float t) { return Vec2{a + (b - a) * t, y + 4 * sag * t * (1 - t)}; };
    set_source(cr, palette::outline);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, a, y);
    // The limit is slightly over 1 because repeated adding of 0.05 may land just above it; a plain
    // t <= 1 could lose the last piece of string.
    for (float t = 0.05f; t <= 1.001f; t += 0.05f) cairo_line_to(cr, at(t).x, at(t).y);
    cairo_stroke(cr);
    const int flags = std::max(2, static_cast<int>(swag / 44));
    for (int k = 0; k < flags; ++k) {
      // The half step keeps flags off the knobs: a 220-unit swag has 5 flags, at t = 0.1, 0.3,
      // 0.5, 0.7 and 0.9.
      const float t = (static_cast<float>(k) + 0.5f) / static_cast<float>(flags);
      const Vec2 p = at(t);
      const std::array<Vec2, 3> cloth{{{p.x - 15, p.y}, {p.x + 15, p.y}, {p.x, p.y + 34}}};
      draw_shape(
          cr, [&](cairo_t* c) { path_rounded_polygon(c, cloth, 5); }, accent(flag++),
          Outline::detail);
    }
    // Only the left knob, drawn over the ends of both strings that meet there. The last swag's
    // right end gets its knob after the loop.
    draw_shape(
        cr,
        [&](cairo_t* c) {
          path_ellipse(c, {a, y}, {5, 5});
        },
        calm(palette::wood_mid), Outline::detail);
  }
  draw_shape(
      cr,
      [&](cairo_t* c) {
        path_ellipse(c, {x1, y}, {5, 5});
      },
      calm(palette::wood_mid), Outline::detail);
  cairo_restore(cr);
}

// The toys' feet are on the board's top edge, board.y. The board is drawn after brackets and toys,
// so it hides the bracket tops and the lower part of the contact shadows.
void draw_wall_shelf(cairo_t* cr, Rect board, bool things, std::uint32_t seed) {
  Picker pick(seed);
  const Color wood = calm(palette::wood_mid);
  for (float f : {0.15f, 0.85f}) {
    const float x = board.x + board.w * f;
    const std::array<Vec2, 3> bracket{
        {{x - 6, board.y + board.h}, {x + 14, board.y + board.h}, {x - 6, board.y + board.h + 34}}};
    draw_shape(
        cr, [&](cairo_t* c) { path_rounded_polygon(c, bracket, 4); }, calm(palette::wood_dark),
        Outline::prop);
  }
  if (things) {
    float x = board.x + 18;
    // Only the first kind is random; after that the kinds take turns, so neighbours always differ.
    // A start of 3 is wrapped by the switch's % 3.
    int kind = static_cast<int>(pick.next() * 3);
    // A toy is at most 50 units wide here, or 55 for the spinning top, so the 60-unit reserve
    // keeps it on the board. A board of 78 units or less stays empty.
    while (x < board.x + board.w - 60) {
      const float size = 36 + pick.next() * 14;
      const Vec2 foot{x + size / 2, board.y};
      draw_contact_shadow(cr, {foot.x, foot.y + 1}, {size * 0.55f, 4});
      const Color c = accent(static_cast<int>(pick.next() * 4));
      switch (kind % 3) {
        case 0:  // a ball
          draw_shape(
              cr,
              [&](cairo_t* k) {
                path_ellipse(k, {foot.x, foot.y - size / 2}, {size / 2, size / 2});
              },
              c, Outline::prop);
          draw_highlight(cr, {foot.x - size * 0.17f, foot.y - size * 0.68f},
                         {size * 0.16f, size * 0.11f});
          break;
        case 1:  // a building block with a square on its face
          draw_shape(
              cr,
              [&](cairo_t* k) {
                path_rounded_rect(k, {x, foot.y - size, size, size}, 7);
              },
              c, Outline::prop);
          draw_shape(
              cr,
              [&](cairo_t* k) {
                // The inset is 0.28 of the size on every side, since 0.28 + 0.44 + 0.28 is 1.
                path_rounded_rect(
                    k, {x + size * 0.28f, foot.y - size * 0.72f, size * 0.44f, size * 0.44f}, 4);
              },
              lighter(c, 0.3f), Outline::detail);
          break;
        default: {  // a spinning top
          const std::array<Vec2, 4> top{{{foot.x, foot.y},
                                         {foot.x + size * 0.55f, foot.y - size * 0.55f},
                                         {foot.x, foot.y - size * 0.8f},
                                         {foot.x - size * 0.55f, foot.y - size * 0.55f}}};
          draw_shape(
              cr, [&](cairo_t* k) { path_rounded_polygon(k, top, 8); }, c, Outline::prop);
          // The stem goes down to 0.74 of the height while the body reaches 0.8, so the two
          // overlap and no gap shows.
          draw_shape(
              cr,
              [&](cairo_t* k) {
                path_rounded_rect(k, {foot.x - 4, foot.y - size, 8, size * 0.26f}, 3);
              },
              calm(palette::natural_wood), Outline::detail);
        }
      }
      // Leaves 22 to 40 units between one toy's space and the next, so the row looks casually
      // placed.
      x += size + 22 + pick.next() * 18;
      ++kind;
    }
  }
  draw_shape(
      cr, [&](cairo_t* c) { path_rounded_rect(c, board, 5); }, wood, Outline::prop,
      [&](cairo_t* c, Rect box) { draw_wood_grain(c, box, wood, seed + 3, 5); });
  shade_band(cr, {board.x, board.y + board.h + 2, board.w, 14}, 0.14f, true);
}

// Tool heights follow the board, but their widths are fixed. The widest, the hammer head, is 48
// units, so a board under about 200 units wide crowds its tools.
void draw_tool_board(cairo_t* cr, Rect board, std::uint32_t seed) {
  const Color wood = calm(palette::natural_wood, 0.25f);
  draw_shape(
      cr, [&](cairo_t* c) { path_rounded_rect(c, board, 14); }, wood, Outline::prop,
      [&](cairo_t* c, Rect box) { draw_wood_grain(c, box, wood, seed, 14); });
  set_source(cr, Color{palette::outline.r, palette::outline.g, palette::outline.b, 0.3f});
  for (float y = board.y + 18; y < board.y + board.h - 10; y += 24) {
    for (float x = board.x + 18; x < board.x + board.w - 10; x += 24) {
      cairo_arc(cr, x, y, 2.2, 0, 2 * k_pi);
      cairo_fill(cr);
    }
  }
  // The tools, spaced evenly: a hammer, a saw, a ruler and a screwdriver.
  const float step = board.w / 4;
  const float top = board.y + 22;
  // Leaves 22 units free above and below the tools, matching `top`.
  const float h = board.h - 44;
  const Color handle = calm(palette::wood_light);
  const Color metal = calm(Color::from_rgb8(0xA7, 0xB0, 0xBA), 0.1f);
  for (int i = 0; i < 4; ++i) {
    // The middle of the tool's quarter: on a 240-unit board the centres are 30, 90, 150 and 210
    // units from the left.
    const float cx = board.x + step * (static_cast<float>(i) + 0.5f);
    draw_shape(
        cr,
        [&](cairo_t* c) {
          path_ellipse(c, {cx, top - 6}, {4, 4});
        },
        calm(palette::wood_dark), Outline::detail);
    switch (i) {
      case 0:
        draw_shape(
            cr,
            [&](cairo_t* c) {
              path_rounded_rect(c, {cx - 6, top + 12, 12, h - 12}, 5);
            },
            handle, Outline::prop);
        // Drawn after the handle, so that it covers the handle's upper end.
        draw_shape(
            cr,
            [&](cairo_t* c) {
              path_rounded_rect(c, {cx - 24, top, 48, 24}, 9);
            },
            metal, Outline::prop);
        break;
      case 1: {
        const std::array<Vec2, 4> blade{
            {{cx - 16, top + 26}, {cx + 16, top + 26}, {cx + 8, top + h}, {cx - 4, top + h}}};
        draw_shape(
            cr, [&](cairo_t* c) { path_rounded_polygon(c, blade, 6); }, metal, Outline::prop);
        // The grip overlaps the blade's top by 4 units and is drawn over it, hiding the join.
        draw_shape(
            cr,
            [&](cairo_t* c) {
              path_rounded_rect(c, {cx - 20, top, 40, 30}, 12);
            },
            calm(palette::accent_red, 0.45f), Outline::prop);
        break;
      }
      case 2: {
        const Color yellow = calm(palette::accent_yellow, 0.4f);
        draw_shape(
            cr,
            [&](cairo_t* c) {
              path_rounded_rect(c, {cx - 9, top, 18, h}, 5);
            },
            yellow, Outline::prop);
        set_source(cr, palette::outline);
        cairo_set_line_width(cr, 1.5);
        for (float y = top + 8; y < top + h - 4; y += 9) {
          cairo_move_to(cr, cx - 9, y);
          // The step of 9 is odd, so whole y values alternate between odd and even, and the marks
          // between 7 and 5 units long: y = 100 gives a short one, 109 a long one.
          cairo_line_to(cr, cx - (static_cast<int>(y) % 2 ? 2 : 4), y);
        }
        cairo_stroke(cr);
        break;
      }
      default:
        draw_shape(
            cr,
            [&](cairo_t* c) {
              path_rounded_rect(c, {cx - 3, top + h * 0.4f, 6, h * 0.6f}, 3);
            },
            metal, Outline::prop);
        // The handle ends at 0.42 of the height and the shaft starts at 0.4, so the handle covers
        // the shaft's end.
        draw_shape(
            cr,
            [&](cairo_t* c) {
              path_rounded_rect(c, {cx - 10, top, 20, h * 0.42f}, 9);
            },
            calm(palette::accent_blue, 0.45f), Outline::prop);
    }
  }
}

// Builds up from a full wooden disc: the view is painted over its middle, leaving a 14-unit ring
// as the frame, and the bars go on top. The radius must be larger than 14.
void draw_round_window(cairo_t* cr, Vec2 centre, float radius) {
  const Color frame = calm(palette::wood_mid);
  draw_shape(
      cr,
      [&](cairo_t* c) {
        path_ellipse(c, centre, {radius, radius});
      },
      frame, Outline::prop, [&](cairo_t* c, Rect box) { draw_wood_grain(c, box, frame, 91, 6); });
  const float inner = radius - 14;
  cairo_save(cr);
  path_ellipse(cr, centre, {inner, inner});
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, centre.y - inner, 0, centre.y + inner);
  const Color high = calm(Color::from_rgb8(0x9F, 0xCF, 0xEE), 0.2f);
  const Color low = calm(Color::from_rgb8(0xE4, 0xF1, 0xF4), 0.1f);
  cairo_pattern_add_color_stop_rgb(sky, 0, high.r, high.g, high.b);
  cairo_pattern_add_color_stop_rgb(sky, 1, low.r, low.g, low.b);
  cairo_set_source(cr, sky);
  // Keeps the circle as the current path for the clip below; a plain fill would clear it, and the
  // clip would then hide the clouds and the hill.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sky);
  cairo_clip(cr);
  // Two soft clouds and a green hill.
  for (const auto& [x, y, s] :
       std::array<std::array<float, 3>, 2>{{{-0.35f, -0.25f, 1.0f}, {0.3f, 0.05f, 0.8f}}}) {
    const Vec2 c{centre.x + x * inner, centre.y + y * inner};
    set_source(cr, Color{1, 1, 1, 0.85f});
    path_ellipse(cr, c, {inner * 0.3f * s, inner * 0.12f * s});
    path_ellipse(cr, {c.x + inner * 0.1f * s, c.y - inner * 0.08f * s},
                 {inner * 0.16f * s, inner * 0.12f * s});
    // Both ellipses are filled as one path, so the see-through white does not get denser where
    // they overlap.
    cairo_fill(cr);
  }
  set_source(cr, calm(palette::accent_green, 0.35f));
  // Only the top of this ellipse shows: it starts 0.65 of the inner radius below the centre (1.25
  // - 0.6), and the clip cuts off the rest.
  path_ellipse(cr, {centre.x + inner * 0.2f, centre.y + inner * 1.25f},
               {inner * 1.3f, inner * 0.6f});
  cairo_fill(cr);
  // Lifts the clip before the bars and the frame's edge, whose line lies half outside the inner
  // circle.
  cairo_restore(cr);
  // The bars and the inner edge of the frame.
  set_source(cr, palette::outline);
  cairo_set_line_width(cr, 12);
  cairo_move_to(cr, centre.x - inner, centre.y);
  cairo_line_to(cr, centre.x + inner, centre.y);
  cairo_move_to(cr, centre.x, centre.y - inner);
  cairo_line_to(cr, centre.x, centre.y + inner);
  cairo_stroke(cr);
  set_source(cr, frame);
  // The same cross again, 8 wide over 12, which leaves 2 units of outline along both sides of each
  // bar.
  cairo_set_line_width(cr, 8);
  cairo_move_to(cr, centre.x - inner, centre.y);
  cairo_line_to(cr, centre.x + inner, centre.y);
  cairo_move_to(cr, centre.x, centre.y - inner);
  cairo_line_to(cr, centre.x, centre.y + inner);
  cairo_stroke(cr);
  // Stroked last, so the ring's line covers the ends of the bars.
  path_ellipse(cr, centre, {inner, inner});
  stroke_outline(cr, Outline::prop);
  draw_highlight(cr, {centre.x - inner * 0.45f, centre.y - inner * 0.5f},
                 {inner * 0.22f, inner * 0.14f});
}

// Drawn from the legs up: the apron hides the leg tops and the slab hides the apron's upper edge.
// `floor_y` must lie below the apron. Each part has its own seed offset, so no two share a grain.
void draw_table(cairo_t* cr, Rect top, float apron, float floor_y, std::uint32_t seed) {
  const Color leg = calm(palette::wood_mid);
  const Color face = calm(palette::natural_wood, 0.25f);
  const float leg_w = 34;
  const float bottom = top.y + top.h + apron;
  // The middle leg comes last so that a narrow table can use just the first two. A 900-unit top
  // has legs 26, 840 and 433 units from its left edge.
  const std::array<float, 3> legs{top.x + 26, top.x + top.w - 26 - leg_w,
                                  top.x + top.w / 2 - leg_w / 2};
  for (size_t i = 0; i < (top.w > 700 ? 3u : 2u); ++i) {
    const float x = legs[i];
    draw_contact_shadow(cr, {x + leg_w / 2, floor_y}, {leg_w * 1.1f, 7});
    draw_shape(
        cr,
        [&](cairo_t* c) {
          // Starts 10 units up behind the apron and ends 2 units below floor_y, inside the contact
          // shadow.
          path_rounded_rect(c, {x, bottom - 10, leg_w, floor_y - bottom + 12}, 8);
        },
        leg, Outline::prop,
        [&](cairo_t* c, Rect box) {
          draw_wood_grain(c, box, leg, seed + static_cast<std::uint32_t>(i), 6);
        });
  }
  draw_shape(
      cr,
      [&](cairo_t* c) {
        path_rounded_rect(c, {top.x + 10, top.y + top.h - 6, top.w - 20, apron + 6}, 8);
      },
      leg, Outline::prop, [&](cairo_t* c, Rect box) { draw_wood_grain(c, box, leg, seed + 7, 8); });
  draw_shape(
      cr, [&](cairo_t* c) { path_rounded_rect(c, top, 12); }, face, Outline::prop,
      [&](cairo_t* c, Rect box) { draw_wood_grain(c, box, face, seed + 9, 9); });
}

void draw_toy_bench(cairo_t* cr, float x0, float x1, float top, float thickness, float leg,
                    std::uint32_t seed) {
  const Color legs = calm(palette::wood_dark);
  const Color plank = calm(palette::wood_mid, 0.25f);
  const float leg_w = 16;
  // The floor height follows from the other sizes: top 400, thickness 14 and legs of 30 put it at
  // 444. To stand the bench on a given floor, the caller works back to `top`.
  const float floor_y = top + thickness + leg;
  // One shadow for the whole bench, 4% wider than the plank.
  draw_contact_shadow(cr, {(x0 + x1) / 2, floor_y}, {(x1 - x0) * 0.52f, 6});
  for (float x : {x0 + 18, x1 - 18 - leg_w}) {
    draw_shape(
        cr,
        [&](cairo_t* c) {
          // Begins 4 units up behind the plank, which is drawn afterwards, and ends exactly on the
          // floor.
          path_rounded_rect(c, {x, top + thickness - 4, leg_w, leg + 4}, 5);
        },
        legs, Outline::prop);
  }
  draw_shape(
      cr,
      [&](cairo_t* c) {
        path_rounded_rect(c, {x0, top, x1 - x0, thickness}, 4);
      },
      plank, Outline::prop, [&](cairo_t* c, Rect box) { draw_wood_grain(c, box, plank, seed, 5); });
}

// Uses `base` as it is given, without calming it.
void draw_rug(cairo_t* cr, Vec2 centre, Vec2 radii, Color base) {
  draw_contact_shadow(cr, {centre.x, centre.y + 4}, {radii.x * 1.02f, radii.y * 1.1f});
  const std::array<Color, 3> rings{base, calm(palette::accent_yellow, 0.45f), lighter(base, 0.25f)};
  for (int i = 0; i < 5; ++i) {
    // Ellipses of 1, 0.81, 0.62, 0.43 and 0.24 of the full size, largest first, since each covers
    // the middle of the one before and leaves a ring showing.
    const float f = 1 - static_cast<float>(i) * 0.19f;
    draw_shape(
        cr,
        [&](cairo_t* c) {
          path_ellipse(c, centre, {radii.x * f, radii.y * f});
        },
        rings[static_cast<size_t>(i) % rings.size()], i == 0 ? Outline::prop : Outline::detail);
  }
}

}  // namespace wk::assetgen
