// The workshop's room, shared by every background: warm wall with a wooden wainscot, a plank
// floor, and the calm furniture the stages stand in front of. Everything is drawn in design
// units with (0, 0) at the design area's top left; backgrounds reach past it on every side.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "platform/geometry.h"

namespace wk::assetgen {

// The room's layout in design units (y down).
inline constexpr float k_room_left = -208;    // the widest view's left edge
inline constexpr float k_room_right = 1232;   // and its right edge
inline constexpr float k_room_top = -112.5f;  // the tallest view's top
inline constexpr float k_room_bottom = 687.5f;
inline constexpr float k_floor_line = 452;    // where the wall meets the floor
inline constexpr float k_wainscot_top = 330;  // the wooden panelling below the plain wall

// A background colour: a touch greyer and warmer than a touchable thing of the same hue, so
// what a child can touch stands out in front of it.
Color calm(Color c, float amount = 0.3f);

// Wall, wainscot, skirting, floor and a beam under the ceiling: the bare room.
void draw_room(cairo_t* cr, std::uint32_t seed);

// A garland of little cloth flags hanging in swags between x0 and x1 from height `y`.
void draw_bunting(cairo_t* cr, float x0, float x1, float y, int swags);
// A wall shelf board on two brackets; `things` adds calm toy shapes standing on it.
void draw_wall_shelf(cairo_t* cr, Rect board, bool things, std::uint32_t seed);
// A pegboard with tools hanging from it.
void draw_tool_board(cairo_t* cr, Rect board, std::uint32_t seed);
// A round window with a soft sky and a cross of bars.
void draw_round_window(cairo_t* cr, Vec2 centre, float radius);
// A wooden table: a lit top surface `top`, a front apron of `apron` units and legs to `floor_y`.
void draw_table(cairo_t* cr, Rect top, float apron, float floor_y, std::uint32_t seed);
// A low bench standing on the floor: a plank whose top edge is at `top` (from x0 to x1) on two
// short legs `leg` units high, for toys to stand on.
void draw_toy_bench(cairo_t* cr, float x0, float x1, float top, float thickness, float leg,
                    std::uint32_t seed);
// An oval rag rug lying on the floor.
void draw_rug(cairo_t* cr, Vec2 centre, Vec2 radii, Color base);

}  // namespace wk::assetgen
