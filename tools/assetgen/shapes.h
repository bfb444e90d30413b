// Paths of the house shapes: everything rounded, no corner sharper than a fingertip expects.
// Each function only builds the current cairo path; house_style fills and outlines it.
#pragma once

#include <cairo.h>

#include <span>
#include <vector>

#include "platform/geometry.h"

namespace wk::assetgen {

void path_rounded_rect(cairo_t* cr, Rect box, float radius);
void path_ellipse(cairo_t* cr, Vec2 centre, Vec2 radii);
// A closed polygon whose corners are softened: each corner is replaced by a curve that starts
// `radius` units before it (less on short edges).
void path_rounded_polygon(cairo_t* cr, std::span<const Vec2> corners, float radius);

// Corners of an n-pointed star, alternating outer and inner radius, first point straight up
// (turned by `turn` radians).
std::vector<Vec2> star_corners(Vec2 centre, float outer, float inner, int points, float turn = 0);

}  // namespace wk::assetgen
