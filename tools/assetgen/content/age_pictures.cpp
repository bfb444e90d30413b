#include "content/age_pictures.h"

#include <string>

#include "canvas.h"
#include "game/parents/age_input_table.h"
#include "house_style.h"
#include "picture_files.h"
#include "shapes.h"

namespace wk::assetgen {

namespace {

constexpr Color k_field = Color::from_rgb8(0xFF, 0xDC, 0x73);
constexpr Color k_frame = Color::from_rgb8(0xF2, 0xF2, 0xF5);
constexpr Color k_band = Color::from_rgb8(0xFF, 0xF1, 0xC4);

// A soft, warm rounded field the year sits on; it blinks until a year is chosen.
Canvas draw_select(int w, int h) {
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_rounded_rect(k, {3, 3, fw - 6, fh - 6}, 18);
      },
      k_field, Outline::none);
  draw_highlight(cr, {fw * 0.3f, fh * 0.22f}, {fw * 0.16f, 5});
  return canvas;
}

// The wheel's card: a pale rounded panel with a warm band where the chosen row stands.
Canvas draw_wheel_frame(int w, int h) {
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_rounded_rect(k, {4, 4, fw - 8, fh - 8}, 28);
      },
      k_frame, Outline::detail);
  // The band lies 15 units above the picture's centre: the wheel's rows centre on the wheel,
  // and the frame is drawn 15 units lower to leave room for the buttons.
  draw_shape(
      cr,
      [&](cairo_t* k) {
        path_rounded_rect(k, {14, fh / 2 - 15 - 40, fw - 28, 80}, 12);
      },
      k_band, Outline::none);
  return canvas;
}

}  // namespace

std::vector<Job> age_jobs(BuildContext& build) {
  std::vector<Job> jobs;
  jobs.push_back({std::string(game::age_select_picture.path), [&build] {
                    const auto& s = game::age_select_picture;
                    return write_picture(build, s.path, draw_select(s.width, s.height));
                  }});
  jobs.push_back({std::string(game::age_wheel_frame_picture.path), [&build] {
                    const auto& s = game::age_wheel_frame_picture;
                    return write_picture(build, s.path, draw_wheel_frame(s.width, s.height));
                  }});
  return jobs;
}

}  // namespace wk::assetgen
