// Painted wood, the look of every solid toy: rounded pieces with a faint grain along their
// length, lit from the top left, outlined in the house colour. A piece that takes paint is drawn
// in a pale, almost white wood so that the game's multiplicative paint tint shows true colours
// while keeping the grain, the shading and the outline.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "house_style.h"
#include "platform/geometry.h"

namespace wk::assetgen {

// The pale wood of a paintable piece before it is painted.
inline constexpr Color k_paint_wood = Color::from_rgb8(0xFC, 0xF8, 0xF0);
// Unpainted, untouchable structure (frames, back plates, stands' undersides).
inline constexpr Color k_natural_wood = Color::from_rgb8(0xE8, 0xC9, 0x9B);
inline constexpr Color k_dark_wood = Color::from_rgb8(0xA8, 0x69, 0x3F);
// Tyres, soles and claws: a deep stained wood, never pure black.
inline constexpr Color k_stain = Color::from_rgb8(0x5E, 0x45, 0x3A);
inline constexpr Color k_glass = Color::from_rgb8(0xB9, 0xE3, 0xF2);
inline constexpr Color k_gold_trim = Color::from_rgb8(0xF2, 0xC2, 0x4E);

// Lit fill, grain (when `grain`), outline. `seed` keeps the grain the same on every run.
void draw_wood_piece(cairo_t* cr, const PathBuilder& path, Color base, Outline weight,
                     std::uint32_t seed, bool grain = true);

// A round wooden knob or disc with its small highlight.
void draw_wood_disc(cairo_t* cr, Vec2 centre, float radius, Color base, Outline weight,
                    std::uint32_t seed);

// The paint colour as the game would show it on a pale piece: `base` multiplied by `tint`.
Color tinted(Color base, Color tint);

}  // namespace wk::assetgen
