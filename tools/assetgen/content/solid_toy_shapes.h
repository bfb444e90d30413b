// Small drawing helpers shared by the four solid toys: capsules for arms and legs, bands for
// claws and smiles, eyes, and shorthands that make a toy's piece list read like its description.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "content/solid_toy_model.h"
#include "content/solid_wood.h"
#include "platform/geometry.h"

namespace wk::assetgen {

// A rod from `a` to `b` with round ends.
void path_capsule(cairo_t* cr, Vec2 a, Vec2 b, float radius);
// A curved band between radii `r - width / 2` and `r + width / 2`, from angle a0 to a1 (radians,
// clockwise from +x, y down), with round ends.
void path_arc_band(cairo_t* cr, Vec2 centre, float r, float width, float a0, float a1);

// A friendly eye: white, a dark pupil looking slightly up, a glint.
void draw_toy_eye(cairo_t* cr, Vec2 centre, float radius);
// A soft pink cheek.
void draw_cheek(cairo_t* cr, Vec2 centre, float radius);

// A piece drawn as one wooden shape (paint wood when `paint`, else `base`).
ToyPiece wood_piece(std::vector<int> details, int part, PathBuilder path, Color base,
                    Outline weight, std::uint32_t seed, std::vector<std::string_view> extras = {});
// A piece with its own drawing.
ToyPiece drawn_piece(std::vector<int> details, int part, std::function<void(cairo_t*)> draw,
                     std::vector<std::string_view> extras = {});

}  // namespace wk::assetgen
