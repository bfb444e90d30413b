// The effect shaders: blur passes, silhouette, desaturation, soft clip and mask fill change the
// pixels as the game's layers expect.
#include "sdl_test_platform.h"

namespace wk::testing {
namespace {

// 64 x 16: opaque white on the left half, clear on the right.
Pixels half_white() {
  Pixels p = solid_pixels(64, 16, {255, 255, 255, 255});
  for (int y = 0; y < 16; ++y)
    for (int x = 32; x < 64; ++x) p.rgba[(y * 64 + x) * 4 + 3] = 0;
  return p;
}

TEST(GlEffects, BlurSoftensEdgesAlongItsOwnAxisOnly) {
  WK_NEED_WINDOW();
  const TextureId t = gl.create_texture(half_white(), "half");
  auto draw = [&](Effect effect, float strength) {
    TargetFrame f(gl, 64, 16);
    Quad q;
    q.texture = t;
    q.effect = effect;
    q.strength = strength;
    q.step = 1;
    gl.draw_quad(q);
    return f.read();
  };
  const Pixels across = draw(Effect::blur_horizontal, 6);
  EXPECT_EQ(pixel(across, 8, 8)[3], 255);
  EXPECT_GT(pixel(across, 31, 8)[3], 128);
  EXPECT_LT(pixel(across, 31, 8)[3], 250);
  EXPECT_GT(pixel(across, 33, 8)[3], 5);
  EXPECT_LT(pixel(across, 33, 8)[3], 128);
  EXPECT_EQ(pixel(across, 50, 8)[3], 0);
  // Blurred colour stays white where any shows: premultiplied averaging, no dark fringe.
  EXPECT_GT(pixel(across, 33, 8)[0], 245);

  // Every column is uniform, so the vertical pass leaves the edge sharp.
  const Pixels down = draw(Effect::blur_vertical, 6);
  EXPECT_EQ(pixel(down, 31, 8)[3], 255);
  EXPECT_EQ(pixel(down, 33, 8)[3], 0);
  gl.destroy_texture(t);
}

TEST(GlEffects, SilhouetteDesaturateAndMaskFill) {
  WK_NEED_WINDOW();
  Pixels colourful = solid_pixels(16, 16, {255, 0, 0, 255});
  for (int y = 0; y < 16; ++y)
    for (int x = 8; x < 16; ++x) {
      auto* px = &colourful.rgba[(y * 16 + x) * 4];
      px[0] = 0, px[1] = 200, px[2] = 0, px[3] = 100;
    }
  const TextureId t = gl.create_texture(colourful, "colourful");
  Pixels left_mask = solid_pixels(16, 16, {0, 0, 0, 0});
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 4; ++x) left_mask.rgba[(y * 16 + x) * 4 + 3] = 255;
  for (int y = 0; y < 16; ++y)
    for (int x = 8; x < 12; ++x) left_mask.rgba[(y * 16 + x) * 4 + 3] = 255;
  const TextureId mask = gl.create_texture(left_mask, "mask");

  struct Case {
    const char* what;
    Effect effect;
    float strength;
    Rgba left;   // at x 2
    Rgba right;  // at x 10
    Rgba gap;    // at x 6 (red, outside the mask)
  };
  const Color blue{0, 0, 1, 1};
  const Case cases[] = {
      {"silhouette: flat colour, alpha kept",
       Effect::silhouette,
       0,
       {0, 0, 255, 255},
       {0, 0, 255, 100},
       {0, 0, 255, 255}},
      {"desaturate fully: grey",
       Effect::desaturate,
       1,
       {76, 76, 76, 255},
       {117, 117, 117, 100},
       {76, 76, 76, 255}},
      {"desaturate not at all",
       Effect::desaturate,
       0,
       {255, 0, 0, 255},
       {0, 200, 0, 100},
       {255, 0, 0, 255}},
      {"mask fill: colour only through the mask",
       Effect::mask_fill,
       0,
       {0, 0, 255, 255},
       {0, 0, 255, 100},
       {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TargetFrame f(gl, 16, 16);
    Quad q;
    q.texture = t;
    q.effect = c.effect;
    q.effect_color = blue;
    q.strength = c.strength;
    q.mask = mask;
    gl.draw_quad(q);
    const Pixels p = f.read();
    EXPECT_TRUE(near(pixel(p, 2, 8), c.left));
    EXPECT_TRUE(near(pixel(p, 10, 8), c.right));
    EXPECT_TRUE(near(pixel(p, 6, 8), c.gap));
  }
  gl.destroy_texture(t);
  gl.destroy_texture(mask);
}

TEST(GlEffects, SoftClipKeepsTheClearAreaAndFadesBeyondIt) {
  WK_NEED_WINDOW();
  TargetFrame f(gl, 64, 16);
  Quad q;
  q.source = {0, 0, 64, 16};
  q.effect = Effect::soft_clip;
  q.clip = {0, 0, 20, 16};
  q.feather = 10;
  gl.draw_quad(q);
  // The next plain quad must not inherit the clip.
  Quad after;
  after.source = {0, 0, 4, 4};
  after.position = {60, 0};
  after.tint = {1, 0, 0, 1};
  gl.draw_quad(after);
  const Pixels p = f.read();
  EXPECT_EQ(pixel(p, 10, 8)[3], 255);
  EXPECT_EQ(pixel(p, 19, 8)[3], 255);
  const int fading = pixel(p, 25, 8)[3];  // 5.5 units out of 10
  EXPECT_GT(fading, 90);
  EXPECT_LT(fading, 140);
  EXPECT_EQ(pixel(p, 40, 8)[3], 0);
  EXPECT_TRUE(near(pixel(p, 62, 2), {255, 0, 0, 255}));
}

}  // namespace
}  // namespace wk::testing
