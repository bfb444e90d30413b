// The stuffed-toy workshop played by touches, as a child would: through the menu's right door,
// then pick a fabric and press the next-stage button, fill the toy with wool and put on every
// accessory, and pack the toy. The pattern and sewing stages are passed with the desktop's
// right-arrow key until they can be played. The run ends on the toy choice of the next toy.
#pragma once

#include <memory>

#include "app/bot/autoplay.h"

namespace wk::bot {

// "stuffed" plays one toy.
std::unique_ptr<AutoplayPlan> make_stuffed_plan(int toys);

}  // namespace wk::bot
