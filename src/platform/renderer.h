// The drawing surface the runtime draws every frame on: textures, render targets and quads.
//
// Coordinates: the runtime sets a camera (a rectangle of design units) and a viewport (a rectangle
// of target pixels); quads are given in design units and the renderer maps them. Angles are degrees
// counterclockwise, as everywhere in the game.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/pixels.h"

namespace wk {

using TextureId = std::uint32_t;  // 0 is "no texture": a quad without one is a flat colour fill
using TargetId = std::uint32_t;   // 0 is the window itself

enum class BlendMode : std::uint8_t { normal, additive, multiply, screen };

// What the fragment stage does with the texture's colour.
enum class Effect : std::uint8_t {
  none,
  blur_horizontal,  // one pass of the two-pass blur: `strength` is the radius in texels,
  blur_vertical,    //   `step` the sampling distance in texels (1 = one pixel)
  silhouette,       // every covered pixel becomes `effect_color`, alpha from the texture
  desaturate,       // grey by `strength` (0 unchanged, 1 fully grey)
  soft_clip,        // alpha kept inside `clip`, fading to 0 over `feather` units at its edges
  mask_fill,        // `effect_color` where the mask texture's alpha is set, alpha × texture alpha
};

struct Quad {
  TextureId texture = 0;
  Rect source;    // texel rectangle; w or h of 0 means the whole texture
  Vec2 position;  // where the origin lands, in design units
  Vec2 origin;    // in texels of the source rectangle
  Vec2 scale{1, 1};
  float angle = 0;       // degrees counterclockwise about the origin
  Color tint = k_white;  // multiplies the texture colour
  float opacity = 1;     // multiplies alpha
  BlendMode blend = BlendMode::normal;
  Effect effect = Effect::none;
  Color effect_color = k_white;
  float strength = 0;
  float step = 1;
  Rect clip;           // soft_clip: the clear area in design units
  float feather = 0;   // soft_clip: fade width in design units
  TextureId mask = 0;  // mask_fill: mask texture, sampled over the same source rectangle
  // Recording only: what the headless renderer writes in its draw list. The GPU ignores them.
  float depth = 0;
  std::string_view debug_name;
};

// One corner of a textured triangle (skeleton meshes). Position in design units, uv 0..1.
struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color = k_white;
};

// Pixels a frame asked the GPU to fill, from the geometry it sent (every target, before clipping):
// blended and opaque apart. A figure that does not depend on how busy the machine is.
struct FillCount {
  double blended = 0;
  double opaque = 0;
  double total() const { return blended + opaque; }
};

struct Camera {
  Rect view;      // the design units shown
  Rect viewport;  // the target pixels they fill
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Textures, from straight or premultiplied pixels (they say which). `name` is for logs and draw
  // lists. Returns 0 when the texture cannot be made.
  virtual TextureId create_texture(const Pixels& pixels, std::string_view name) = 0;
  // Whether textures are kept premultiplied, so pixels made off the game thread are best given
  // premultiplied (a renderer that never looks at colours says no).
  virtual bool premultiplies() const { return false; }
  virtual void destroy_texture(TextureId id) = 0;
  virtual Vec2 texture_size(TextureId id) const = 0;

  // Render targets: layers the game draws into and then draws as textures. The platform may lose
  // them (a phone sending the game to the background); target_exists then turns false and the owner
  // makes a new one and draws its content again.
  virtual TargetId create_target(int width, int height) = 0;
  virtual bool target_exists(TargetId id) const = 0;
  virtual TextureId target_texture(TargetId id) const = 0;
  virtual void destroy_target(TargetId id) = 0;

  // The window's size in pixels as the renderer sees it now.
  virtual Vec2 window_size() const = 0;

  virtual void begin_frame() = 0;
  virtual void set_target(TargetId id) = 0;  // 0 draws on the window
  virtual void set_camera(const Camera& camera) = 0;
  virtual void clear(Color color) = 0;
  virtual void set_scissor(std::optional<Rect> pixels) = 0;  // in target pixels; nullopt = none
  virtual void draw_quad(const Quad& quad) = 0;
  virtual void draw_triangles(TextureId texture, std::span<const Vertex> vertices,
                              std::span<const std::uint16_t> indices, BlendMode blend,
                              float opacity, float depth, std::string_view debug_name) = 0;
  // Copy the current target's pixels (top row first). nullopt when there is nothing to read.
  virtual std::optional<Pixels> read_pixels() = 0;
  // Whether the scene can be drawn straight on the window, the frame surface's picture made from
  // it only when somebody asks for it. That fills every pixel once instead of twice (into a layer,
  // then the layer on the window) and costs nothing in the frames nobody captures.
  virtual bool draws_scene_on_window() const { return false; }
  // Between these two, what is drawn on the window is also the picture of target `surface`, which
  // shows window pixels `pixels` (top-left corner and size; the target has that size). The
  // renderer makes that picture when the target is next read, drawn from or drawn into.
  virtual void begin_scene(TargetId surface, Rect pixels) {
    (void)surface;
    (void)pixels;
  }
  virtual void end_scene() {}
  virtual void end_frame() = 0;  // presents the window's picture
  // What the last finished frame filled (zero where the renderer does not count).
  virtual FillCount last_frame_fill() const { return {}; }
};

}  // namespace wk
