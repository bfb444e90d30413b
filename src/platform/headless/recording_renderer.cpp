/*
 * Replaces drawing with bookkeeping: textures and targets are map entries with sizes, and a draw
 * call becomes a DrawRecord in current_. end_frame() moves that list to last_, the one readers
 * see, so draws show up there only once their frame is finished. Textures and targets take ids
 * from one counter, and a target owns a texture entry that is erased with it.
 */
#include "platform/headless/recording_renderer.h"

namespace wk {

TextureId RecordingRenderer::create_texture(const Pixels& pixels, std::string_view name) {
  // 0 means no texture; draws that use it are still recorded.
  if (pixels.empty()) return 0;
  const TextureId id = next_id_++;
  textures_[id] = {std::string(name), pixels.width, pixels.height};
  ++created_;
  return id;
}

void RecordingRenderer::destroy_texture(TextureId id) {
  textures_.erase(id);
}

Vec2 RecordingRenderer::texture_size(TextureId id) const {
  auto it = textures_.find(id);
  if (it == textures_.end()) return {};
  return {static_cast<float>(it->second.width), static_cast<float>(it->second.height)};
}

TargetId RecordingRenderer::create_target(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  const TargetId id = next_id_++;
  // On a new renderer the first target gets id 1 and its texture id 2. created_ is left alone, so
  // it counts only textures made by create_texture().
  const TextureId texture = next_id_++;
  textures_[texture] = {"<target>", width, height};
  targets_[id] = {width, height, texture};
  return id;
}

bool RecordingRenderer::target_exists(TargetId id) const {
  return targets_.count(id) != 0;
}

TextureId RecordingRenderer::target_texture(TargetId id) const {
  auto it = targets_.find(id);
  return it == targets_.end() ? 0 : it->second.texture;
}

void RecordingRenderer::destroy_target(TargetId id) {
  auto it = targets_.find(id);
  if (it == targets_.end()) return;
  textures_.erase(it->second.texture);
  targets_.erase(it);
}

void RecordingRenderer::lose_targets() {
  // The texture ids are known only through the targets, so this has to run before targets_ is
  // cleared.
  for (auto& [id, target] : targets_) textures_.erase(target.texture);
  targets_.clear();
}

void RecordingRenderer::begin_frame() {
  current_.clear();
}

void RecordingRenderer::draw_quad(const Quad& q) {
  if (q.texture != 0 && textures_.count(q.texture) == 0) return;  // released or lost: nothing shows
  DrawRecord r;
  r.name = std::string(q.debug_name);
  r.target = target_;
  r.source = q.source;
  r.position = q.position;
  r.scale = q.scale;
  r.angle = q.angle;
  r.tint = q.tint;
  r.opacity = q.opacity;
  r.depth = q.depth;
  r.blend = q.blend;
  r.effect = q.effect;
  current_.push_back(std::move(r));
}

void RecordingRenderer::draw_triangles(TextureId texture, std::span<const Vertex> vertices,
                                       std::span<const std::uint16_t>, BlendMode blend,
                                       float opacity, float depth, std::string_view debug_name) {
  if (texture != 0 && textures_.count(texture) == 0) return;
  DrawRecord r;
  r.name = std::string(debug_name);
  r.target = target_;
  // The first vertex stands for the whole mesh; without vertices the position stays at 0, 0.
  if (!vertices.empty()) r.position = vertices.front().position;
  r.opacity = opacity;
  r.depth = depth;
  r.blend = blend;
  r.triangles = true;
  current_.push_back(std::move(r));
}

std::optional<Pixels> RecordingRenderer::read_pixels() {
  int w = static_cast<int>(window_.x);
  int h = static_cast<int>(window_.y);
  if (target_ != 0) {
    auto it = targets_.find(target_);
    // target_ keeps its value when its target is destroyed or lost, so the lookup can fail here.
    if (it == targets_.end()) return std::nullopt;
    w = it->second.width;
    h = it->second.height;
  }
  if (w <= 0 || h <= 0) return std::nullopt;
  Pixels p;
  p.width = w;
  p.height = h;
  // Four bytes a pixel: 1024 by 575 takes 2,355,200 bytes. Widening w first keeps the product out
  // of int range limits.
  p.rgba.assign(static_cast<size_t>(w) * h * 4, 255);  // nothing is rasterised: white
  return p;
}

void RecordingRenderer::end_frame() {
  last_ = std::move(current_);
  // A moved-from vector has no promised content, so it is emptied explicitly.
  current_.clear();
}

std::vector<DrawRecord> RecordingRenderer::last_frame_on(TargetId target) const {
  std::vector<DrawRecord> out;
  for (const auto& r : last_)
    if (r.target == target) out.push_back(r);
  return out;
}

}  // namespace wk
