// Turning a posed skeleton into textured triangles for the renderer, and the box it covers.
// Skeletons are y up; the screen is y down, so every point is flipped on the way out.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/renderer.h"
#include "runtime/skeleton/pose.h"
#include "runtime/skeleton/skeleton_data.h"

namespace wk::skel {

// Where the skeleton's origin lands on screen, with the object's scale and angle (degrees
// counterclockwise, as everywhere in the game).
struct DrawTransform {
  Vec2 position;
  Vec2 scale{1, 1};
  float angle = 0;
};

// Consecutive slots that share a page and blend mode become one batch, one renderer call.
struct DrawBatch {
  TextureId texture = 0;
  std::string_view name;  // the page picture's name, for the recorded draw list
  BlendMode blend = BlendMode::normal;
  std::uint32_t first_vertex = 0, vertex_count = 0;
  std::uint32_t first_index = 0, index_count = 0;  // indices count from the batch's first vertex
};

struct DrawList {
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
  std::vector<DrawBatch> batches;
  void clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
};

// World positions (skeleton space, y up) of the vertices of the slot's current attachment;
// empty when it shows none.
void attachment_world_vertices(const SkeletonData& data, const Pose& pose, int slot,
                               std::vector<Vec2>& out);

// `tints` holds the per-slot tint set from code (may be empty); `tint` is the whole object's.
void build_draw_list(const SkeletonData& data, const Pose& pose, std::span<const Color> tints,
                     Color tint, const DrawTransform& transform, DrawList& out);

void submit_draw_list(Renderer& renderer, const DrawList& list, float opacity, float depth);

// The box of every shown attachment, in screen orientation (y down) around the skeleton's
// origin at scale 1. Empty when nothing is shown.
Rect pose_bounds(const SkeletonData& data, const Pose& pose);

}  // namespace wk::skel
