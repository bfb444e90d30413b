// Fitting the 1024 x 575 design area to the window: wider or taller windows see more around it,
// within limits, and the picture is scaled to fill the window (bars only beyond the limits).
#pragma once

#include "game/base/globals.h"
#include "platform/geometry.h"
#include "runtime/engine.h"

namespace wk::game {

// Computes the visible-area values for a window of `window` pixels into `g`. Returns false and
// leaves `g` untouched for a window of zero size.
bool compute_view(Vec2 window, Globals& g);

// Run by every screen on entry: reads the window size, updates the values, sets the engine's view.
void setup_view(Engine& engine, Globals& g);

// The start screen's own form: exactly the design area, presented as large as fits the window.
void setup_start_view(Engine& engine, Globals& g);

}  // namespace wk::game
