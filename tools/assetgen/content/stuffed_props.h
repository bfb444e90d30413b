// The stuffed-toy workshop's props: the fabric roll (pale, tinted by the game with each fabric),
// the canvas wool sack in two halves (the front before the tufts, the back behind them) and the
// white tufts of wool.
#pragma once

#include "canvas.h"

namespace wk::assetgen {

Canvas draw_fabric_roll(int width, int height);
Canvas draw_wool_bag_front(int width, int height);
Canvas draw_wool_bag_back(int width, int height);
// `variant` 0 or 1: two different fluffy shapes.
Canvas draw_wool_tuft(int width, int height, int variant);

}  // namespace wk::assetgen
