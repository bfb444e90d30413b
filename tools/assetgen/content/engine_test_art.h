// The engine test screen's pictures, drawn at the sizes its table gives. The ball and the target
// are drawn in near-white so the game's tint gives them their colour.
#pragma once

#include "canvas.h"

namespace wk::assetgen {

Canvas draw_engine_backdrop(int width, int height);
Canvas draw_test_ball(int width, int height);
Canvas draw_test_target(int width, int height);
// Clear around its points: the game hits it on its pixels only.
Canvas draw_test_star(int width, int height);

}  // namespace wk::assetgen
