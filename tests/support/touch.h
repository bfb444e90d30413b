// A child's tap on the headless platform: one finger down at a point of the view, held for some
// frames, lifted, then frames for what the tap sets off (a button's press plays out before its
// action). Each call names its frames, since what a tap must wait for differs from screen to
// screen.
#pragma once

#include "platform/headless/scripted_input.h"
#include "runtime/engine.h"

namespace wk::testing {

inline void tap(ScriptedInput& input, Engine& engine, Vec2 design, int hold_frames,
                int settle_frames) {
  input.press(0, engine.view_to_window(design));
  for (int i = 0; i < hold_frames; ++i) engine.run_frame();
  input.release(0, engine.view_to_window(design));
  for (int i = 0; i < settle_frames; ++i) engine.run_frame();
}

}  // namespace wk::testing
