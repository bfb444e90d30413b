/*
 * Turns the workshop's tables into a list of drawing jobs, each of which draws one canvas and
 * hands it to write_picture under the path the table gives. The finished toy is layered from the
 * same body and accessory drawings that are written as separate pictures, so a worn accessory
 * matches its own picture. Everything is placed from the canvas centre, which stands for the toy's
 * centre, so one table spot fits canvases of different sizes. Printed markings take an extra pass
 * that reads the pixels of the full body and trims the marking to its cloth.
 */
#include "content/stuffed_assets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/solid_toy_model.h"
#include "content/stuffed_accessories.h"
#include "content/stuffed_animals.h"
#include "content/stuffed_props.h"
#include "game/workshop/solid/palette_table.h"
#include "game/workshop/stuffed/fabric_table.h"
#include "game/workshop/stuffed/filling_table.h"
#include "game/workshop/stuffed/stuffed_toy_table.h"
#include "house_style.h"
#include "picture_files.h"

namespace wk::assetgen {

namespace {

// The remainder keeps the index inside the table whatever number comes in: with nine toys, 9 gives
// entry 0 again.
const game::StuffedToySpec& toy_entry(int toy) {
  return game::stuffed_toys[static_cast<size_t>(toy) % game::stuffed_toys.size()];
}

// The first entry with a matching name wins, and a name that is not in the palette gets the
// fallback colour instead of failing.
Color fabric_colour(std::string_view name) {
  for (const game::NamedColour& c : game::fabric_palette)
    if (c.name == name) return c.rgb.color();
  return game::fabric_other.color();
}

// The body drawn on a canvas of `size` whose centre texel is the toy's centre, as the game
// places it.
Canvas body_canvas(int toy, int step, game::PictureSize size) {
  // The origin moves to the middle of the canvas before drawing, because the animals are designed
  // around (0, 0). put_accessory and clip_to_body halve the canvas size too, so all three must
  // change together or accessories drift off the body.
  Canvas canvas(size.w, size.h);
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  cairo_translate(cr, size.w / 2, size.h / 2);
  draw_stuffed_body(cr, stuffed_animal(toy), step);
  cairo_restore(cr);
  return canvas;
}

// Choice accessories go on the head when the toy's eyes (an extra of their own) sit below the
// choice spot, where a bow tie or a necklace would cover them.
Worn worn_for(const game::StuffedToySpec& t, int j) {
  // Picture numbers run through the choice accessories first and the extras after them, so extra e
  // is picture choice_accessory_count + e. Extras are never raised; the search below serves choice
  // accessories alone. With y pointing down, a larger y means that the eyes sit lower than the
  // choice spot.
  if (j >= game::choice_accessory_count) return Worn::as_drawn;
  for (int e = 0; e < t.extra_count; ++e) {
    const int picture = game::choice_accessory_count + e;
    if (accessory_kind(t.accessories[static_cast<size_t>(picture)].look) == AccessoryKind::eyes &&
        game::accessory_spot(t, picture).y > t.choice_spot.y)
      return Worn::high;
  }
  return Worn::as_drawn;
}

// The accessory is pasted on a layer as large as the target and then composed over it, so what is
// already there shows around it. The spot is the accessory's middle: on a canvas 300 wide, a spot
// at x = -20.5 and a picture 80 wide give 150 - 20.5 = 129.5, cut to 129, less 40, so the left
// edge lands at 89.
void put_accessory(Canvas& on, int toy, int j) {
  const game::StuffedToySpec& t = toy_entry(toy);
  const game::AccessoryPicture& a = t.accessories[static_cast<size_t>(j)];
  const Canvas picture = draw_stuffed_accessory(toy, j);
  const Vec2 spot = game::accessory_spot(t, j);
  Canvas layer(on.width(), on.height());
  layer.paste(picture, static_cast<int>(on.width() / 2 + spot.x) - a.size.w / 2,
              static_cast<int>(on.height() / 2 + spot.y) - a.size.h / 2);
  compose_over(on, layer);
}

// Markings printed on the fur (a giraffe's spots) stay on one piece of the body's cloth: of the
// cloth under the marking's picture (pale pixels, apart from the dark outlines, which also part
// the neck from the back), the largest piece is kept, `k_marking_inset` pixels in from its edges,
// and every pixel of the marking elsewhere is cleared, so none sticks out past an outline.
constexpr int k_marking_inset = 3;
// Counted over one connected patch of visible pixels: 119 pixels are cleared, 120 stay.
constexpr size_t k_smallest_marking = 120;  // pixels

// Works in the marking's own pixel grid: map the cloth below it, find the largest piece, shift the
// marking towards that piece, clear what lies outside, then drop small remains. The full body
// (step 2) is the reference because that is the shape the finished toy has.
void clip_to_body(Canvas& marking, int toy, int j) {
  const game::StuffedToySpec& t = toy_entry(toy);
  const game::AccessoryPicture& a = t.accessories[static_cast<size_t>(j)];
  Canvas body = body_canvas(toy, 2, t.body_size);
  const Vec2 spot = game::accessory_spot(t, j);
  // Top left corner of the marking in body pixels, found with the same rounding as in
  // put_accessory. A different rounding here would shift the cut against the outline it has to
  // follow.
  const int x0 = static_cast<int>(body.width() / 2 + spot.x) - a.size.w / 2;
  const int y0 = static_cast<int>(body.height() / 2 + spot.y) - a.size.h / 2;
  const int w = marking.width(), h = marking.height();
  // Cairo may still hold back drawing, so the surface is flushed before its pixels are read
  // directly.
  cairo_surface_flush(body.surface());
  const unsigned char* body_data = cairo_image_surface_get_data(body.surface());
  const int body_stride = cairo_image_surface_get_stride(body.surface());
  if (body_data == nullptr) return;
  // Cloth: opaque and pale (the outline is dark; the sewn seams' dashes count as cloth).
  auto cloth_at = [&](int bx, int by) {
    // Places outside the body picture count as no cloth, which also keeps the inset test below
    // from reading past the pixel data.
    if (bx < 0 || by < 0 || bx >= body.width() || by >= body.height()) return false;
    // The stride is in bytes, so the row offset is added before the pointer becomes one to 32-bit
    // pixels.
    const std::uint32_t px = reinterpret_cast<const std::uint32_t*>(
        body_data + static_cast<size_t>(by) * body_stride)[bx];
    const int alpha = static_cast<int>(px >> 24);
    const int most = std::max({static_cast<int>((px >> 16) & 0xFF),
                               static_cast<int>((px >> 8) & 0xFF), static_cast<int>(px & 0xFF)});
    // Colours are stored multiplied by alpha, so near-full opacity is required before brightness
    // means anything. The strongest channel decides: the shade cloth reaches 217 and passes, the
    // button brown only 74 and fails, so button eyes are holes in the cloth too.
    return alpha >= 250 && most > 120;
  };
  std::vector<char> cloth(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool all = true;
      // A pixel counts only if the whole disc around it is cloth, which pulls the edge in evenly
      // on all sides. With an inset of 3, the offset (2, 2) is tested (8 <= 9) and (3, 1) is not
      // (10 > 9). The search stops at the first miss.
      for (int dy = -k_marking_inset; dy <= k_marking_inset && all; ++dy)
        for (int dx = -k_marking_inset; dx <= k_marking_inset && all; ++dx)
          if (dx * dx + dy * dy <= k_marking_inset * k_marking_inset)
            all = cloth_at(x0 + x + dx, y0 + y + dy);
      cloth[static_cast<size_t>(y) * w + x] = all;
    }
  // The largest piece of it.
  std::vector<int> piece(cloth.size(), -1);
  int best = -1;
  size_t best_size = 0;
  // Flood fill with its own stack, so a large piece cannot exhaust the call stack. A piece is
  // named by the index of its first pixel, which is unique and never clashes with -1 for
  // unvisited.
  for (size_t start = 0; start < cloth.size(); ++start) {
    if (!cloth[start] || piece[start] >= 0) continue;
    const int id = static_cast<int>(start);
    std::vector<size_t> todo{start};
    piece[start] = id;
    size_t size = 0;
    while (!todo.empty()) {
      const size_t i = todo.back();
      todo.pop_back();
      ++size;
      const int x = static_cast<int>(i % w), y = static_cast<int>(i / w);
      // Only side neighbours join, so two areas that touch at a corner stay separate pieces.
      for (const auto& [dx, dy] :
           {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
        const size_t n = static_cast<size_t>(ny) * w + nx;
        if (!cloth[n] || piece[n] >= 0) continue;
        // Marked when pushed, not when popped, so no pixel enters the stack twice and the size
        // stays a true count.
        piece[n] = id;
        todo.push_back(n);
      }
    }
    // On a tie the piece met first, from the top row down, is kept.
    if (size > best_size) best = id, best_size = size;
  }
  // The marking is centred on that piece first, so as much of it as can stays.
  double cx = 0, cy = 0;
  size_t count = 0;
  for (size_t i = 0; i < piece.size(); ++i) {
    if (piece[i] != best) continue;
    cx += static_cast<double>(i % w), cy += static_cast<double>(i / w);
    ++count;
  }
  if (count > 0) {
    // Held so that nothing of it reaches the picture's edge.
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (marking.alpha_at(x, y) > 0)
          left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
          bottom = std::max(bottom, y);
    // The shift takes the picture's middle to the mean position of the piece: w = 100 and a mean x
    // of 60.5 give 60.5 - 49.5 = 11. The limits leave two empty columns at each side, so a marking
    // painted up to column 90 moves by 7 at most. std::clamp needs its limits in order, which
    // holds while the painted part is at most w - 4 wide; the same goes for the height.
    const int dx = std::clamp(static_cast<int>(std::lround(cx / count - (w - 1) / 2.0)), 2 - left,
                              w - 3 - right);
    const int dy = std::clamp(static_cast<int>(std::lround(cy / count - (h - 1) / 2.0)), 2 - top,
                              h - 3 - bottom);
    Canvas moved(w, h);
    moved.paste(marking, dx, dy);
    marking = std::move(moved);
  }
  // Fetched only now, since the shift above may have replaced the marking's canvas and its
  // surface.
  cairo_surface_t* surface = marking.surface();
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  if (data == nullptr) return;
  // Returns a reference, so the same helper tests a pixel and clears it. Zero is a fully
  // transparent pixel.
  auto word = [&](int x, int y) -> std::uint32_t& {
    return reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride)[x];
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (piece[static_cast<size_t>(y) * w + x] != best) word(x, y) = 0;
  // A sliver left of a spot cut at the edge looks like a crumb: what is left of it goes too.
  std::vector<char> seen(static_cast<size_t>(w) * h, 0);
  for (int sy = 0; sy < h; ++sy)
    for (int sx = 0; sx < w; ++sx) {
      if (seen[static_cast<size_t>(sy) * w + sx] || word(sx, sy) == 0) continue;
      std::vector<std::pair<int, int>> blob{{sx, sy}}, todo{{sx, sy}};
      seen[static_cast<size_t>(sy) * w + sx] = 1;
      while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        for (const auto& [dx, dy] :
             {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          char& s = seen[static_cast<size_t>(ny) * w + nx];
          if (s || word(nx, ny) == 0) continue;
          s = 1;
          todo.push_back({nx, ny});
          blob.push_back({nx, ny});
        }
      }
      if (blob.size() < k_smallest_marking)
        for (const auto& [x, y] : blob) word(x, y) = 0;
    }
  // The pixels were changed behind cairo's back, so it must be told before the surface is drawn
  // from again.
  cairo_surface_mark_dirty(surface);
}

}  // namespace

Canvas draw_stuffed_accessory(int toy, int j) {
  const game::StuffedToySpec& t = toy_entry(toy);
  const game::AccessoryPicture& a = t.accessories[static_cast<size_t>(j)];
  Canvas canvas = draw_accessory(a.look, a.size.w, a.size.h, worn_for(t, j));
  // Trimmed here and not in put_accessory, so the separate picture and the finished toy get the
  // same cut.
  if (accessory_kind(a.look) == AccessoryKind::spots) clip_to_body(canvas, toy, j);
  return canvas;
}

Canvas draw_stuffed_fill(int toy, int step) {
  return body_canvas(toy, step, toy_entry(toy).body_size);
}

Canvas draw_stuffed_ready(int toy) {
  const game::StuffedToySpec& t = toy_entry(toy);
  const StuffedAnimal& animal = stuffed_animal(toy);
  Canvas canvas(t.ready_size.w, t.ready_size.h);
  draw_contact_shadow(canvas.cr(), {t.ready_size.w / 2.0f, t.ready_size.h / 2 + animal.feet_y + 2},
                      {animal.width * 0.55f, 12});
  // Worn as the figure wears them: the extras behind the body, the body in its natural fabric,
  // the other extras, and the choice accessory on top.
  const int first_extra = game::choice_accessory_count;
  // The highest numbers lie furthest back. With 3 choice accessories, 4 extras and 2 behind,
  // last_extra is 6: pictures 6 and 5 go under the body, then 4 and 3 over it, then choice 0.
  // Without extras neither loop runs.
  const int last_extra = first_extra + t.extra_count - 1;
  for (int j = last_extra; j > last_extra - t.behind_count; --j) put_accessory(canvas, toy, j);
  Canvas body = body_canvas(toy, 2, t.ready_size);
  // Tinted on its own canvas before it joins the rest, so the shadow and the accessories keep
  // their own colours.
  tint_canvas(body, fabric_colour(t.natural_fabric));
  compose_over(canvas, body);
  for (int j = last_extra - t.behind_count; j >= first_extra; --j) put_accessory(canvas, toy, j);
  put_accessory(canvas, toy, 0);
  return canvas;
}

// The jobs run after this function has returned, so they copy their numbers and paths. `build` is
// held by reference and must outlive them, as must the table text that the copied path views point
// into.
std::vector<Job> stuffed_jobs(BuildContext& build) {
  std::vector<Job> jobs;
  for (int toy = 0; toy < game::stuffed_toy_count; ++toy) {
    const game::StuffedToySpec& t = toy_entry(toy);
    for (int step = 0; step < 3; ++step) {
      const std::string_view path = t.fill_pictures[static_cast<size_t>(step)];
      jobs.push_back({std::string(path), [&build, toy, step, path] {
                        return write_picture(build, path, draw_stuffed_fill(toy, step));
                      }});
    }
    jobs.push_back({std::string(t.ready_picture), [&build, toy, path = t.ready_picture] {
                      return write_picture(build, path, draw_stuffed_ready(toy));
                    }});
    for (int j = 0; j < t.picture_count; ++j) {
      const std::string_view path = t.accessories[static_cast<size_t>(j)].path;
      jobs.push_back({std::string(path), [&build, toy, j, path] {
                        return write_picture(build, path, draw_stuffed_accessory(toy, j));
                      }});
    }
  }
  // The pictures from here on belong to no single toy, so they are queued once, outside the loop.
  jobs.push_back({std::string(game::cloth_roll_picture), [&build] {
                    return write_picture(
                        build, game::cloth_roll_picture,
                        draw_fabric_roll(game::cloth_roll_size.w, game::cloth_roll_size.h));
                  }});
  jobs.push_back({std::string(game::wool_bag_front_picture), [&build] {
                    return write_picture(build, game::wool_bag_front_picture,
                                         draw_wool_bag_front(game::wool_bag_front_size.w,
                                                             game::wool_bag_front_size.h));
                  }});
  jobs.push_back({std::string(game::wool_bag_back_picture), [&build] {
                    return write_picture(
                        build, game::wool_bag_back_picture,
                        draw_wool_bag_back(game::wool_bag_back_size.w, game::wool_bag_back_size.h));
                  }});
  for (size_t i = 0; i < game::wool_tuft_pictures.size(); ++i) {
    const std::string_view path = game::wool_tuft_pictures[i];
    jobs.push_back(
        {std::string(path), [&build, path, i] {
           // The tuft's index also goes to the drawing function, so each path is tied to its own
           // tuft number.
           return write_picture(
               build, path,
               draw_wool_tuft(game::wool_tuft_size.w, game::wool_tuft_size.h, static_cast<int>(i)));
         }});
  }
  return jobs;
}

}  // namespace wk::assetgen
