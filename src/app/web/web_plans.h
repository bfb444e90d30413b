// Plans the browser test plays besides the bot's: "pause" (enter the left door, open the pause
// and press Play), "gate" (pass the parents' gate into the parents' area) and "language:CODE"
// (the same, then the language screen and a tap on CODE's button). They touch what the screen
// shows, like the bot's plans.
#pragma once

#include <memory>
#include <string>

#include "app/bot/autoplay.h"

namespace wk::web {

// A web plan, else the bot's plan of that name; null for an unknown name.
std::unique_ptr<bot::AutoplayPlan> make_plan(const std::string& name);

}  // namespace wk::web
