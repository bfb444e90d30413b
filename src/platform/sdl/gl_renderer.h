// The desktop renderer: OpenGL 3.3 core with our own shaders, quads batched by texture and blend.
//
// Everything is drawn into framebuffer objects whose first row is the top of the picture, so a
// render target's texture is upright like any uploaded picture. The window too is drawn into one
// (the "window layer") and copied to the screen at end_frame, flipped; this keeps the last frame
// readable for screenshots at any time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/renderer.h"
#include "platform/sdl/gl_api.h"
#include "platform/sdl/gl_program.h"

namespace wk {

class SdlWindow;

class GlRenderer final : public Renderer {
 public:
  // Needs the window's GL context to be current. When anything fails, ok() is false and every
  // call does nothing (returns 0 / nullopt), so a game on a machine without GL does not crash.
  explicit GlRenderer(SdlWindow& window);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  bool ok() const { return ok_; }

  TextureId create_texture(const Pixels& pixels, std::string_view name) override;
  bool premultiplies() const override { return true; }
  void destroy_texture(TextureId id) override;
  Vec2 texture_size(TextureId id) const override;
  TargetId create_target(int width, int height) override;
  bool target_exists(TargetId id) const override;
  TextureId target_texture(TargetId id) const override;
  void destroy_target(TargetId id) override;
  Vec2 window_size() const override;
  void begin_frame() override;
  void set_target(TargetId id) override;
  void set_camera(const Camera& camera) override;
  void clear(Color color) override;
  void set_scissor(std::optional<Rect> pixels) override;
  void draw_quad(const Quad& quad) override;
  void draw_triangles(TextureId texture, std::span<const Vertex> vertices,
                      std::span<const std::uint16_t> indices, BlendMode blend, float opacity,
                      float depth, std::string_view debug_name) override;
  std::optional<Pixels> read_pixels() override;
  void end_frame() override;

  // Drops every render target, as a phone's driver may; their owners see target_exists false.
  void lose_targets();
  // The window's picture as last drawn (straight alpha, top row first).
  std::optional<Pixels> read_window();
  // Runs at end_frame after the game's drawing and before presenting (the toast draws here).
  void set_before_present(std::function<void()> hook) { before_present_ = std::move(hook); }
  // Draw calls sent to the driver in the last finished frame (batching shows here).
  int last_frame_draw_calls() const { return last_draw_calls_; }
  // OpenGL errors found since start; each frame's are logged at error level (the first few).
  std::int64_t gl_errors() const { return gl_errors_; }

 private:
  struct Texture {
    GLuint gl = 0;
    int width = 0;
    int height = 0;
    bool owned_by_target = false;
  };
  struct Target {
    GLuint framebuffer = 0;
    TextureId texture = 0;
    int width = 0;
    int height = 0;
  };
  struct BatchVertex {
    float x, y, u, v, mask_u, mask_v;
    std::uint8_t r, g, b, a;
  };
  struct EffectState {
    GlEffect effect = GlEffect::none;
    Color color = k_white;
    float strength = 0;
    float step = 1;
    Vec2 texel;
    Rect uv_rect{0, 0, 1, 1};  // as min x, min y, max x, max y
    Rect clip;
    float feather = 0;
    GLuint mask = 0;
  };

  GLuint make_texture(int width, int height, const std::uint8_t* premultiplied_rgba);
  bool make_window_layer(int width, int height);
  const Texture* find_texture(TextureId id) const;
  bool is_current_target_texture(TextureId id) const;
  // Binds the framebuffer, viewport and scissor of the current target and camera, and sets the
  // camera's projection on `program`, which must be the program in use (nullptr: none).
  void apply_target(const GlProgram* program);
  void apply_blend(BlendMode blend);
  void apply_effect(const EffectState& state);
  // Makes room for a draw with this texture and blend; flushes the batch when they differ.
  void prepare_batch(GLuint texture, BlendMode blend);
  void flush();
  std::optional<Pixels> read_framebuffer(GLuint framebuffer, int width, int height);
  void report_gl_errors();

  SdlWindow& window_;
  GlApi gl_;
  GlProgram plain_;
  GlProgram effects_;
  GLuint current_program_ = 0;
  bool ok_ = false;
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  GLuint ebo_ = 0;
  GLuint white_ = 0;

  std::unordered_map<TextureId, Texture> textures_;
  std::unordered_map<TargetId, Target> targets_;
  std::uint32_t next_id_ = 1;

  // The window layer: what target 0 means.
  GLuint window_framebuffer_ = 0;
  GLuint window_texture_ = 0;
  int window_width_ = 0;
  int window_height_ = 0;

  TargetId target_ = 0;
  bool target_valid_ = true;  // false after set_target on a missing target: draws are dropped
  int target_width_ = 0;
  int target_height_ = 0;
  Camera camera_;
  bool camera_set_ = false;
  std::optional<Rect> scissor_;

  std::vector<BatchVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  GLuint batch_texture_ = 0;
  BlendMode batch_blend_ = BlendMode::normal;
  std::optional<BlendMode> applied_blend_;
  EffectState pending_effect_;  // the effect of the quad being flushed; none for batches
  int draw_calls_ = 0;
  int last_draw_calls_ = 0;
  std::int64_t gl_errors_ = 0;
  std::function<void()> before_present_;
};

}  // namespace wk
