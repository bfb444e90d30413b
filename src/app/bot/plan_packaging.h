// What the workshop plans share: the pace of a child's hand, and packing the finished toy into
// its gift box (the same steps for a solid and a stuffed toy).
#pragma once

#include "app/bot/autoplay.h"

namespace wk::bot {

inline constexpr int drag_frames = 18;        // one drag from start to drop
inline constexpr int settle_frames = 8;       // a short look after an action
inline constexpr int look_again_frames = 20;  // a longer look while something plays

// Queues the next packing touch: put a box on the table, open or close it, or put the toy in.
void queue_packing_step(Scene& scene, TouchDriver& driver);

}  // namespace wk::bot
