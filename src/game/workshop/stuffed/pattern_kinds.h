// Pattern pieces that look the same: a toy's pieces whose cutting lines have one shape, wherever
// they lie on the fabric (the giraffe's four legs, the pig's two ears, a pair of feet). A child
// cannot tell them apart, so any of them may be laid on any of their outlines.
#pragma once

namespace wk::game {

// Two cutting lines, each seen from its own place on the fabric, that never stray further apart
// than this (in screen units) are one shape: the same sketch traced with another number of points
// or rounded at another place stays well within it, a mirrored or a different piece does not.
inline constexpr float pattern_same_shape_tolerance = 2;

// The first piece of `toy` with the same shape as `piece` (the piece itself when it has no twin);
// -1 for a piece that does not exist.
int pattern_kind(int toy, int piece);

}  // namespace wk::game
