// The child's own shelves in the hall: two low benches on the floor either side of the master,
// six places each, where the toys the child has finished stand. The hall's background draws the
// benches from these numbers; the shelf puts the toys on them.
#pragma once

#include <array>
#include <cstddef>

#include "platform/geometry.h"

namespace wk::game {

struct ShelfBench {
  float left = 0;  // the plank's ends, design units
  float right = 0;
};

// The plank's top (where the toys' feet stand) and the benches, clear of the doors' touch areas
// (which end at y 450), the master's rug and the parents' button.
inline constexpr float shelf_plank_top = 526;
inline constexpr float shelf_plank_thickness = 9;
inline constexpr float shelf_leg_height = 16;
inline constexpr std::array<ShelfBench, 2> shelf_benches{{{20, 380}, {656, 1016}}};
inline constexpr size_t shelf_places_per_bench = 6;
inline constexpr size_t shelf_places = shelf_benches.size() * shelf_places_per_bench;

// Each toy is fitted into this box standing on the plank, centred on its place.
inline constexpr float shelf_toy_width = 54;
inline constexpr float shelf_toy_height = 60;
// Behind the master and the fairy, in front of the background.
inline constexpr float shelf_toy_depth = -0.5f;

// A toy whose pictures have not arrived yet (a browser still downloading them) is looked for
// again this often (frames).
inline constexpr int shelf_wait_frames = 15;

// A tap rocks the toy about its feet: this many frames, this far each way (degrees), this many
// swings.
inline constexpr int shelf_wiggle_frames = 42;
inline constexpr float shelf_wiggle_degrees = 12;
inline constexpr float shelf_wiggle_swings = 2;

// Where the feet of the toy on place `k` stand (left bench first, left to right).
constexpr Vec2 shelf_place_feet(size_t k) {
  const ShelfBench& bench = shelf_benches[(k / shelf_places_per_bench) % shelf_benches.size()];
  const float step = (bench.right - bench.left) / static_cast<float>(shelf_places_per_bench);
  const float i = static_cast<float>(k % shelf_places_per_bench);
  return {bench.left + step * (i + 0.5f), shelf_plank_top};
}

}  // namespace wk::game
