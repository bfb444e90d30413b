// The hall's two big doors, painted into the menu background: an arched wooden door with a
// round window, a brass knob and a hanging sign above it that shows what is made behind it.
#pragma once

#include <cairo.h>

#include "platform/geometry.h"

namespace wk::assetgen {

enum class DoorSign { wooden_toy, teddy_bear };

// `area` is the door's touch rectangle in design units; the door fills it, standing on its
// bottom edge, and its sign hangs above it.
void draw_hall_door(cairo_t* cr, Rect area, Color paint, DoorSign sign);

}  // namespace wk::assetgen
