// Building the draw list: attachment vertices through their bones, then the object's transform.
#include "runtime/skeleton/draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wk::skel {

namespace {

// Turns a pose into triangle batches in screen orientation. build_draw_list walks the draw order,
// gets each slot's points in skeleton space from attachment_world_vertices, applies the object's
// transform and appends to one DrawList; submit_draw_list then makes one renderer call per batch,
// in order. pose_bounds measures the same points without the object's transform. Both callers keep
// a thread_local scratch vector, which attachment_world_vertices clears on entry, so no slot sees
// the points of the one before.
Color multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void attachment_world_vertices(const SkeletonData& data, const Pose& pose, int slot,
                               std::vector<Vec2>& out) {
  out.clear();
  const SlotPose& s = pose.slots[slot];
  if (s.attachment < 0) return;
  const Attachment& a = data.attachments[s.attachment];
  const BonePose& bone = pose.bones[data.slots[slot].bone];
  if (a.kind == AttachmentKind::region) {
    for (const Vec2& corner : a.corners) out.push_back(bone.to_world(corner));
    return;
  }
  const size_t count = a.vertex_count();
  // Offsets are added in the bone's local space, before the bone places the point: two floats per
  // vertex for a plain mesh, two per weight for a weighted one, the sizes read_deform allocates.
  const bool deformed = !s.deform.empty();
  if (!a.weighted) {
    for (size_t i = 0; i < count; ++i) {
      Vec2 local{a.positions[i * 2], a.positions[i * 2 + 1]};
      if (deformed) local = local + Vec2{s.deform[i * 2], s.deform[i * 2 + 1]};
      out.push_back(bone.to_world(local));
    }
    return;
  }
  // Weighted vertices ignore the slot's bone: each bone that holds the vertex places it.
  for (size_t i = 0; i < count; ++i) {
    Vec2 sum;
    // weight_start has one entry more than there are vertices, so i + 1 is valid for the last one
    // too. With starts 0, 2, 3 vertex 0 blends weights 0 and 1, and vertex 1 takes weight 2 alone.
    for (std::uint32_t w = a.weight_start[i]; w < a.weight_start[i + 1]; ++w) {
      const VertexWeight& vw = a.weights[w];
      Vec2 local{vw.x, vw.y};
      if (deformed) local = local + Vec2{s.deform[w * 2], s.deform[w * 2 + 1]};
      sum = sum + pose.bones[vw.bone].to_world(local) * vw.weight;
    }
    out.push_back(sum);
  }
}

void build_draw_list(const SkeletonData& data, const Pose& pose, std::span<const Color> tints,
                     Color tint, const DrawTransform& t, DrawList& out) {
  out.clear();
  const float rad = t.angle * std::numbers::pi_v<float> / 180.0f;
  const float cs = std::cos(rad), sn = std::sin(rad);
  thread_local std::vector<Vec2> world;
  for (int slot : pose.draw_order) {
    const SlotPose& s = pose.slots[slot];
    if (s.attachment < 0) continue;
    const Attachment& a = data.attachments[s.attachment];
    if (a.page < 0 || a.page >= static_cast<int>(data.pages.size())) continue;
    const PictureRef& page = data.pages[a.page];
    if (!page || !page->usable()) continue;
    Color color = multiply(multiply(s.color, a.color), tint);
    if (slot < static_cast<int>(tints.size())) color = multiply(color, tints[slot]);
    if (color.a <= 0) continue;

    attachment_world_vertices(data, pose, slot, world);
    // Positions and uvs are paired by index below, so unequal counts would read past the end of
    // uvs.
    if (a.uvs.size() != world.size()) continue;
    const BlendMode blend = data.slots[slot].blend;
    // Indices are 16 bit and count from the batch's first vertex. A batch of 65000 vertices that
    // meets a mesh of 600 would reach 65600, so a new batch starts at base 0 even with the same
    // texture and blend.
    if (out.batches.empty() || out.batches.back().texture != page->texture ||
        out.batches.back().blend != blend ||
        out.batches.back().vertex_count + world.size() > 65535) {
      DrawBatch batch;
      batch.texture = page->texture;
      batch.name = page->name;
      batch.blend = blend;
      batch.first_vertex = static_cast<std::uint32_t>(out.vertices.size());
      batch.first_index = static_cast<std::uint32_t>(out.indices.size());
      out.batches.push_back(batch);
    }
    DrawBatch& batch = out.batches.back();
    const std::uint32_t base = batch.vertex_count;
    for (size_t i = 0; i < world.size(); ++i) {
      // y up to y down, then the object's scale and counterclockwise turn.
      const float lx = world[i].x * t.scale.x, ly = -world[i].y * t.scale.y;
      // At 90 degrees cs is 0 and sn is 1, so lx 10, ly 0 lands 10 above the position, which is a
      // smaller y on screen.
      const Vec2 p{t.position.x + lx * cs + ly * sn, t.position.y - lx * sn + ly * cs};
      out.vertices.push_back({p, a.uvs[i], color});
    }
    if (a.kind == AttachmentKind::region) {
      for (std::uint16_t i : {0, 1, 2, 2, 3, 0})
        out.indices.push_back(static_cast<std::uint16_t>(base + i));
      batch.index_count += 6;
    } else {
      for (std::uint16_t i : a.triangles)
        out.indices.push_back(static_cast<std::uint16_t>(base + i));
      batch.index_count += static_cast<std::uint32_t>(a.triangles.size());
    }
    batch.vertex_count += static_cast<std::uint32_t>(world.size());
  }
}

void submit_draw_list(Renderer& renderer, const DrawList& list, float opacity, float depth) {
  for (const DrawBatch& b : list.batches) {
    renderer.draw_triangles(
        b.texture, std::span<const Vertex>(list.vertices).subspan(b.first_vertex, b.vertex_count),
        std::span<const std::uint16_t>(list.indices).subspan(b.first_index, b.index_count), b.blend,
        opacity, depth, b.name);
  }
}

Rect pose_bounds(const SkeletonData& data, const Pose& pose) {
  thread_local std::vector<Vec2> world;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = false;
  for (size_t slot = 0; slot < pose.slots.size(); ++slot) {
    attachment_world_vertices(data, pose, static_cast<int>(slot), world);
    for (const Vec2& p : world) {
      const float x = p.x, y = -p.y;
      // The first point seeds the box. Growing it from the zeros would pull in the origin even
      // when the skeleton lies wholly to one side of it.
      if (!any) {
        x0 = x1 = x, y0 = y1 = y;
        any = true;
      }
      x0 = std::min(x0, x), x1 = std::max(x1, x);
      y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  return any ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

}  // namespace wk::skel
