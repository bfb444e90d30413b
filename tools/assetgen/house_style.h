// The house look in cairo: one soft light from the top left, a warm dark outline, a small white
// highlight on round things and a soft contact shadow under things that stand. Every picture of
// the game is drawn with these, so stages made by different hands still look like one game.
#pragma once

#include <cairo.h>

#include <functional>

#include "platform/geometry.h"

namespace wk::assetgen {

// Outline widths in design units: small details, props, characters.
enum class Outline { none = 0, detail = 2, prop = 3, character = 4 };

// About 12 % lighter / darker: the top-left and bottom-right ends of a shape's gradient.
Color lighter(Color c, float amount = 0.12f);
Color darker(Color c, float amount = 0.12f);
Color mix(Color a, Color b, float t);

void set_source(cairo_t* cr, Color c);

using PathBuilder = std::function<void(cairo_t*)>;
// Drawn inside the shape (clipped to it) between the fill and the outline: grain, weave, marks.
// `box` is the shape's extent.
using Decoration = std::function<void(cairo_t*, Rect box)>;

// Fills the current path with the top-left-lit gradient of `base`, keeping the path.
void fill_lit(cairo_t* cr, Color base);
// Strokes the current path in the outline colour with round joins, clearing the path.
void stroke_outline(cairo_t* cr, Outline weight);
// Strokes the current path as a rounded line `width` wide in `c`, with the outline colour
// showing `border` wider round it (half on each side), clearing the path.
void stroke_outlined(cairo_t* cr, double width, Color c, double border);

// The whole recipe for one shape: lit fill, decoration, outline.
void draw_shape(cairo_t* cr, const PathBuilder& path, Color base, Outline weight,
                const Decoration& decoration = {});

// A soft white spot (40 % at its centre, fading out) where the light catches a round thing.
void draw_highlight(cairo_t* cr, Vec2 centre, Vec2 radii);
// A soft dark ellipse (#000 at 18 % in the middle) under something that stands on a surface.
void draw_contact_shadow(cairo_t* cr, Vec2 centre, Vec2 radii);

}  // namespace wk::assetgen
