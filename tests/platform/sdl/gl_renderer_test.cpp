// The GL renderer draws quads where the game's maths puts them, in the right colours, into
// targets that are upright, lost on demand, and readable.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string_view>

#include "platform/pixels.h"
#include "sdl_test_platform.h"

namespace wk::testing {
namespace {

TEST(GlRenderer, FlatAndTexturedQuadsReadBackTheirColours) {
  WK_NEED_WINDOW();
  TargetFrame f(gl, 64, 32);
  ASSERT_NE(f.target, 0u);
  Quad fill;
  fill.source = {0, 0, 20, 10};
  fill.position = {4, 2};
  fill.tint = Color::from_rgb8(200, 40, 10);
  gl.draw_quad(fill);
  // A picture with a see-through half: straight alpha must survive the trip through the GPU.
  Pixels picture = solid_pixels(8, 8, {30, 120, 240, 255});
  for (int y = 0; y < 8; ++y)
    for (int x = 4; x < 8; ++x) picture.rgba[(y * 8 + x) * 4 + 3] = 128;
  Quad textured;
  textured.texture = gl.create_texture(picture, "half");
  textured.position = {40, 10};
  gl.draw_quad(textured);
  // The same picture premultiplied beforehand (as pictures decoded in the background come) looks
  // the same, not darker at its see-through half.
  Pixels blended = picture;
  premultiply_alpha(blended);
  Quad textured_blended;
  textured_blended.texture = gl.create_texture(blended, "half, premultiplied");
  textured_blended.position = {52, 20};
  gl.draw_quad(textured_blended);
  const Pixels p = f.read();
  ASSERT_EQ(p.width, 64);
  EXPECT_TRUE(near(pixel(p, 5, 3), {200, 40, 10, 255}));
  EXPECT_TRUE(near(pixel(p, 23, 11), {200, 40, 10, 255}));
  EXPECT_TRUE(near(pixel(p, 24, 3), {0, 0, 0, 0}));  // just right of the fill
  EXPECT_TRUE(near(pixel(p, 5, 12), {0, 0, 0, 0}));  // just below it
  EXPECT_TRUE(near(pixel(p, 41, 11), {30, 120, 240, 255}));
  EXPECT_TRUE(near(pixel(p, 46, 11), {30, 120, 240, 128}));
  EXPECT_TRUE(near(pixel(p, 53, 21), {30, 120, 240, 255}));
  EXPECT_TRUE(near(pixel(p, 58, 21), {30, 120, 240, 128}));
  gl.destroy_texture(textured.texture);
  gl.destroy_texture(textured_blended.texture);
}

TEST(GlRenderer, QuadsLandWhereRotationScaleAndOriginPutThem) {
  WK_NEED_WINDOW();
  struct Case {
    const char* what;
    float angle;
    Vec2 scale;
    Vec2 origin;
  };
  const Case cases[] = {
      {"unrotated, origin at the centre", 0, {1, 1}, {20, 5}},
      {"quarter turn counterclockwise", 90, {1, 1}, {0, 0}},
      {"scaled and turned 30 degrees", 30, {1.5f, 2}, {10, 5}},
      {"mirrored by negative scale", 0, {-1, 1}, {0, 0}},
      {"a turn of 200 degrees", 200, {1, 1}, {40, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TargetFrame f(gl, 128, 128);
    const Vec2 pos{64, 64};
    Quad q;
    q.source = {0, 0, 40, 10};
    q.position = pos;
    q.origin = c.origin;
    q.scale = c.scale;
    q.angle = c.angle;
    gl.draw_quad(q);
    const Pixels p = f.read();
    // Undo the drawing transform for every pixel centre: inside the 40 x 10 rectangle (away from
    // its edges) must be covered, well outside must not.
    const float rad = c.angle * std::numbers::pi_v<float> / 180;
    int checked_in = 0;
    for (int y = 0; y < 128; ++y) {
      for (int x = 0; x < 128; ++x) {
        const float dx = x + 0.5f - pos.x, dy = y + 0.5f - pos.y;
        const float lx = dx * std::cos(rad) - dy * std::sin(rad);
        const float ly = dx * std::sin(rad) + dy * std::cos(rad);
        const float tx = lx / c.scale.x + c.origin.x, ty = ly / c.scale.y + c.origin.y;
        const float margin = 1.0f;
        const bool inside = tx > margin && tx < 40 - margin && ty > margin && ty < 10 - margin;
        const bool outside = tx < -margin || tx > 40 + margin || ty < -margin || ty > 10 + margin;
        const int alpha = pixel(p, x, y)[3];
        if (inside) {
          ++checked_in;
          ASSERT_EQ(alpha, 255) << "pixel " << x << "," << y;
        } else if (outside) {
          ASSERT_EQ(alpha, 0) << "pixel " << x << "," << y;
        }
      }
    }
    EXPECT_GT(checked_in, 100);
  }
}

TEST(GlRenderer, TargetIsDrawnUprightAndTheCameraMapsViewToViewport) {
  WK_NEED_WINDOW();
  const TargetId layer = gl.create_target(40, 40);
  gl.begin_frame();
  gl.set_target(layer);
  gl.set_camera({{0, 0, 40, 40}, {0, 0, 40, 40}});
  gl.clear({0, 0, 1, 1});  // blue, with a red top half
  Quad top;
  top.source = {0, 0, 40, 20};
  top.tint = {1, 0, 0, 1};
  gl.draw_quad(top);
  Quad itself;  // a layer drawn into itself is refused (GL leaves it undefined)
  itself.texture = gl.target_texture(layer);
  itself.tint = {0, 1, 0, 1};
  gl.draw_quad(itself);
  EXPECT_TRUE(near(pixel(*gl.read_pixels(), 2, 2), {255, 0, 0, 255}));
  // On the window, a camera showing design units 0..200 x 0..100 on the window's left half.
  gl.set_target(0);
  const Vec2 w = gl.window_size();
  gl.set_camera({{0, 0, w.x, w.y}, {0, 0, w.x, w.y}});
  gl.clear(k_black);
  gl.set_camera({{0, 0, 200, 100}, {0, 0, w.x / 2, w.y / 2}});
  Quad q;
  q.texture = gl.target_texture(layer);
  q.position = {100, 50};  // lands at window pixel (w/4, h/4)
  gl.draw_quad(q);
  const Pixels p = *gl.read_pixels();
  gl.end_frame();
  gl.destroy_target(layer);
  // 40 design units are 40 * (w/2) / 200 pixels wide.
  const int x0 = static_cast<int>(w.x / 4), y0 = static_cast<int>(w.y / 4);
  const int side_x = static_cast<int>(40 * (w.x / 2) / 200),
            side_y = static_cast<int>(40 * (w.y / 2) / 100);
  EXPECT_TRUE(near(pixel(p, x0 + 2, y0 + 2), {255, 0, 0, 255}));           // top is red
  EXPECT_TRUE(near(pixel(p, x0 + 2, y0 + side_y - 3), {0, 0, 255, 255}));  // bottom blue
  EXPECT_TRUE(near(pixel(p, x0 + side_x + 2, y0 + 2), {0, 0, 0, 255}));    // beyond: black
}

TEST(GlRenderer, BlendModesCombineWithWhatIsBelow) {
  WK_NEED_WINDOW();
  struct Case {
    BlendMode blend;
    Rgba expected;  // drawing (128,128,128) over (100,200,50)
  };
  const Case cases[] = {
      {BlendMode::normal, {128, 128, 128, 255}},
      {BlendMode::additive, {228, 255, 178, 255}},
      {BlendMode::multiply, {50, 100, 25, 255}},
      {BlendMode::screen, {178, 228, 153, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.blend));
    TargetFrame f(gl, 8, 8);
    gl.clear(Color::from_rgb8(100, 200, 50));
    Quad q;
    q.source = {0, 0, 8, 8};
    q.tint = Color::from_rgb8(128, 128, 128);
    q.blend = c.blend;
    gl.draw_quad(q);
    EXPECT_TRUE(near(pixel(f.read(), 4, 4), c.expected));
  }
}

TEST(GlRenderer, ScissorAndOpacityLimitWhatIsDrawn) {
  WK_NEED_WINDOW();
  TargetFrame f(gl, 32, 32);
  gl.set_scissor(Rect{0, 0, 16, 32});
  Quad q;
  q.source = {0, 0, 32, 32};
  q.opacity = 0.5f;
  gl.draw_quad(q);
  gl.set_scissor(std::nullopt);
  const Pixels p = f.read();
  EXPECT_TRUE(near(pixel(p, 8, 8), {255, 255, 255, 128}));
  EXPECT_TRUE(near(pixel(p, 24, 8), {0, 0, 0, 0}));
}

TEST(GlRenderer, LostTargetsNoLongerExistAndDrawNothing) {
  WK_NEED_WINDOW();
  const TargetId layer = gl.create_target(16, 16);
  const TextureId texture = gl.target_texture(layer);
  ASSERT_TRUE(gl.target_exists(layer));
  EXPECT_EQ(gl.texture_size(texture), (Vec2{16, 16}));
  gl.lose_targets();
  EXPECT_FALSE(gl.target_exists(layer));
  EXPECT_EQ(gl.target_texture(layer), 0u);
  EXPECT_EQ(gl.texture_size(texture), (Vec2{}));

  TargetFrame f(gl, 16, 16);
  Quad q;
  q.texture = texture;  // the lost layer's picture: nothing shows
  gl.draw_quad(q);
  EXPECT_EQ(pixel(f.read(), 8, 8)[3], 0);
  gl.set_target(layer);
  EXPECT_FALSE(gl.read_pixels().has_value());
  gl.draw_quad(q);  // drawing on a lost target is ignored, not a crash
  gl.set_target(f.target);
}

TEST(GlRenderer, TrianglesCarryVertexColours) {
  WK_NEED_WINDOW();
  TargetFrame f(gl, 32, 32);
  const Vertex corners[] = {{{0, 0}, {0, 0}, {0, 1, 0, 1}},
                            {{32, 0}, {1, 0}, {0, 1, 0, 1}},
                            {{0, 32}, {0, 1}, {0, 1, 0, 1}}};
  const std::uint16_t indices[] = {0, 1, 2};
  gl.draw_triangles(0, corners, indices, BlendMode::normal, 1, 0, "mesh");
  const Pixels p = f.read();
  EXPECT_TRUE(near(pixel(p, 4, 4), {0, 255, 0, 255}));
  EXPECT_EQ(pixel(p, 28, 28)[3], 0);  // the other half of the square stays empty
}

TEST(GlRenderer, SameTextureQuadsShareOneDrawCall) {
  WK_NEED_WINDOW();
  const TextureId t = gl.create_texture(solid_pixels(4, 4, {255, 255, 255, 255}), "dot");
  auto frame_calls = [&](int quads) {
    gl.begin_frame();
    gl.set_camera({{0, 0, 320, 200}, {0, 0, 320, 200}});
    gl.clear(k_black);
    for (int i = 0; i < quads; ++i) {
      Quad q;
      q.texture = t;
      q.position = {static_cast<float>(i % 300), static_cast<float>(i % 200)};
      q.angle = static_cast<float>(i);
      gl.draw_quad(q);
    }
    gl.end_frame();
    return gl.last_frame_draw_calls();
  };
  const int empty = frame_calls(0);  // a toast from another test may still be drawing
  EXPECT_EQ(frame_calls(300) - empty, 1);
  gl.destroy_texture(t);
}

TEST(GlRenderer, PicturesDrawnAsTheirOutlineLookTheSameAsWholeRectangles) {
  WK_NEED_WINDOW();
  // A soft-edged disc, a lone pixel in a corner and a thin diagonal: the outline left out of
  // the drawing must never cut what linear filtering would show of them.
  auto picture = [](int w, int h, auto alpha) {
    Pixels p = solid_pixels(w, h, {0, 0, 0, 0});
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t* px = &p.rgba[(static_cast<size_t>(y) * w + x) * 4];
        px[0] = static_cast<std::uint8_t>(x * 7), px[1] = 200,
        px[2] = static_cast<std::uint8_t>(y * 5);
        px[3] = static_cast<std::uint8_t>(alpha(x, y));
      }
    return p;
  };
  const Pixels pictures[] = {
      picture(40, 40,
              [](int x, int y) {
                const float d = std::hypot(x - 19.5f, y - 19.5f);
                return std::clamp(static_cast<int>((17 - d) * 120), 0, 255);
              }),
      picture(30, 20, [](int x, int y) { return x == 29 && y == 0 ? 255 : 0; }),
      picture(32, 32, [](int x, int y) { return std::abs(x - y) <= 1 ? 180 : 0; }),
  };
  struct Pose {
    float angle;
    Vec2 scale;
    Rect source;
  };
  const Pose poses[] = {{0, {1, 1}, {}},
                        {33, {2.3f, 2.3f}, {}},
                        {-71, {0.6f, 1.7f}, {}},
                        {15, {1.5f, 1.5f}, {10, 0, 20, 20}}};  // a part of the picture
  for (const Pixels& pixels : pictures) {
    const TextureId t = gl.create_texture(pixels, "outlined");
    for (const Pose& pose : poses) {
      SCOPED_TRACE(pose.angle);
      const Vec2 size{static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
      const Rect src = pose.source.w > 0 ? pose.source : Rect{0, 0, size.x, size.y};
      Quad q;
      q.texture = t;
      q.source = pose.source;
      q.position = {64, 64};
      q.origin = {src.w / 2, src.h / 2};
      q.scale = pose.scale;
      q.angle = pose.angle;
      Pixels outlined;
      {
        TargetFrame f(gl, 128, 128);
        gl.clear(Color::from_rgb8(90, 30, 160));
        gl.draw_quad(q);
        outlined = f.read();
      }
      // The same rectangle as a mesh of two triangles: meshes are drawn whole.
      Vertex corners[4];
      const float c = std::cos(pose.angle * std::numbers::pi_v<float> / 180);
      const float s = std::sin(pose.angle * std::numbers::pi_v<float> / 180);
      const Vec2 local[4] = {{0, 0}, {src.w, 0}, {src.w, src.h}, {0, src.h}};
      for (int i = 0; i < 4; ++i) {
        const float lx = (local[i].x - q.origin.x) * q.scale.x;
        const float ly = (local[i].y - q.origin.y) * q.scale.y;
        corners[i].position = {q.position.x + lx * c + ly * s, q.position.y - lx * s + ly * c};
        corners[i].uv = {(src.x + local[i].x) / size.x, (src.y + local[i].y) / size.y};
      }
      const std::uint16_t indices[] = {0, 1, 2, 0, 2, 3};
      Pixels whole;
      {
        TargetFrame f(gl, 128, 128);
        gl.clear(Color::from_rgb8(90, 30, 160));
        gl.draw_triangles(t, corners, indices, BlendMode::normal, 1, 0, "whole");
        whole = f.read();
      }
      int worst = 0;
      for (size_t i = 0; i < whole.rgba.size(); ++i)
        worst = std::max(worst, std::abs(whole.rgba[i] - outlined.rgba[i]));
      EXPECT_LE(worst, 1);
    }
    gl.destroy_texture(t);
  }
}

TEST(GlRenderer, TheWindowsOpaqueFirstDrawingLooksLikeDrawingInOrder) {
  WK_NEED_WINDOW();
  // Discs with opaque middles and soft rims, a ring (opaque, with a hole), an opaque square and
  // a half-transparent one, overlapping in every order, turned and scaled, some in part: on the
  // window the opaque middles go first, nearest first, and the rims after; in a layer everything
  // is drawn in order. The pictures must agree, and the window must fill fewer blended pixels.
  auto picture = [](int w, int h, auto alpha) {
    Pixels p = solid_pixels(w, h, {0, 0, 0, 0});
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t* px = &p.rgba[(static_cast<size_t>(y) * w + x) * 4];
        px[0] = static_cast<std::uint8_t>(x * 5), px[1] = static_cast<std::uint8_t>(255 - y * 4),
        px[2] = 120;
        px[3] = static_cast<std::uint8_t>(alpha(x, y));
      }
    return p;
  };
  const auto disc = [](int x, int y) {
    const float d = std::hypot(x - 23.5f, y - 23.5f);
    return std::clamp(static_cast<int>((22 - d) * 60), 0, 255);
  };
  const auto ring_alpha = [](int x, int y) {
    const float d = std::hypot(x - 31.5f, y - 31.5f);
    return d > 12 && d < 30 ? 255 : 0;
  };
  // A wide pill and a wedge: middles far from round, whose rims the ring must still close.
  const auto pill = [](int x, int y) {
    const float d = std::hypot((x - 49.5f) / 2.6f, y - 18.5f);
    return std::clamp(static_cast<int>((17 - d) * 90), 0, 255);
  };
  const auto wedge = [](int x, int y) { return x < 8 || y > x * 0.7f + 6 ? 0 : 255; };
  const TextureId pictures[] = {
      gl.create_texture(picture(100, 38, pill), "pill"),
      gl.create_texture(picture(60, 50, wedge), "wedge"),
      gl.create_texture(picture(48, 48, disc), "disc"),
      gl.create_texture(picture(64, 64, ring_alpha), "ring"),
      gl.create_texture(solid_pixels(16, 16, {20, 200, 90, 255}), "square"),
      gl.create_texture(solid_pixels(16, 16, {200, 20, 90, 140}), "glass"),
  };
  const Vec2 w = gl.window_size();
  ASSERT_GE(w.x, 200);
  ASSERT_GE(w.y, 150);
  auto draw_all = [&] {
    for (int i = 0; i < 40; ++i) {
      Quad q;
      q.texture = pictures[i % 6];
      q.position = {20.0f + static_cast<float>((i * 37) % 160),
                    20.0f + static_cast<float>((i * 53) % 110)};
      q.origin = {8, 8};
      q.angle = static_cast<float>(i * 29);
      q.scale = {0.7f + static_cast<float>(i % 5) * 0.3f, 0.8f + static_cast<float>(i % 3) * 0.4f};
      if (i % 7 == 3) q.source = {4, 6, 30, 20};  // a part of the picture
      if (i % 9 == 4) q.tint = Color::from_rgb8(255, 180, 60);
      if (i % 11 == 5) q.opacity = 0.6f;  // see-through: drawn whole, blended
      gl.draw_quad(q);
    }
  };
  const Camera camera{{0, 0, 200, 150}, {0, 0, 200, 150}};
  gl.begin_frame();
  gl.set_camera(camera);
  gl.clear(Color::from_rgb8(90, 30, 160));
  draw_all();
  const Pixels window = *gl.read_pixels();
  gl.end_frame();
  const FillCount on_window = gl.last_frame_fill();
  Pixels layer;
  FillCount in_order;
  {
    TargetFrame f(gl, static_cast<int>(w.x), static_cast<int>(w.y));
    gl.set_camera(camera);
    gl.clear(Color::from_rgb8(90, 30, 160));
    draw_all();
    layer = f.read();
    gl.set_target(0);
    gl.end_frame();
    in_order = gl.last_frame_fill();
  }
  int worst = 0;
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 200; ++x)
      for (int c = 0; c < 3; ++c) {
        const size_t i = (static_cast<size_t>(y) * window.width + x) * 4 + c;
        worst = std::max(worst, std::abs(window.rgba[i] - layer.rgba[i]));
      }
  EXPECT_LE(worst, 1);
  // The discs' opaque middles move from the blended pixels to the opaque ones (the ring's hole
  // and the soft rims stay blended).
  EXPECT_GT(on_window.opaque, in_order.opaque * 2);
  EXPECT_LT(on_window.blended, in_order.blended * 0.9);
  for (TextureId t : pictures) gl.destroy_texture(t);
}

TEST(GlRenderer, TheSceneDrawnOnTheWindowBecomesTheSurfacesPictureWhenAskedFor) {
  WK_NEED_WINDOW();
  const Vec2 w = gl.window_size();
  const Rect shown{20, 10, 100, 60};  // where the scene is on the window
  const TargetId surface = gl.create_target(100, 60);
  const TextureId dot = gl.create_texture(solid_pixels(4, 4, {250, 200, 0, 255}), "dot");
  // Pictures of the scene may go before anybody asks (a screen change releasing them): the
  // surface's picture is made before they go.
  for (const bool picture_goes_first : {false, true}) {
    SCOPED_TRACE(picture_goes_first);
    const TextureId layer_picture =
        gl.create_texture(solid_pixels(8, 8, {0, 90, 255, 255}), "blue");
    gl.begin_frame();
    gl.set_camera({{0, 0, w.x, w.y}, {0, 0, w.x, w.y}});
    gl.clear(k_black);
    gl.begin_scene(surface, shown);
    gl.set_camera({{0, 0, 50, 30}, shown});  // design units at half the pixels' scale
    Quad a;
    a.texture = dot;
    a.position = {2, 2};
    gl.draw_quad(a);
    Quad b;
    b.texture = layer_picture;
    b.position = {30, 15};
    b.blend = BlendMode::additive;
    gl.draw_quad(b);
    gl.end_scene();
    gl.set_camera({{0, 0, w.x, w.y}, {0, 0, w.x, w.y}});
    Quad overlay;  // drawn after the scene: on the window only
    overlay.source = {0, 0, w.x, 14};
    overlay.tint = {1, 0, 0, 1};
    gl.draw_quad(overlay);
    const Pixels window = *gl.read_pixels();
    gl.end_frame();
    if (picture_goes_first) gl.destroy_texture(layer_picture);

    gl.set_target(surface);
    const Pixels p = *gl.read_pixels();
    gl.set_target(0);
    ASSERT_EQ(p.width, 100);
    EXPECT_TRUE(near(pixel(p, 6, 6), {250, 200, 0, 255}));
    EXPECT_TRUE(near(pixel(p, 70, 40), {0, 90, 255, 255}));
    EXPECT_TRUE(near(pixel(p, 40, 50), {0, 0, 0, 255}));
    EXPECT_TRUE(near(pixel(window, 20 + 70, 10 + 40), {0, 90, 255, 255}));
    EXPECT_TRUE(near(pixel(window, 25, 5), {255, 0, 0, 255}));  // the overlay, not the scene
    if (!picture_goes_first) gl.destroy_texture(layer_picture);
  }
  gl.destroy_texture(dot);
  gl.destroy_target(surface);
}

TEST(GlRenderer, ShadersSpeakTheContextsLanguageAndTheDriverReportsNoError) {
  WK_NEED_WINDOW();
  const char* gles = std::getenv("WORKSHOP_GLES");
  const bool want_es = gles != nullptr && std::string_view(gles) == "1";
  EXPECT_EQ(sdl->window.gles(), want_es);
  EXPECT_EQ(gl.shader_dialect(), want_es ? GlslDialect::es300 : GlslDialect::core330);
  if (!gl.checks_gl_errors()) GTEST_SKIP() << "run with WORKSHOP_GL_CHECKS=1 to ask the driver";
  // Every effect, blend and kind of texture once, then the driver's verdict.
  const std::int64_t before = gl.gl_errors();
  const TextureId t = gl.create_texture(solid_pixels(16, 16, {10, 200, 30, 128}), "t");
  {
    TargetFrame f(gl, 32, 32);
    for (Effect e : {Effect::none, Effect::blur_horizontal, Effect::blur_vertical,
                     Effect::silhouette, Effect::desaturate, Effect::soft_clip, Effect::mask_fill})
      for (BlendMode b :
           {BlendMode::normal, BlendMode::additive, BlendMode::multiply, BlendMode::screen}) {
        Quad q;
        q.texture = t;
        q.effect = e;
        q.blend = b;
        q.strength = 3;
        q.mask = t;
        q.clip = {4, 4, 8, 8};
        q.feather = 2;
        gl.draw_quad(q);
      }
    f.read();
  }
  gl.destroy_texture(t);
  EXPECT_EQ(gl.gl_errors(), before);
}

TEST(SdlPlatform, ScreenshotHoldsTheLastFrame) {
  WK_NEED_WINDOW();
  gl.begin_frame();
  const Vec2 w = gl.window_size();
  gl.set_camera({{0, 0, w.x, w.y}, {0, 0, w.x, w.y}});
  gl.clear(Color::from_rgb8(10, 20, 30));
  Quad q;
  q.source = {0, 0, 10, 10};
  q.tint = Color::from_rgb8(250, 200, 0);
  gl.draw_quad(q);
  gl.end_frame();
  TempDir dir;
  const auto file = dir.path() / "shot.png";
  ASSERT_TRUE(sdl->save_screenshot(file));
  auto bytes = read_file_bytes(file);
  ASSERT_TRUE(bytes);
  const auto decoded = decode_image(*bytes);
  ASSERT_TRUE(decoded.pixels);
  EXPECT_EQ(decoded.pixels->width, static_cast<int>(w.x));
  EXPECT_TRUE(near(pixel(*decoded.pixels, 2, 2), {250, 200, 0, 255}));
  EXPECT_TRUE(near(pixel(*decoded.pixels, 20, 20), {10, 20, 30, 255}));
}

}  // namespace
}  // namespace wk::testing
