// The solid-toy workshop played by touches, as a child would: through the menu's left door, then
// for each toy drag every detail onto its outline, pick paints and tap every part, press the
// next-stage button, pack the toy. After the chosen number of toys it stops the run on the toy
// choice, once the master has presented the first toy of the next round.
#pragma once

#include <memory>

#include "app/bot/autoplay.h"

namespace wk::bot {

// "solid:N" plays N toys; null for a malformed count.
std::unique_ptr<AutoplayPlan> make_solid_plan(int toys);

}  // namespace wk::bot
