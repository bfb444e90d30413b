// Applying an animation at a moment to a pose, and finding the events it passes.
#pragma once

#include <vector>

#include "runtime/skeleton/pose.h"
#include "runtime/skeleton/skeleton_data.h"

namespace wk::skel {

// Moves every value the animation keys from where `base` has it towards the animation's value at
// `time`, by `alpha` (1: all the way), adding the change to `pose`. `base` may be `pose` itself
// when nothing is being mixed. Attachments, draw order and bend directions switch outright.
// Values the animation does not key are left alone.
void apply_animation(const SkeletonData& data, const Animation& animation, float time, float alpha,
                     const Pose& base, Pose& pose);

// Events keyed after `from` and up to `to` (animation time). A `from` below 0 includes keys at 0.
void collect_events(const Animation& animation, float from, float to,
                    std::vector<const EventKey*>& out);

}  // namespace wk::skel
