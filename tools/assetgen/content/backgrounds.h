// The backgrounds of every screen: the hall with its two doors, the parents' wall and the
// workshop's corners for each kind of stage, all one room with one wall and one floor.
#pragma once

#include <string_view>
#include <vector>

#include "canvas.h"
#include "platform/geometry.h"

namespace wk::assetgen {

struct BackgroundRecipe {
  std::string_view path;
  Canvas (*draw)();  // the whole picture, background width by height
};

// One recipe for each distinct picture of the background table.
std::vector<BackgroundRecipe> background_recipes();

// Where design point `p` lands in a background picture (the design area is its centre).
Vec2 background_pixel(Vec2 p);

}  // namespace wk::assetgen
