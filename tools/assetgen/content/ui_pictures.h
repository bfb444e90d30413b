// The interface pictures: the wooden pause window, its round replay / home / play buttons, and
// the round pause, close and parents' buttons. Each is drawn at the size its table gives.
#pragma once

#include <string_view>
#include <vector>

#include "canvas.h"

namespace wk::assetgen {

struct UiPictureRecipe {
  std::string_view path;
  int width;
  int height;
  Canvas (*draw)(int width, int height);
};

std::vector<UiPictureRecipe> ui_picture_recipes();

}  // namespace wk::assetgen
