// The nine stuffed animals as compositions of soft fabric shapes, in the coordinates of the toy's
// figure: origin at the toy's centre, y down, scale 1. The same design makes the three fill steps
// (flat and crumpled, half stuffed, full and round) and the finished toy, so accessories sit on
// the spots the toy's table gives them.
#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

#include "content/stuffed_fabric.h"

namespace wk::assetgen {

struct FabricPart {
  SoftShape shape;
  Color cloth = k_pale_cloth;  // pale cloth: it takes the fabric tint
  float seam = 6;              // 0: no stitches (small pieces)
};

struct StuffedAnimal {
  std::vector<FabricPart> parts;  // back to front
  // Face and marks drawn over the parts (button eyes, stitched noses and smiles).
  std::function<void(cairo_t*)> face;
  float feet_y = 0;  // where the toy sits, for its contact shadow
  float width = 0;   // of the shadow
};

// By toy number, 0-8 (bear .. pig); built once.
const StuffedAnimal& stuffed_animal(int toy);

// The body at fill step 0 (empty), 1 (half) or 2 (full) in figure coordinates.
void draw_stuffed_body(cairo_t* cr, const StuffedAnimal& animal, int fill_step);

}  // namespace wk::assetgen
