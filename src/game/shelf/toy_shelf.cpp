/*
 * Stands the kept toys on the hall's benches and rocks them when tapped. create_shelf makes one
 * shelf_toy per toy shown; each waits until its pictures are in the data, then builds a workshop
 * figure, shrinks it into its place and remembers where it rests. The figure is a scene object of
 * its own, reached through a handle, while the shelf_toy takes the taps, moves the figure step by
 * step and destroys it when it goes itself.
 */
#include "game/shelf/toy_shelf.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

#include "game/game.h"
#include "game/shelf/shelf_table.h"
#include "game/workshop/packaging/pack_table.h"
#include "game/workshop/solid/g8_solid_toy.h"
#include "game/workshop/solid/solid_parts_table.h"
#include "game/workshop/stuffed/g8_stuf_toy.h"
#include "platform/log.h"

namespace wk::game {

namespace {

g8_solid_toy& make_figure(Scene& scene, const KeptToy& toy, g8_solid_toy*) {
  // An index outside the table becomes the robot. pictures_there makes the same choice, so the
  // pictures checked are those of the figure made.
  const int type = toy.toy >= 0 && toy.toy < solid_toy_count ? toy.toy : solid_robot;
  const SolidPackToy& place = solid_pack_toys[type];
  auto& figure = scene.create<g8_solid_toy>(place.start, shelf_toy_depth);
  figure.pack_start = place.start;
  figure.kept_colours = toy.colours;
  figure.show_parts(type, place.scale);
  return figure;
}

g8_stuf_toy& make_figure(Scene& scene, const KeptToy& toy, g8_stuf_toy*) {
  auto& figure = scene.create<g8_stuf_toy>({0, 0}, shelf_toy_depth);
  figure.show_body(toy.toy);
  figure.col = toy.colours.empty() ? k_white : toy.colours.front();
  wear_accessories(figure, figure.toy, toy.accessory);
  return figure;
}

// Whether every picture the figure of `toy` is drawn from is in the data (in a tablet's browser
// the workshops' pictures arrive while the hall is already on screen).
bool pictures_there(const Storage& storage, const KeptToy& toy) {
  if (toy.kind == KeptToy::Kind::solid) {
    const int type = toy.toy >= 0 && toy.toy < solid_toy_count ? toy.toy : solid_robot;
    return std::all_of(
        solid_toy_parts[type].parts.begin(), solid_toy_parts[type].parts.end(),
        [&](const SolidPartSpec& part) { return storage.data_exists(part.picture); });
  }
  const int type = toy.toy >= 0 && toy.toy < stuffed_toy_count ? toy.toy : stuf_bear;
  const StuffedToySpec& info = stuffed_toys[type];
  if (!storage.data_exists(info.fill_pictures[2])) return false;
  for (int k = 0; k < worn_count(info); ++k) {
    // Slot 0 wears the child's choice, clamped to the choices. Later slots have fixed files after
    // them: slot 1 takes index choice_accessory_count, slot 2 the next.
    const int file = k == 0 ? std::clamp(toy.accessory, 0, choice_accessory_count - 1)
                            : k + choice_accessory_count - 1;
    if (!storage.data_exists(info.accessories[file].path)) return false;
  }
  return true;
}

// Makes the figure of `toy`, shrunk into the place's box with its feet on the plank.
template <class Figure>
pack_toy& stand_figure(Scene& scene, const KeptToy& toy, Vec2 feet) {
  // The null pointer is never read; its type alone picks the make_figure overload.
  Figure& figure = make_figure(scene, toy, static_cast<Figure*>(nullptr));
  // The figure only shows: the place in front of it takes the taps.
  figure.mt_enable = false;
  const std::optional<Rect> box = figure.figure_bounds();
  // Without a real box there is nothing to divide by, so the figure keeps its size, its position
  // half a box above the plank.
  if (!box || box->w <= 0 || box->h <= 0) {
    figure.pos = {feet.x, feet.y - shelf_toy_height / 2};
    return figure;
  }
  // The smaller ratio makes both sides fit: a 108 by 100 figure gets min(0.5, 0.6) = 0.5 and
  // stands 54 by 50.
  const float k = std::min(shelf_toy_width / box->w, shelf_toy_height / box->h);
  figure.scale = figure.scale * k;
  if constexpr (std::is_same_v<Figure, g8_solid_toy>) figure.spread *= k;
  // The box shrinks about the figure's position.
  const Vec2 bottom_middle{box->x + box->w / 2, box->y + box->h};
  // If the feet lie (10, 40) from the position and k is 0.5, they end (5, 20) from it, so the
  // position goes that far back from the place's feet.
  figure.pos = feet - (bottom_middle - figure.pos) * k;
  return figure;
}

}  // namespace

void shelf_toy::on_create() {
  stand_when_there();
}

void shelf_toy::stand_when_there() {
  if (!pictures_there(engine().platform().storage, toy_)) {
    // Looked for again a little later; the place stays empty meanwhile.
    if (!waiting_) log(LogLevel::info, "shelf: place ", place_, " waits for its toy's pictures");
    waiting_ = true;
    return;
  }
  waiting_ = false;
  Scene& s = scene();
  const Vec2 feet = shelf_place_feet(place_);
  pack_toy& figure = toy_.kind == KeptToy::Kind::solid ? stand_figure<g8_solid_toy>(s, toy_, feet)
                                                       : stand_figure<g8_stuf_toy>(s, toy_, feet);
  rest_ = figure.pos;
  figure_ = s.handle_of(figure);
}

std::optional<Rect> shelf_toy::touch_box() const {
  const Vec2 feet = shelf_place_feet(place_);
  return Rect{feet.x - shelf_toy_width / 2, feet.y - shelf_toy_height, shelf_toy_width,
              shelf_toy_height};
}

void shelf_toy::on_release_over() {
  if (!figure_) return;
  game().sounds.snd("snd_happy");
  wiggle_frame_ = 0;
}

void shelf_toy::on_step() {
  // With 15 wait frames the data is asked on the 15th, 30th and later steps, not on each one.
  if (waiting_ && ++wait_frames_ % shelf_wait_frames == 0) stand_when_there();
  if (wiggle_frame_ < 0) return;
  pack_toy* figure = figure_.get();
  if (!figure) {
    wiggle_frame_ = -1;
    return;
  }
  ++wiggle_frame_;
  const float t = static_cast<float>(wiggle_frame_) / shelf_wiggle_frames;
  if (t >= 1) {
    wiggle_frame_ = -1;
    figure->angle = 0;
    figure->pos = rest_;
    return;
  }
  // Swings that die away, rocking about the feet so the toy stays on its plank.
  const float swing = std::sin(t * shelf_wiggle_swings * 2 * std::numbers::pi_v<float>);
  // The sine peaks near t = 1/8 with 12 * 7/8 = 10.5 degrees, and near t = 5/8 with only 4.5.
  figure->angle = shelf_wiggle_degrees * swing * (1 - t);
  const Vec2 feet = shelf_place_feet(place_);
  // Worked out from rest_ each time, so rounding does not add up over the frames.
  figure->pos = feet + turned(rest_ - feet, figure->angle);
}

void shelf_toy::on_destroy() {
  if (pack_toy* figure = figure_.get()) figure->destroy();
}

void create_shelf(Game& game) {
  const std::vector<KeptToy> toys = read_kept_toys(game.engine.platform().storage);
  Scene& scene = game.engine.scene();
  // The end of the list is shown when it is too long: of 15 toys, places 0 to 11 get entries 3 to
  // 14.
  const size_t shown = std::min(toys.size(), shelf_places);
  for (size_t k = 0; k < shown; ++k)
    scene.create<shelf_toy>(shelf_place_feet(k), shelf_toy_depth, toys[toys.size() - shown + k], k);
}

}  // namespace wk::game
