// The stuffed-toy workshop played by touches, as a child would: through the menu's right door,
// then pick a fabric and press the next-stage button, lay every paper piece on the fabric and
// cut each out, hold the sewing machine until the seam is round, fill the toy with wool and put
// on every accessory, and pack the toy. The run ends on the toy choice of the next toy; a stage
// that makes no progress for a minute of play fails the run.
#pragma once

#include <memory>

#include "app/bot/autoplay.h"

namespace wk::bot {

// "stuffed" plays one toy, "stuffed:9" a whole round of the nine, each once.
inline constexpr int stuffed_round = 9;
std::unique_ptr<AutoplayPlan> make_stuffed_plan(int toys);

}  // namespace wk::bot
