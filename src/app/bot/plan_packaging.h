// What the workshop plans share: the pace of a child's hand, the hall's door into a workshop,
// stopping once the next round's first toy is presented, and packing the finished toy into its
// gift box (the same steps for a solid and a stuffed toy).
#pragma once

#include <string_view>

#include "app/bot/autoplay.h"

namespace wk::bot {

inline constexpr int drag_frames = 18;        // one drag from start to drop
inline constexpr int settle_frames = 8;       // a short look after an action
inline constexpr int look_again_frames = 20;  // a longer look while something plays

// Taps the hall's door that leads to `workshop` (its first screen) and looks again a second later:
// the door may still be deaf during the introduction.
void tap_workshop_door(Scene& scene, TouchDriver& driver, std::string_view workshop);

// Once `made` toys are packed out of `wanted`, ends the run as soon as the master has presented
// the next round's first toy. True when it ended the run.
bool end_on_next_toy(Engine& engine, Scene& scene, int made, int wanted, std::string_view plan);

// Queues the next packing touch: put a box on the table, open or close it, or put the toy in.
void queue_packing_step(Scene& scene, TouchDriver& driver);

}  // namespace wk::bot
