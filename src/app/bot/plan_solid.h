// The solid-toy workshop played by touches, as a child would: through the menu's left door, then
// for each toy drag every detail onto its outline, pick paints and tap every part, press the
// next-stage button, pack the toy. After the chosen number of toys it stops the run on the toy
// choice, once the master has presented the first toy of the next round.
#pragma once

#include <memory>
#include <optional>

#include "app/bot/autoplay.h"

namespace wk::game {
class g8_solid_part;
}

namespace wk::bot {

// Where a child's tap lands on `part` and on no nearer part, if anywhere.
std::optional<Vec2> visible_point(const Scene& scene, const game::g8_solid_part& part);
// Queues one round of painting: a pot, then a part, for every paintable part, each part with the
// next pot's paint. Returns how many parts it will paint.
int queue_painting(Scene& scene, TouchDriver& driver);

// "solid:N" plays N toys; null for a malformed count.
std::unique_ptr<AutoplayPlan> make_solid_plan(int toys);

}  // namespace wk::bot
