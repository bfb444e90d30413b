/*
 * Draws pictures and tells whether a point touches them, down to the single pixel. Drawing hands
 * the placement to the renderer, while the touch tests work it out here: picture_bounds carries
 * the corners out to design units, and picture_hit carries the point back to texels and asks the
 * mask. These two mappings must stay inverses of each other, or the box and the pixel test would
 * disagree.
 */
#include "runtime/picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wk {

HitMask::HitMask(const Pixels& pixels, std::uint8_t threshold)
    : width_(pixels.width), height_(pixels.height) {
  if (pixels.empty()) return;
  const size_t count = static_cast<size_t>(width_) * height_;
  // Rounded up to whole words: 100 pixels take two, and the second holds the last 36.
  bits_.assign((count + 63) / 64, 0);
  // Sixty-four pixels to a word, walking the alpha bytes in order: pictures are made while a
  // screen is being built.
  const std::uint8_t* alpha = pixels.rgba.data() + 3;
  for (size_t word = 0; word < bits_.size(); ++word) {
    const size_t n = std::min<size_t>(64, count - word * 64);
    std::uint64_t bits = 0;
    for (size_t b = 0; b < n; ++b, alpha += 4)
      bits |= static_cast<std::uint64_t>(*alpha > threshold) << b;
    bits_[word] = bits;
  }
}

bool HitMask::hit(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  const size_t i = static_cast<size_t>(y) * width_ + x;
  // In a picture 100 wide, pixel (5, 2) is bit 205: word 3, bit 13.
  return (bits_[i / 64] >> (i % 64)) & 1u;
}

bool Picture::hit_texel(float x, float y) const {
  if (!usable()) return false;
  if (mask.width() == 0) return x >= 0 && y >= 0 && x < width && y < height;
  // Floor, not a plain cast: -0.5 would be cut to 0 and hit the first column, while floor gives
  // -1, which misses.
  return mask.hit(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

Picture::~Picture() {
  if (released || texture == 0) return;
  // The lock fails once the loader that owns the link is gone, and the texture is then left alone.
  if (auto renderer = owner.lock()) (*renderer)->destroy_texture(texture);
}

namespace {
constexpr float k_deg = std::numbers::pi_v<float> / 180.0f;

// Design-space corner of a texel point, for a picture drawn at position/scale/angle.
Vec2 transform(Vec2 texel, const Picture& pic, Vec2 position, Vec2 scale, float angle) {
  const float lx = (texel.x - pic.origin.x) * scale.x;
  const float ly = (texel.y - pic.origin.y) * scale.y;
  // At 90 degrees a corner 10 to the right of the origin lands 10 above the position.
  const float c = std::cos(angle * k_deg);
  const float s = std::sin(angle * k_deg);
  // Counterclockwise on a y-down screen.
  return {position.x + lx * c + ly * s, position.y - lx * s + ly * c};
}
}  // namespace

void draw_picture(Renderer& renderer, const Picture& picture, const PictureDraw& how) {
  if (!picture.usable()) return;
  Quad q;
  q.texture = picture.texture;
  q.source = {0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)};
  q.position = how.position;
  q.origin = picture.origin;
  q.scale = how.scale;
  q.angle = how.angle;
  q.tint = how.tint;
  q.opacity = how.opacity;
  q.blend = how.blend;
  q.depth = how.depth;
  q.debug_name = picture.name;
  renderer.draw_quad(q);
}

Rect picture_bounds(const Picture& picture, Vec2 position, Vec2 scale, float angle) {
  // Once turned, any corner may be the outermost, so all four are measured.
  const Vec2 corners[4] = {
      transform({0, 0}, picture, position, scale, angle),
      transform({static_cast<float>(picture.width), 0}, picture, position, scale, angle),
      transform({0, static_cast<float>(picture.height)}, picture, position, scale, angle),
      transform({static_cast<float>(picture.width), static_cast<float>(picture.height)}, picture,
                position, scale, angle)};
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (const Vec2& c : corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool picture_hit(const Picture& picture, Vec2 position, Vec2 scale, float angle, Vec2 point,
                 bool precise) {
  // A fallback without a texture can still be hit by its box, though not precisely, since
  // hit_texel requires usable().
  if (!picture.usable() && !picture.fallback) return false;
  if (!precise) return picture_bounds(picture, position, scale, angle).contains(point);
  // A zero scale covers no area and would divide by zero below.
  if (scale.x == 0 || scale.y == 0) return false;
  // Undo the drawing transform to find the texel under the point.
  const float dx = point.x - position.x;
  const float dy = point.y - position.y;
  const float c = std::cos(angle * k_deg);
  const float s = std::sin(angle * k_deg);
  // The opposite turn to transform(): at 90 degrees a point 10 above the position comes back as 10
  // to the right.
  const float lx = dx * c - dy * s;
  const float ly = dx * s + dy * c;
  return picture.hit_texel(lx / scale.x + picture.origin.x, ly / scale.y + picture.origin.y);
}

}  // namespace wk
