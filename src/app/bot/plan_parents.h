// The "parents" plans: a grown-up in the hall taps the parents' button and answers the gate's sum
// by reading it off the gate, as a parent would, then turns the sound off in the parents' area.
// The variants close the gate instead and end the run once it has gone.
#pragma once

#include <memory>
#include <string>

#include "app/bot/autoplay.h"

namespace wk::bot {

// "parents" answers right and taps the sound switch; "parents:wrong" taps a wrong answer,
// "parents:outside" taps beside the gate's window, "parents:back" presses the back key. Null for
// any other name.
std::unique_ptr<AutoplayPlan> make_parents_plan(const std::string& name);

}  // namespace wk::bot
