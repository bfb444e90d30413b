// The workshop's props around the solid toys: the paint pots, the board they stand on, the
// work table and the round next-stage button.
#pragma once

#include "canvas.h"
#include "platform/geometry.h"

namespace wk::assetgen {

// A round wooden pot full to the brim with `paint`, a drip running down its front.
Canvas draw_paint_pot(int width, int height, Color paint);
// The board along the left edge: a wooden panel with a shelf under each row of two pots. Its
// shelves sit under the pots' rows as the painting stage lays them out.
Canvas draw_paint_board(int width, int height);
// The work table seen a little from above: a deep top, an apron and four legs. `cloth` lays a
// small embroidered runner on it (the toy choice screen's table).
Canvas draw_workshop_table(int width, int height, bool cloth);
// How far down the table's picture the front edge of its top lies.
inline constexpr float k_table_top_front = 96;

// A round green button with a white arrow pointing on.
Canvas draw_next_button(int width, int height);

}  // namespace wk::assetgen
