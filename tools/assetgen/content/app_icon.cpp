/*
 * Turns each listed icon size into a job that draws the picture and writes it under that size's
 * path. The drawing has one set of coordinates on a 128-unit square, and a cairo scale fits it to
 * the canvas. Shapes are painted back to front, so the order of the calls decides what covers
 * what.
 */
#include "content/app_icon.h"

#include <cmath>
#include <numbers>

#include "house_style.h"
#include "palette.h"
#include "picture_files.h"
#include "shapes.h"

namespace wk::assetgen {

namespace {

// The design is 128 units square; every size scales it.
constexpr float k_design = 128;
constexpr Color k_fur = Color::from_rgb8(0xC9, 0x8B, 0x5A);
constexpr Color k_inner_ear = Color::from_rgb8(0xF2, 0xB8, 0xA0);
constexpr Color k_muzzle = palette::natural_wood;
constexpr Color k_dark = Color::from_rgb8(0x5A, 0x3B, 0x2E);

void ellipse(cairo_t* cr, Vec2 centre, Vec2 radii, Color c, Outline weight) {
  draw_shape(
      cr, [&](cairo_t* k) { path_ellipse(k, centre, radii); }, c, weight);
}

}  // namespace

std::string app_icon_path(int size) {
  return "icons/workshop_" + std::to_string(size) + ".png";
}

Canvas draw_app_icon(int size) {
  Canvas canvas(size, size);
  cairo_t* cr = canvas.cr();
  const double scale = size / k_design;
  // Line widths set below are in design units too: at size 16 the scale is 0.125, so the 3.0 smile
  // stroke comes out 0.375 pixels wide.
  cairo_scale(cr, scale, scale);
  // The small sizes get bolder outlines, or they would fade to nothing.
  const Outline frame = size < 48 ? Outline::character : Outline::prop;
  draw_shape(
      cr,
      [](cairo_t* k) {
        path_rounded_rect(k, {5, 5, 118, 118}, 28);
      },
      palette::accent_blue, frame);
  draw_highlight(cr, {38, 22}, {22, 8});
  // Ears behind the head, then the head, the muzzle, the nose and the eyes.
  for (const float x : {34.0f, 94.0f}) {
    ellipse(cr, {x, 40}, {17, 17}, k_fur, Outline::character);
    ellipse(cr, {x, 40}, {8.5f, 8.5f}, k_inner_ear, Outline::none);
  }
  ellipse(cr, {64, 72}, {42, 38}, k_fur, Outline::character);
  draw_highlight(cr, {46, 52}, {12, 7});
  ellipse(cr, {64, 88}, {19, 14}, k_muzzle, Outline::detail);
  ellipse(cr, {64, 81}, {7.5f, 5.5f}, k_dark, Outline::none);
  for (const float x : {48.0f, 80.0f}) {
    ellipse(cr, {x, 66}, {5.5f, 6.5f}, k_dark, Outline::none);
    ellipse(cr, {x + 1.5f, 64}, {1.8f, 1.8f}, Color{1, 1, 1, 0.9f}, Outline::none);
  }
  // A small smile under the nose.
  set_source(cr, k_dark);
  cairo_set_line_width(cr, size < 48 ? 3.0 : 2.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 64, 86);
  cairo_line_to(cr, 64, 91);
  // Angles grow clockwise on screen as y points down, so this arc starts at (64, 91) and dips
  // below it to the left.
  cairo_arc(cr, 58, 91, 6, 0, std::numbers::pi * 0.8);
  // Starts a new subpath; otherwise a line would join the left arc's end to the right arc.
  cairo_move_to(cr, 64, 91);
  cairo_arc_negative(cr, 70, 91, 6, std::numbers::pi, std::numbers::pi * 0.2);
  cairo_stroke(cr);
  return canvas;
}

std::vector<Job> app_icon_jobs(BuildContext& build) {
  std::vector<Job> jobs;
  for (const int size : app_icon_sizes) {
    // The size is captured by value because the loop variable is gone once the loop ends; `build`
    // is held by reference and must outlive the jobs.
    jobs.push_back({app_icon_path(size), [&build, size] {
                      return write_picture(build, app_icon_path(size), draw_app_icon(size));
                    }});
  }
  return jobs;
}

}  // namespace wk::assetgen
