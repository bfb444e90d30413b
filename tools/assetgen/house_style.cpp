/*
 * Paints shapes in one common style on a cairo context. draw_shape runs the whole sequence: the
 * caller's path is built, fill_lit shades it, an optional decoration is clipped to it and
 * stroke_outline finishes it. The current path is the state passed from step to step, so whether a
 * helper keeps or clears it matters as much as what it paints. Highlights and contact shadows
 * share one ellipse helper and differ only in palette colour.
 */
#include "house_style.h"

#include <algorithm>

#include "palette.h"

namespace wk::assetgen {

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Color lighter(Color c, float amount) {
  return {std::min(1.0f, c.r + (1 - c.r) * amount + c.r * amount * 0.5f),
          std::min(1.0f, c.g + (1 - c.g) * amount + c.g * amount * 0.5f),
          std::min(1.0f, c.b + (1 - c.b) * amount + c.b * amount * 0.5f), c.a};
}

Color darker(Color c, float amount) {
  return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a};
}

void set_source(cairo_t* cr, Color c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void fill_lit(cairo_t* cr, Color base) {
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* gradient = cairo_pattern_create_linear(x0, y0, x1, y1);
  const Color top = lighter(base);
  const Color bottom = darker(base);
  cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(gradient, 0.5, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, gradient);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gradient);
}

void stroke_outline(cairo_t* cr, Outline weight) {
  // No outline still clears the path, so callers find it empty afterwards whatever the weight.
  if (weight == Outline::none) {
    cairo_new_path(cr);
    return;
  }
  set_source(cr, palette::outline);
  cairo_set_line_width(cr, static_cast<double>(weight));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void stroke_outlined(cairo_t* cr, double width, Color c, double border) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  set_source(cr, palette::outline);
  // Width 6 with border 2 strokes 8 wide, then 6 wide on top, leaving 1 visible on each side.
  cairo_set_line_width(cr, width + border);
  cairo_stroke_preserve(cr);
  set_source(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// With a decoration, path is called twice and must build the same shape both times.
void draw_shape(cairo_t* cr, const PathBuilder& path, Color base, Outline weight,
                const Decoration& decoration) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  fill_lit(cr, base);
  if (decoration) {
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    // The inner save confines the clip to the decoration; left in force, it would cut off the
    // outer half of the outline.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    decoration(cr, {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                    static_cast<float>(y1 - y0)});
    cairo_restore(cr);
    // The path is not part of the saved state: build it again for the outline.
    cairo_new_path(cr);
    path(cr);
  }
  stroke_outline(cr, weight);
  cairo_restore(cr);
}

namespace {
void soft_ellipse(cairo_t* cr, Vec2 centre, Vec2 radii, Color c) {
  // A zero radius would make the scale below singular and put cr into an error state.
  if (radii.x <= 0 || radii.y <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  cairo_scale(cr, radii.x, radii.y);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
  cairo_pattern_add_color_stop_rgba(p, 0.55, c.r, c.g, c.b, c.a * 0.8);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 6.283185307179586);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}
}  // namespace

void draw_highlight(cairo_t* cr, Vec2 centre, Vec2 radii) {
  soft_ellipse(cr, centre, radii, palette::highlight);
}

void draw_contact_shadow(cairo_t* cr, Vec2 centre, Vec2 radii) {
  soft_ellipse(cr, centre, radii, palette::contact_shadow);
}

}  // namespace wk::assetgen
