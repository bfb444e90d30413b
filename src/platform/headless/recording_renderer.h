// A renderer that draws nothing and remembers everything: each frame's draw list, for tests and
// the bot. Targets can be "lost" on demand to test the rebuilding of layers.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/renderer.h"

namespace wk {

struct DrawRecord {
  std::string name;  // the picture's name; "" for flat fills, "<mesh>" names come from skeletons
  TargetId target = 0;
  Rect source;  // the part of the picture drawn, in texels
  Vec2 position;
  Vec2 scale{1, 1};
  float angle = 0;
  Color tint = k_white;
  float opacity = 1;
  float depth = 0;
  BlendMode blend = BlendMode::normal;
  Effect effect = Effect::none;
  bool triangles = false;
};

class RecordingRenderer final : public Renderer {
 public:
  explicit RecordingRenderer(Vec2 window_size = {1024, 575}) : window_(window_size) {}

  TextureId create_texture(const Pixels& pixels, std::string_view name) override;
  void destroy_texture(TextureId id) override;
  Vec2 texture_size(TextureId id) const override;
  TargetId create_target(int width, int height) override;
  bool target_exists(TargetId id) const override;
  TextureId target_texture(TargetId id) const override;
  void destroy_target(TargetId id) override;
  Vec2 window_size() const override { return window_; }
  void begin_frame() override;
  void set_target(TargetId id) override { target_ = id; }
  void set_camera(const Camera& camera) override { camera_ = camera; }
  void clear(Color) override {}
  void set_scissor(std::optional<Rect>) override {}
  void draw_quad(const Quad& quad) override;
  void draw_triangles(TextureId texture, std::span<const Vertex> vertices,
                      std::span<const std::uint16_t> indices, BlendMode blend, float opacity,
                      float depth, std::string_view debug_name) override;
  std::optional<Pixels> read_pixels() override;
  void end_frame() override;

  void set_window_size(Vec2 size) { window_ = size; }
  // The draw list of the last finished frame, in drawing order.
  const std::vector<DrawRecord>& last_frame() const { return last_; }
  // Only what was drawn into `target` (the frame surface holds the scene).
  std::vector<DrawRecord> last_frame_on(TargetId target) const;
  const Camera& camera() const { return camera_; }
  size_t live_textures() const { return textures_.size(); }
  std::uint64_t textures_created() const { return created_; }
  // Drops every render target, as a phone may when the game goes to the background.
  void lose_targets();

 private:
  struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
  };
  struct Target {
    int width = 0;
    int height = 0;
    TextureId texture = 0;
  };
  Vec2 window_;
  TextureId next_id_ = 1;
  std::map<TextureId, Texture> textures_;
  std::map<TargetId, Target> targets_;
  TargetId target_ = 0;
  Camera camera_;
  std::vector<DrawRecord> current_;
  std::vector<DrawRecord> last_;
  std::uint64_t created_ = 0;
};

}  // namespace wk
