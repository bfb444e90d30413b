// The "menu" plans: wait in the hall until the doors are live (greeting and introduction
// included), then tap a door, as a child would, and follow it into its workshop.
#pragma once

#include <memory>
#include <string>

#include "app/bot/autoplay.h"

namespace wk::bot {

// door 0 is the left (solid toys), 1 the right (stuffed toys).
std::unique_ptr<AutoplayPlan> make_menu_plan(int door);

}  // namespace wk::bot
