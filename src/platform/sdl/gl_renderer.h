// The desktop renderer: OpenGL 3.3 core or OpenGL ES 3.0 with our own shaders, quads batched by
// texture and blend.
//
// The window is drawn on directly. The scene's draws on it are kept (their vertices and state, a
// few kilobytes), and drawn again into the frame surface only when somebody reads that surface,
// draws it, or a picture they use is about to go. Every framebuffer, the window's and the render
// targets', keeps GL's own order (first row at the bottom); a target's texture is marked as stored
// bottom-up and drawn and read the right way round.
// Pictures that are wholly opaque are drawn without blending, and pictures with transparent
// margins are drawn as a small outline around their visible pixels instead of the whole
// rectangle, so a software rasteriser fills no more pixels than the picture shows.
// On the window, drawing waits until something needs the pixels (the frame's end, a read, a layer
// it uses being drawn again): then the opaque parts go first, front to back, without blending and
// writing depth, so every pixel hidden behind one is rejected before it is shaded; the blended
// parts follow in the game's order, tested against that depth. A picture whose middle is opaque
// is split into that middle (opaque) and the rim around it (blended). The result is the picture
// drawing in order gives, each pixel filled once where opaque pictures cover it.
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
  // The shading language the shaders were compiled as (ES on an OpenGL ES context).
  GlslDialect shader_dialect() const { return dialect_; }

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
  bool draws_scene_on_window() const override { return ok_; }
  void begin_scene(TargetId surface, Rect pixels) override;
  void end_scene() override;
  void end_frame() override;
  FillCount last_frame_fill() const override { return last_fill_; }

  // Drops every render target, as a phone's driver may; their owners see target_exists false.
  void lose_targets();
  // Keeps a copy of every frame as presented, for read_window after end_frame (screenshots of
  // the whole window, tests). Off by default: the window is not copied for nothing.
  void keep_presented_frames(bool on);
  // The window's picture (straight alpha, top row first): as presented last when frames are
  // kept, otherwise as drawn so far in this frame.
  std::optional<Pixels> read_window();
  // Runs at end_frame after the game's drawing and before presenting (the toast draws here).
  void set_before_present(std::function<void()> hook) { before_present_ = std::move(hook); }
  // Draw calls sent to the driver in the last finished frame (batching shows here).
  int last_frame_draw_calls() const { return last_draw_calls_; }
  // OpenGL errors found since start; each frame's are logged at error level (the first few).
  // Asking the driver stalls it, so release builds ask only when WORKSHOP_GL_CHECKS=1.
  std::int64_t gl_errors() const { return gl_errors_; }
  bool checks_gl_errors() const { return check_errors_; }

 private:
  // The visible pixels of a picture, enclosed by at most eight sides: bounds on x, y, x + y and
  // x - y in texels, a texel wider than the pixels themselves (linear filtering reaches half a
  // texel beyond them).
  struct Outline {
    float x0, x1, y0, y1, sum0, sum1, diff0, diff1;
  };
  struct Texture {
    GLuint gl = 0;
    std::optional<Outline> inner;  // wholly opaque inside, filtering included
    int width = 0;
    int height = 0;
    bool owned_by_target = false;
    bool bottom_up = false;          // a target's texture: first row at the bottom, as GL draws
    bool opaque = false;             // every pixel fully opaque: drawn without blending
    bool empty = false;              // no visible pixel at all
    std::optional<Outline> outline;  // only where it leaves out a useful part of the rectangle
  };
  struct Target {
    GLuint framebuffer = 0;
    TextureId texture = 0;
    int width = 0;
    int height = 0;
  };
  struct BatchVertex {
    float x, y, z, u, v, mask_u, mask_v;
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

  // How a batch meets the depth buffer: not at all (layers, drawn in order), writing it (opaque
  // parts, front to back) or tested against it (blended parts).
  enum class DepthUse : std::uint8_t { none, write, test };
  // One batch of the scene as sent to the window, to be sent again into the frame surface (its
  // triangles over kept_vertices_).
  struct KeptBatch {
    GLuint texture = 0;
    BlendMode blend = BlendMode::normal;
    bool opaque = false;
    EffectState effect;
    Camera camera;  // in window pixels
    std::optional<Rect> scissor;
    size_t first_index = 0;
    size_t index_count = 0;
  };

  // One draw on the window waiting for the frame's depth-ordered drawing: its triangles in
  // frame_indices_, over frame_vertices_.
  struct Piece {
    GLuint texture = 0;
    BlendMode blend = BlendMode::normal;
    bool opaque = false;
    std::uint32_t view = 0;    // camera and scissor, in views_
    std::int32_t effect = -1;  // in piece_effects_, or none
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
  };
  struct View {
    std::optional<Camera> camera;  // none: the whole target
    std::optional<Rect> scissor;
  };

  GLuint make_texture(int width, int height, const std::uint8_t* premultiplied_rgba);
  // The largest octagon inside `outer` whose pixels, and those filtering reaches from it, are
  // all wholly opaque; nullopt when it is too small to be worth drawing apart.
  static std::optional<Outline> opaque_inside(const Pixels& pixels, const Outline& outer);
  // Opacity, emptiness and outline of uploaded pixels.
  static void measure(const Pixels& pixels, Texture& texture);
  // The outline's corners inside the texel rectangle `source`, in order (at most 8; fewer than
  // 3 when nothing of the picture is visible there).
  static int outline_polygon(const Outline& outline, Rect source, Vec2 (&corners)[8]);
  const Texture* find_texture(TextureId id) const;
  bool is_current_target_texture(TextureId id) const;
  // Binds the framebuffer, viewport and scissor of the current target and camera, and sets the
  // camera's projection on `program`, which must be the program in use (nullptr: none).
  void apply_target(const GlProgram* program);
  void apply_blend(BlendMode blend);
  void apply_effect(const EffectState& state);
  // Makes room for a draw with this texture and blend; flushes the batch when they differ.
  // `opaque`: drawn without blending (replaces what is below, as "normal" over it would).
  void prepare_batch(GLuint texture, BlendMode blend, bool opaque);
  void apply_opaque(bool opaque);
  // Framebuffer rows from GL's bottom-up order to top first (read_pixels' order).
  std::optional<Pixels> read_framebuffer(GLuint framebuffer, int width, int height);
  GLuint framebuffer_of(TargetId id) const;
  // Whether a layer's picture is wholly opaque (cleared to an opaque colour).
  void set_layer_opaque(TargetId id, bool opaque);
  // Copies window pixels into a target of their size (kept frames).
  void copy_window(Rect pixels, TargetId into);
  // The scene kept from the window, drawn into the frame surface if it is not there yet. Called
  // before anything reads, draws from or into, or removes what the kept scene uses.
  void make_surface_picture();
  bool kept_scene_uses(GLuint texture) const;
  void flush();
  // Sends one batch to the current target with the current camera and scissor, its vertices
  // uploaded first unless `uploaded` (they are already in the vertex buffer).
  void send(GLuint texture, BlendMode blend, bool opaque, DepthUse depth, const EffectState& state,
            std::span<const BatchVertex> vertices, std::span<const std::uint32_t> indices,
            bool uploaded = false);
  void apply_depth(DepthUse depth);
  // Whether draws on the window wait for the depth-ordered drawing now.
  bool deferring() const { return has_depth_ && target_ == 0; }
  // The clip-space depth of the next draw on the window; one step nearer each draw.
  float next_depth();
  void clear_window_depth();
  // Adds a piece of the current draw on the window: triangles fanned from `corners` (texel
  // coordinates of the texture), or the ring between `outer` and `inner`.
  void add_piece(GLuint texture, BlendMode blend, bool opaque, std::int32_t effect, size_t first);
  // Draws every waiting piece on the window: opaque front to back, then blended in order.
  void draw_waiting();
  bool waiting_uses(GLuint texture) const;
  // Keeps the waiting draws for the frame surface's picture, in the game's order.
  void keep_in_order();
  void report_gl_errors();

  SdlWindow& window_;
  GlApi gl_;
  GlslDialect dialect_ = GlslDialect::core330;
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

  // Target 0 is the window's own framebuffer, at its drawable size of this frame.
  int window_width_ = 0;
  int window_height_ = 0;
  GLint max_texture_size_ = 0;
  // The scene drawn on the window, kept for the frame surface.
  bool keeping_scene_ = false;  // between begin_scene and end_scene
  bool surface_waits_ = false;  // the kept scene is not yet in the surface
  TargetId scene_surface_ = 0;
  Rect scene_pixels_;
  Color scene_ground_ = k_black;  // what the window held under the scene when it began
  std::vector<KeptBatch> kept_;
  std::vector<BatchVertex> kept_vertices_;
  std::vector<std::uint32_t> kept_indices_;
  // The last presented frame, when frames are kept.
  bool keep_presented_ = false;
  TargetId presented_ = 0;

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
  bool batch_opaque_ = false;
  std::optional<BlendMode> applied_blend_;
  std::optional<bool> applied_opaque_;
  std::optional<DepthUse> applied_depth_;
  EffectState pending_effect_;  // the effect of the quad being flushed; none for batches
  int draw_calls_ = 0;
  int last_draw_calls_ = 0;
  // Pixels filled so far this frame, and in the last finished one.
  FillCount fill_;
  FillCount last_fill_;
  // Target pixels per square design unit under the camera of the batch being sent.
  float pixels_per_unit2_ = 1;
  std::int64_t gl_errors_ = 0;
  bool check_errors_ = false;
  std::function<void()> before_present_;

  // The window's depth-ordered drawing.
  bool has_depth_ = false;  // the window has a depth buffer (else everything is drawn in order)
  int depth_bits_ = 0;
  TargetId fresh_target_ = 0;  // a layer cleared to transparent with nothing drawn on it since
  int depth_steps_ = 0;        // draws given a depth since the depth buffer was last cleared
  float draw_depth_ = 0;       // the depth of the draw being added
  std::vector<Piece> pieces_;
  std::vector<View> views_;
  bool view_changed_ = true;
  std::vector<EffectState> piece_effects_;
  std::vector<BatchVertex> frame_vertices_;
  std::vector<std::uint32_t> frame_indices_;
  std::vector<std::uint32_t> send_indices_;
  std::vector<std::uint8_t> upload_band_;  // rows of a picture being premultiplied for upload
};

}  // namespace wk
