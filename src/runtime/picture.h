// A picture on the GPU with the facts the game needs about it: size, origin, a per-pixel hit mask.
//
// Pictures are shared (std::shared_ptr). Releasing one frees its texture and marks it released;
// anything still holding it then draws nothing and hits nothing, instead of touching freed memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/pixels.h"
#include "platform/renderer.h"

namespace wk {

// One bit a pixel: set where the picture's alpha is above the hit threshold.
class HitMask {
 public:
  HitMask() = default;
  HitMask(const Pixels& pixels, std::uint8_t threshold = 8);
  bool hit(int x, int y) const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint64_t> bits_;
};

struct Picture {
  Picture() = default;
  ~Picture();  // frees the texture if nobody released it (and the renderer is still there)
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  std::string name;  // the path it came from, or a made-up name for generated pictures
  TextureId texture = 0;
  int width = 0;
  int height = 0;
  Vec2 origin;  // texels from the top-left corner
  bool fallback = false;
  bool released = false;
  // Still being decoded in the background: it has its size but draws nothing and hits nothing
  // until the loader finishes its batch.
  bool pending = false;
  HitMask mask;
  // Touch box shared by every draggable object showing this picture (set_bbox), in texels from
  // the picture's top-left corner; it may reach beyond the picture. Unset: the picture's rectangle.
  std::optional<Rect> touch_rect;
  std::weak_ptr<Renderer*> owner;  // the renderer that holds the texture, while it exists

  bool usable() const { return !released && !pending && texture != 0; }
  // Local texel coordinates (origin already subtracted back out): is that pixel solid?
  bool hit_texel(float x, float y) const;
};

using PictureRef = std::shared_ptr<Picture>;

// Draws a picture with its origin at `position`.
struct PictureDraw {
  Vec2 position;
  Vec2 scale{1, 1};
  float angle = 0;
  Color tint = k_white;
  float opacity = 1;
  float depth = 0;
  BlendMode blend = BlendMode::normal;
};
void draw_picture(Renderer& renderer, const Picture& picture, const PictureDraw& how);

// The axis-aligned box a picture covers when drawn that way (rotation included).
Rect picture_bounds(const Picture& picture, Vec2 position, Vec2 scale, float angle);
// Whether a point in design units lies on the picture drawn that way; `precise` tests the mask.
bool picture_hit(const Picture& picture, Vec2 position, Vec2 scale, float angle, Vec2 point,
                 bool precise);

}  // namespace wk
