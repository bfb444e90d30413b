// Surface textures drawn inside a shape: the grain of painted or natural wood, the weave of
// fabric. Both are faint, so a tint or a paint colour still reads as one flat colour from afar.
// The same seed always gives the same picture (outputs must not change from run to run).
#pragma once

#include <cairo.h>

#include <cstdint>

#include "platform/geometry.h"

namespace wk::assetgen {

// Gently waving lines along the length of `area` (horizontal when wider than tall), a little
// darker than `base`, with the odd knot.
void draw_wood_grain(cairo_t* cr, Rect area, Color base, std::uint32_t seed, float spacing = 9);

// Warp and weft threads `pitch` units apart, alternating slightly lighter and darker.
void draw_fabric_weave(cairo_t* cr, Rect area, Color base, float pitch = 4);

}  // namespace wk::assetgen
