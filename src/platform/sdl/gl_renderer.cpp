// Drawing with OpenGL: textures, targets, the quad batch and the effect draws.
#include "platform/sdl/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <numbers>
#include <string_view>

#include <SDL.h>

#include "platform/log.h"
#include "platform/sdl/sdl_window.h"

namespace wk {

namespace {

constexpr float k_deg = std::numbers::pi_v<float> / 180.0f;
// A batch this large is sent even if nothing changes, to keep uploads a sensible size.
constexpr size_t k_batch_vertex_limit = 65536;
// Draws given their own depth before the depth buffer is cleared again: one step of 2^-15 keeps
// neighbours apart even in a 16-bit depth buffer.
constexpr int k_depth_steps = 32000;
constexpr float k_depth_step = 1.0f / 32768.0f;
// The band of a picture premultiplied at a time on upload.
constexpr size_t k_upload_bytes = 128 * 1024;

// Triangles fanned from corner 0 of a convex polygon of `n` corners numbered from `base`.
void fan(std::vector<std::uint32_t>& out, std::uint32_t base, int n) {
  for (int i = 1; i + 1 < n; ++i) {
    out.push_back(base);
    out.push_back(base + static_cast<std::uint32_t>(i));
    out.push_back(base + static_cast<std::uint32_t>(i + 1));
  }
}

// The ring between convex polygons `outer` (n corners) and `inner` (m corners, inside it), cut
// along the rays from the inner polygon's middle through each inner corner: each cut piece lies
// between one inner edge and the outer edge, and is convex. `exits` gets where each ray leaves
// the outer polygon (m points, to be drawn as corners numbered from `exit_base`); the pieces are
// fanned into `out`. Neighbouring pieces share their ray's two corners and each piece shares its
// inner edge with the inner polygon, so the ring and the middle meet without a gap or overlap.
void ring(std::vector<std::uint32_t>& out, const Vec2* outer, int n, std::uint32_t outer_base,
          const Vec2* inner, int m, std::uint32_t inner_base, Vec2 (&exits)[8],
          std::uint32_t exit_base) {
  Vec2 c{};
  float area = 0;
  for (int j = 0; j < m; ++j) {
    c = c + inner[j] * (1.0f / static_cast<float>(m));
    const Vec2 a = inner[j];
    const Vec2 b = inner[(j + 1) % m];
    area += a.x * b.y - b.x * a.y;
  }
  const float turn = area >= 0 ? 1.0f : -1.0f;
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  for (int j = 0; j < m; ++j) {
    const Vec2 d = inner[j] - c;
    float exit = -1;
    for (int k = 0; k < n; ++k) {
      const Vec2 e = outer[(k + 1) % n] - outer[k];
      const Vec2 normal{turn * e.y, -turn * e.x};  // pointing out of the polygon
      const float towards = normal.x * d.x + normal.y * d.y;
      if (towards <= 0) continue;
      const Vec2 to_edge = outer[k] - c;
      const float t = (normal.x * to_edge.x + normal.y * to_edge.y) / towards;
      if (exit < 0 || t < exit) exit = t;
    }
    exits[j] = c + d * std::max(1.0f, exit);
  }
  for (int j = 0; j < m; ++j) {
    const int next = (j + 1) % m;
    const Vec2 from = inner[j] - c;
    const Vec2 to = inner[next] - c;
    bool inside[8];
    bool any = false;
    for (int k = 0; k < n; ++k) {
      const Vec2 o = outer[k] - c;
      inside[k] = turn * cross(from, o) > 0 && turn * cross(o, to) > 0;
      any = any || inside[k];
    }
    // The piece: the inner edge, out along the next ray, back along the outer edge, in again.
    std::uint32_t piece[12];
    int count = 0;
    piece[count++] = inner_base + static_cast<std::uint32_t>(next);
    piece[count++] = exit_base + static_cast<std::uint32_t>(next);
    if (any) {
      int last = 0;  // the outer corners inside the wedge run on from the first one
      for (int k = 0; k < n; ++k)
        if (inside[k] && !inside[(k + 1) % n]) last = k;
      for (int k = last, left = n; inside[k] && left > 0; k = (k + n - 1) % n, --left)
        piece[count++] = outer_base + static_cast<std::uint32_t>(k);
    }
    piece[count++] = exit_base + static_cast<std::uint32_t>(j);
    const std::uint32_t apex = inner_base + static_cast<std::uint32_t>(j);
    for (int k = 0; k + 1 < count; ++k) {
      out.push_back(apex);
      out.push_back(piece[k]);
      out.push_back(piece[k + 1]);
    }
  }
}

std::uint8_t to_byte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Straight-alpha pixels to premultiplied: the form blending into targets produces, so uploaded
// pictures and target textures are drawn the same way.
void unpremultiply(std::vector<std::uint8_t>& rgba) {
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const unsigned a = rgba[i + 3];
    if (a == 0 || a == 255) continue;
    for (size_t c = 0; c < 3; ++c)
      rgba[i + c] = static_cast<std::uint8_t>(std::min(255u, (rgba[i + c] * 255u + a / 2) / a));
  }
}

}  // namespace

GlRenderer::GlRenderer(SdlWindow& window) : window_(window) {
  if (!window.ok()) return;
  if (!load_gl_api(gl_)) return;
  dialect_ = glsl_dialect_for(reinterpret_cast<const char*>(gl_.GetString(GL_VERSION)));
  if (!build_gl_program(gl_, plain_, false, dialect_) ||
      !build_gl_program(gl_, effects_, true, dialect_))
    return;

  gl_.GenVertexArrays(1, &vao_);
  gl_.BindVertexArray(vao_);
  gl_.GenBuffers(1, &vbo_);
  gl_.GenBuffers(1, &ebo_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  const auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
  gl_.EnableVertexAttribArray(k_attr_position);
  gl_.VertexAttribPointer(k_attr_position, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, x)));
  gl_.EnableVertexAttribArray(k_attr_uv);
  gl_.VertexAttribPointer(k_attr_uv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, u)));
  gl_.EnableVertexAttribArray(k_attr_mask_uv);
  gl_.VertexAttribPointer(k_attr_mask_uv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, mask_u)));
  gl_.EnableVertexAttribArray(k_attr_color);
  gl_.VertexAttribPointer(k_attr_color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, r)));

  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl_.Disable(GL_DEPTH_TEST);
  gl_.DepthFunc(GL_LESS);
  gl_.Disable(GL_CULL_FACE);
  gl_.Enable(GL_BLEND);
  gl_.BlendEquation(GL_FUNC_ADD);

  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = make_texture(1, 1, white);

  for (const GlProgram* program : {&plain_, &effects_}) {
    gl_.UseProgram(program->id);
    gl_.Uniform1i(program->texture, 0);
    if (program->mask >= 0) gl_.Uniform1i(program->mask, 1);
  }
  current_program_ = effects_.id;

  gl_.GetIntegerv(GL_MAX_TEXTURE_SIZE, &max_texture_size_);
  const Vec2 size = window.drawable_size();
  window_width_ = target_width_ = static_cast<int>(size.x);
  window_height_ = target_height_ = static_cast<int>(size.y);
#ifdef NDEBUG
  const char* checks = SDL_getenv("WORKSHOP_GL_CHECKS");
  check_errors_ = checks != nullptr && std::string_view(checks) == "1";
#else
  check_errors_ = true;
#endif
  if (const GLenum error = gl_.GetError(); error != GL_NO_ERROR) {
    log(LogLevel::warning, "OpenGL set-up failed with error ", error);
    return;
  }
  // The window's depth buffer, if the driver gave one; without it everything is drawn in order.
  // WORKSHOP_GL_DEPTH=0 draws in order too (to compare the two).
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  GLint depth_kind = GL_NONE;
  gl_.GetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &depth_kind);
  GLint depth_bits = 0;
  if (depth_kind != GL_NONE)
    gl_.GetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH,
                                            GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depth_bits);
  while (gl_.GetError() != GL_NO_ERROR) {
  }
  const char* depth_env = SDL_getenv("WORKSHOP_GL_DEPTH");
  depth_bits_ = depth_bits;
  has_depth_ = depth_bits >= 16 && !(depth_env != nullptr && std::string_view(depth_env) == "0");
  const auto* name = reinterpret_cast<const char*>(gl_.GetString(GL_RENDERER));
  const auto* version = reinterpret_cast<const char*>(gl_.GetString(GL_VERSION));
  log(LogLevel::info, "drawing with ", name ? name : "?", ", ", version ? version : "?",
      ", shaders in ", glsl_name(dialect_),
      has_depth_
          ? ", opaque pixels front to back over a " + std::to_string(depth_bits_) + "-bit depth"
          : std::string(", in order without depth"));
  ok_ = true;
}

GlRenderer::~GlRenderer() {
  if (gl_.DeleteTextures == nullptr || !window_.ok()) return;
  for (auto& [id, target] : targets_) {
    gl_.DeleteFramebuffers(1, &target.framebuffer);
  }
  for (auto& [id, texture] : textures_) gl_.DeleteTextures(1, &texture.gl);
  if (white_ != 0) gl_.DeleteTextures(1, &white_);
  if (vbo_ != 0) gl_.DeleteBuffers(1, &vbo_);
  if (ebo_ != 0) gl_.DeleteBuffers(1, &ebo_);
  if (vao_ != 0) gl_.DeleteVertexArrays(1, &vao_);
  if (plain_.id != 0) gl_.DeleteProgram(plain_.id);
  if (effects_.id != 0) gl_.DeleteProgram(effects_.id);
}

GLuint GlRenderer::make_texture(int width, int height, const std::uint8_t* rgba) {
  GLuint id = 0;
  gl_.GenTextures(1, &id);
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindTexture(GL_TEXTURE_2D, id);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return id;
}

void GlRenderer::measure(const Pixels& pixels, Texture& texture) {
  bool opaque = true;
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  float sum0 = 1e9f, sum1 = -1e9f, diff0 = 1e9f, diff1 = -1e9f;
  const std::uint8_t* rgba = pixels.rgba.data();
  for (int y = 0; y < pixels.height; ++y) {
    const std::uint8_t* row = rgba + static_cast<size_t>(y) * pixels.width * 4;
    int first = -1;
    int last = -1;
    for (int x = 0; x < pixels.width; ++x) {
      const std::uint8_t a = row[x * 4 + 3];
      if (a != 255) opaque = false;
      if (a == 0) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first < 0) continue;
    // The row's visible pixels are squares from (first, y) to (last + 1, y + 1).
    const auto fy = static_cast<float>(y);
    const auto ff = static_cast<float>(first);
    const auto fl = static_cast<float>(last + 1);
    x0 = std::min(x0, ff);
    x1 = std::max(x1, fl);
    y0 = std::min(y0, fy);
    y1 = std::max(y1, fy + 1);
    sum0 = std::min(sum0, ff + fy);
    sum1 = std::max(sum1, fl + fy + 1);
    diff0 = std::min(diff0, ff - fy - 1);
    diff1 = std::max(diff1, fl - fy);
  }
  texture.opaque = opaque;
  texture.empty = x1 < x0;
  texture.outline.reset();
  texture.inner.reset();
  if (opaque || texture.empty) return;
  // Linear filtering blends a texel into its neighbours up to half a texel away: one texel of
  // margin on every side (a little more on the diagonals, whose units are shorter).
  constexpr float m = 1.0f;
  constexpr float md = 1.5f;
  const auto w = static_cast<float>(pixels.width);
  const auto h = static_cast<float>(pixels.height);
  Outline o{std::max(0.0f, x0 - m),
            std::min(w, x1 + m),
            std::max(0.0f, y0 - m),
            std::min(h, y1 + m),
            sum0 - md,
            sum1 + md,
            diff0 - md,
            diff1 + md};
  // Worth it only when it leaves out a fair part of the rectangle: a few corner pixels are
  // cheaper to fill than the extra triangles.
  Vec2 corners[8];
  const int n = outline_polygon(o, {0, 0, w, h}, corners);
  float area = 0;
  for (int i = 0; i < n; ++i) {
    const Vec2 p = corners[i];
    const Vec2 q = corners[(i + 1) % n];
    area += p.x * q.y - q.x * p.y;
  }
  if (std::abs(area) / 2 < w * h * 0.92f) texture.outline = o;
  texture.inner = opaque_inside(pixels, o);
}

std::optional<GlRenderer::Outline> GlRenderer::opaque_inside(const Pixels& pixels,
                                                             const Outline& outer) {
  const int w = pixels.width;
  const int h = pixels.height;
  // Each row's runs of wholly opaque texels.
  std::vector<std::uint32_t> row_first(static_cast<size_t>(h) + 1);
  std::vector<std::pair<int, int>> runs;
  for (int y = 0; y < h; ++y) {
    row_first[static_cast<size_t>(y)] = static_cast<std::uint32_t>(runs.size());
    const std::uint8_t* row = pixels.rgba.data() + static_cast<size_t>(y) * w * 4;
    int start = -1;
    for (int x = 0; x <= w; ++x) {
      const bool solid = x < w && row[x * 4 + 3] == 255;
      if (solid && start < 0) start = x;
      if (!solid && start >= 0) {
        runs.emplace_back(start, x);
        start = -1;
      }
    }
  }
  row_first[static_cast<size_t>(h)] = static_cast<std::uint32_t>(runs.size());
  if (runs.empty()) return std::nullopt;
  const auto row_solid = [&](int y, int c0, int c1) {
    for (auto k = row_first[static_cast<size_t>(y)]; k < row_first[static_cast<size_t>(y) + 1];
         ++k) {
      const auto [a, b] = runs[k];
      if (a > c0) return false;
      if (c0 < b) return c1 < b;
    }
    return false;
  };
  const auto area_of = [](const Outline& o, float w, float h) {
    Vec2 corners[8];
    const int n = outline_polygon(o, {0, 0, w, h}, corners);
    float a = 0;
    for (int i = 0; i < n; ++i) {
      const Vec2 p = corners[i];
      const Vec2 q = corners[(i + 1) % n];
      a += p.x * q.y - q.x * p.y;
    }
    return std::abs(a) / 2;
  };
  const auto fw = static_cast<float>(w);
  const auto fh = static_cast<float>(h);
  // Every texel that linear filtering reads anywhere inside `o` is opaque: the octagon grown by
  // one texel, row by row (a texel row is the strip from y to y + 1; the edge rows stand for
  // what lies beyond them, as clamping samples them there).
  const auto solid_inside = [&](const Outline& o) {
    if (o.x1 - o.x0 < 1 || o.y1 - o.y0 < 1 || area_of(o, fw, fh) < 1) return false;
    const float x0 = o.x0 - 1, x1 = o.x1 + 1, s0 = o.sum0 - 2, s1 = o.sum1 + 2;
    const float d0 = o.diff0 - 2, d1 = o.diff1 + 2;
    const int j0 = std::max(0, static_cast<int>(std::floor(o.y0 - 1)));
    const int j1 = std::min(h - 1, static_cast<int>(std::ceil(o.y1 + 1)) - 1);
    for (int j = j0; j <= j1; ++j) {
      float lo = static_cast<float>(j);
      float hi = lo + 1;
      if (j == 0) lo = std::min(lo, o.y0 - 1);
      if (j == h - 1) hi = std::max(hi, o.y1 + 1);
      const float xl = std::max({x0, s0 - hi, d0 + lo});
      const float xr = std::min({x1, s1 - lo, d1 + hi});
      if (xr <= xl) continue;
      const int c0 = std::max(0, static_cast<int>(std::floor(xl)));
      const int c1 = std::min(w - 1, static_cast<int>(std::ceil(xr)) - 1);
      if (c1 < c0) continue;
      if (!row_solid(j, c0, c1)) return false;
    }
    return true;
  };
  // The outline drawn in by the same distance on all eight sides until it holds only opaque
  // texels, then each side let out again as far as it can go.
  const auto inset = [&outer](float t) {
    Outline o = outer;
    o.x0 += t, o.x1 -= t, o.y0 += t, o.y1 -= t;
    o.sum0 += 1.5f * t, o.sum1 -= 1.5f * t, o.diff0 += 1.5f * t, o.diff1 -= 1.5f * t;
    return o;
  };
  const float most = std::min(outer.x1 - outer.x0, outer.y1 - outer.y0) / 2;
  constexpr int k_tries = 24;
  float bad = 0;
  float good = -1;
  for (int k = 1; k < k_tries; ++k) {
    const float t = most * static_cast<float>(k) / k_tries;
    if (solid_inside(inset(t))) {
      good = t;
      break;
    }
    bad = t;
  }
  if (good < 0) return std::nullopt;
  for (int k = 0; k < 8; ++k) {
    const float t = (bad + good) / 2;
    (solid_inside(inset(t)) ? good : bad) = t;
  }
  Outline inner = inset(good);
  float Outline::*const sides[8] = {&Outline::x0,    &Outline::x1,   &Outline::y0,
                                    &Outline::y1,    &Outline::sum0, &Outline::sum1,
                                    &Outline::diff0, &Outline::diff1};
  for (float Outline::*side : sides) {
    float in = inner.*side;
    float out = outer.*side;
    for (int k = 0; k < 8; ++k) {
      Outline tried = inner;
      tried.*side = (in + out) / 2;
      if (solid_inside(tried)) {
        in = tried.*side;
        inner = tried;
      } else {
        out = tried.*side;
      }
    }
  }
  // Drawn apart only where it takes a fair part of the picture: the rim costs more triangles.
  const float inner_area = area_of(inner, fw, fh);
  if (inner_area < 64 || inner_area < 0.15f * area_of(outer, fw, fh)) return std::nullopt;
  return inner;
}

int GlRenderer::outline_polygon(const Outline& o, Rect source, Vec2 (&corners)[8]) {
  const float x0 = std::max(o.x0, source.x);
  const float x1 = std::min(o.x1, source.x + source.w);
  const float y0 = std::max(o.y0, source.y);
  const float y1 = std::min(o.y1, source.y + source.h);
  if (x1 <= x0 || y1 <= y0) return 0;
  // The rectangle cut by the four diagonal bounds in turn; each cut adds at most one corner.
  Vec2 a[8] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  int n = 4;
  struct Bound {
    float ax, ay, limit;  // keeps ax * x + ay * y <= limit
  };
  const Bound bounds[4] = {{-1, -1, -o.sum0}, {1, 1, o.sum1}, {-1, 1, -o.diff0}, {1, -1, o.diff1}};
  for (const Bound& bound : bounds) {
    Vec2 b[8];
    int m = 0;
    for (int i = 0; i < n && m < 8; ++i) {
      const Vec2 p = a[i];
      const Vec2 q = a[(i + 1) % n];
      const float dp = bound.ax * p.x + bound.ay * p.y - bound.limit;
      const float dq = bound.ax * q.x + bound.ay * q.y - bound.limit;
      if (dp <= 0) b[m++] = p;
      if ((dp < 0 && dq > 0) || (dp > 0 && dq < 0)) {
        const float t = dp / (dp - dq);
        if (m < 8) b[m++] = {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
      }
    }
    n = m;
    std::copy(b, b + m, a);
    if (n < 3) return 0;
  }
  std::copy(a, a + n, corners);
  return n;
}

const GlRenderer::Texture* GlRenderer::find_texture(TextureId id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? nullptr : &it->second;
}

bool GlRenderer::is_current_target_texture(TextureId id) const {
  if (target_ == 0) return false;
  auto it = targets_.find(target_);
  if (it == targets_.end() || it->second.texture != id) return false;
  // GL leaves reading and writing the same texture undefined: a layer is never drawn into itself.
  log(LogLevel::debug, "a layer cannot be drawn into itself");
  return true;
}

TextureId GlRenderer::create_texture(const Pixels& pixels, std::string_view name) {
  if (!ok_) return 0;
  if (pixels.empty() ||
      pixels.rgba.size() != static_cast<size_t>(pixels.width) * pixels.height * 4) {
    log(LogLevel::warning, "texture ", name, " has no usable pixels");
    return 0;
  }
  if (pixels.width > max_texture_size_ || pixels.height > max_texture_size_) {
    log(LogLevel::warning, "texture ", name, " (", pixels.width, "x", pixels.height,
        ") is larger than the driver allows (", max_texture_size_, ")");
    return 0;
  }
  GLuint texture = 0;
  if (pixels.premultiplied) {
    texture = make_texture(pixels.width, pixels.height, pixels.rgba.data());
  } else {
    // Premultiplied a band of rows at a time through a small buffer kept for it, rather than in a
    // copy of the whole picture: a copy's fresh pages cost a page fault each (a 1440 x 800
    // picture is 1100 of them) and raise the peak by the picture's size.
    texture = make_texture(pixels.width, pixels.height, nullptr);
    const size_t row = static_cast<size_t>(pixels.width) * 4;
    const int rows = std::max(1, static_cast<int>(k_upload_bytes / row));
    for (int y = 0; y < pixels.height; y += rows) {
      const int n = std::min(rows, pixels.height - y);
      const std::uint8_t* from = pixels.rgba.data() + row * static_cast<size_t>(y);
      upload_band_.assign(from, from + row * static_cast<size_t>(n));
      for (size_t i = 0; i + 3 < upload_band_.size(); i += 4) {
        const unsigned a = upload_band_[i + 3];
        if (a == 255) continue;
        for (size_t c = 0; c < 3; ++c)
          upload_band_[i + c] = static_cast<std::uint8_t>((upload_band_[i + c] * a + 127) / 255);
      }
      gl_.TexSubImage2D(GL_TEXTURE_2D, 0, 0, y, pixels.width, n, GL_RGBA, GL_UNSIGNED_BYTE,
                        upload_band_.data());
    }
  }
  Texture t;
  t.gl = texture;
  t.width = pixels.width;
  t.height = pixels.height;
  measure(pixels, t);
  const TextureId id = next_id_++;
  textures_[id] = t;
  return id;
}

void GlRenderer::destroy_texture(TextureId id) {
  auto it = textures_.find(id);
  if (it == textures_.end() || it->second.owned_by_target) return;  // targets free their own
  if (waiting_uses(it->second.gl)) draw_waiting();
  if (kept_scene_uses(it->second.gl)) make_surface_picture();
  if (batch_texture_ == it->second.gl) flush();
  gl_.DeleteTextures(1, &it->second.gl);
  textures_.erase(it);
}

Vec2 GlRenderer::texture_size(TextureId id) const {
  const Texture* t = find_texture(id);
  if (t == nullptr) return {};
  return {static_cast<float>(t->width), static_cast<float>(t->height)};
}

TargetId GlRenderer::create_target(int width, int height) {
  if (!ok_ || width <= 0 || height <= 0) return 0;
  if (width > max_texture_size_ || height > max_texture_size_) {
    log(LogLevel::warning, "render target ", width, "x", height,
        " is larger than the driver allows");
    return 0;
  }
  flush();
  Target target;
  target.width = width;
  target.height = height;
  const GLuint texture = make_texture(width, height, nullptr);
  gl_.GenFramebuffers(1, &target.framebuffer);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  if (gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    log(LogLevel::warning, "render target ", width, "x", height, " cannot be made");
    gl_.DeleteFramebuffers(1, &target.framebuffer);
    gl_.DeleteTextures(1, &texture);
    return 0;
  }
  // A new layer starts transparent, not with whatever the driver's memory held.
  gl_.Disable(GL_SCISSOR_TEST);
  gl_.ClearColor(0, 0, 0, 0);
  gl_.Clear(GL_COLOR_BUFFER_BIT);
  target.texture = next_id_++;
  Texture t;
  t.gl = texture;
  t.width = width;
  t.height = height;
  t.owned_by_target = true;
  t.bottom_up = true;
  textures_[target.texture] = t;
  const TargetId id = next_id_++;
  targets_[id] = target;
  return id;
}

void GlRenderer::set_layer_opaque(TargetId id, bool opaque) {
  auto it = targets_.find(id);
  if (it == targets_.end()) return;
  auto tex = textures_.find(it->second.texture);
  if (tex != textures_.end()) tex->second.opaque = opaque;
}

bool GlRenderer::target_exists(TargetId id) const {
  return targets_.count(id) != 0;
}

TextureId GlRenderer::target_texture(TargetId id) const {
  auto it = targets_.find(id);
  return it == targets_.end() ? 0 : it->second.texture;
}

void GlRenderer::destroy_target(TargetId id) {
  auto it = targets_.find(id);
  if (it == targets_.end()) return;
  if (auto tex = textures_.find(it->second.texture);
      tex != textures_.end() && waiting_uses(tex->second.gl))
    draw_waiting();
  if (id == scene_surface_) {
    surface_waits_ = false;  // nobody can ask for its picture any more
  } else if (auto tex = textures_.find(it->second.texture);
             tex != textures_.end() && kept_scene_uses(tex->second.gl)) {
    make_surface_picture();
  }
  flush();
  auto tex = textures_.find(it->second.texture);
  if (tex != textures_.end()) {
    gl_.DeleteTextures(1, &tex->second.gl);
    textures_.erase(tex);
  }
  gl_.DeleteFramebuffers(1, &it->second.framebuffer);
  targets_.erase(it);
  if (target_ == id) target_valid_ = false;
  if (presented_ == id) presented_ = 0;
  if (fresh_target_ == id) fresh_target_ = 0;
}

void GlRenderer::lose_targets() {
  if (targets_.empty()) return;
  draw_waiting();
  surface_waits_ = false;  // the surface goes too
  flush();
  std::vector<TargetId> ids;
  for (const auto& [id, target] : targets_) ids.push_back(id);
  for (TargetId id : ids) destroy_target(id);
}

Vec2 GlRenderer::window_size() const {
  return window_.drawable_size();
}

void GlRenderer::begin_frame() {
  if (!ok_) return;
  draw_calls_ = 0;
  fill_ = {};
  const Vec2 size = window_.drawable_size();
  window_width_ = std::max(1, static_cast<int>(size.x));
  window_height_ = std::max(1, static_cast<int>(size.y));
  set_target(0);
  scissor_.reset();
}

void GlRenderer::set_target(TargetId id) {
  // A layer about to be drawn again: the window's waiting draws that show it go first.
  if (id != 0 && id != target_ && !pieces_.empty()) {
    const Texture* layer = find_texture(target_texture(id));
    if (layer != nullptr && waiting_uses(layer->gl)) draw_waiting();
  }
  if (surface_waits_ && id != 0) {
    const Texture* layer = find_texture(target_texture(id));
    if (id == scene_surface_ || (layer != nullptr && kept_scene_uses(layer->gl)))
      make_surface_picture();
  }
  flush();
  target_ = id;
  view_changed_ = true;
  if (id == 0) {
    target_valid_ = true;
    target_width_ = window_width_;
    target_height_ = window_height_;
    return;
  }
  auto it = targets_.find(id);
  target_valid_ = it != targets_.end();
  target_width_ = target_valid_ ? it->second.width : 0;
  target_height_ = target_valid_ ? it->second.height : 0;
}

void GlRenderer::set_camera(const Camera& camera) {
  flush();
  camera_ = camera;
  camera_set_ = true;
  view_changed_ = true;
}

void GlRenderer::set_scissor(std::optional<Rect> pixels) {
  flush();
  scissor_ = pixels;
  view_changed_ = true;
}

GLuint GlRenderer::framebuffer_of(TargetId id) const {
  if (id == 0) return 0;
  auto it = targets_.find(id);
  return it == targets_.end() ? 0 : it->second.framebuffer;
}

void GlRenderer::apply_target(const GlProgram* program) {
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_of(target_));
  const float tw = static_cast<float>(target_width_);
  const float th = static_cast<float>(target_height_);
  Camera cam = camera_set_ ? camera_ : Camera{{0, 0, tw, th}, {0, 0, tw, th}};
  // Rectangles come top-down; GL counts rows from the bottom.
  const long vw = std::max(0L, std::lround(cam.viewport.w));
  const long vh = std::max(0L, std::lround(cam.viewport.h));
  gl_.Viewport(static_cast<GLint>(std::lround(cam.viewport.x)),
               static_cast<GLint>(target_height_ - std::lround(cam.viewport.y) - vh),
               static_cast<GLsizei>(vw), static_cast<GLsizei>(vh));
  // Design units to clip space: design y grows downwards, clip y upwards.
  pixels_per_unit2_ =
      cam.view.w != 0 && cam.view.h != 0
          ? static_cast<float>(vw) * static_cast<float>(vh) / (cam.view.w * cam.view.h)
          : 0.0f;
  const float sx = cam.view.w != 0 ? 2.0f / cam.view.w : 0.0f;
  const float sy = cam.view.h != 0 ? -2.0f / cam.view.h : 0.0f;
  if (program != nullptr)
    gl_.Uniform4f(program->projection, sx, sy, -1.0f - cam.view.x * sx, 1.0f - cam.view.y * sy);
  if (scissor_) {
    const long sw = std::max(0L, std::lround(scissor_->w));
    const long sh = std::max(0L, std::lround(scissor_->h));
    gl_.Enable(GL_SCISSOR_TEST);
    gl_.Scissor(static_cast<GLint>(std::lround(scissor_->x)),
                static_cast<GLint>(target_height_ - std::lround(scissor_->y) - sh),
                static_cast<GLsizei>(sw), static_cast<GLsizei>(sh));
  } else {
    gl_.Disable(GL_SCISSOR_TEST);
  }
}

void GlRenderer::apply_blend(BlendMode blend) {
  if (applied_blend_ == blend) return;
  applied_blend_ = blend;
  // Colour is premultiplied everywhere; alpha always accumulates as "over".
  switch (blend) {
    case BlendMode::normal:
      gl_.BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::additive:
      gl_.BlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::multiply:
      gl_.BlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::screen:
      gl_.BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
  }
}

void GlRenderer::apply_opaque(bool opaque) {
  if (applied_opaque_ == opaque) return;
  applied_opaque_ = opaque;
  if (opaque) {
    gl_.Disable(GL_BLEND);
  } else {
    gl_.Enable(GL_BLEND);
  }
}

void GlRenderer::apply_effect(const EffectState& s) {
  // Effect draws are rare (a few a frame): setting all their inputs each time costs nothing.
  const GlProgram& p = effects_;
  gl_.Uniform1i(p.effect, static_cast<int>(s.effect));
  gl_.Uniform4f(p.effect_color, s.color.r, s.color.g, s.color.b, s.color.a);
  gl_.Uniform1f(p.strength, s.strength);
  gl_.Uniform1f(p.step, s.step);
  gl_.Uniform2f(p.texel, s.texel.x, s.texel.y);
  gl_.Uniform4f(p.uv_rect, s.uv_rect.x, s.uv_rect.y, s.uv_rect.w, s.uv_rect.h);
  gl_.Uniform4f(p.clip, s.clip.x, s.clip.y, s.clip.w, s.clip.h);
  gl_.Uniform1f(p.feather, s.feather);
  gl_.ActiveTexture(GL_TEXTURE1);
  gl_.BindTexture(GL_TEXTURE_2D, s.mask != 0 ? s.mask : white_);
  gl_.ActiveTexture(GL_TEXTURE0);
}

void GlRenderer::prepare_batch(GLuint texture, BlendMode blend, bool opaque) {
  if (!indices_.empty() && (texture != batch_texture_ || blend != batch_blend_ ||
                            opaque != batch_opaque_ || vertices_.size() > k_batch_vertex_limit)) {
    flush();
  }
  batch_texture_ = texture;
  batch_blend_ = blend;
  batch_opaque_ = opaque;
}

void GlRenderer::flush() {
  if (indices_.empty()) return;
  if (keeping_scene_ && target_ == 0) {
    KeptBatch k;
    k.texture = batch_texture_;
    k.blend = batch_blend_;
    k.opaque = batch_opaque_;
    k.effect = pending_effect_;
    k.camera = camera_set_ ? camera_ : Camera{};
    k.scissor = scissor_;
    k.first_index = kept_indices_.size();
    k.index_count = indices_.size();
    kept_.push_back(k);
    const auto base = static_cast<std::uint32_t>(kept_vertices_.size());
    kept_vertices_.insert(kept_vertices_.end(), vertices_.begin(), vertices_.end());
    for (std::uint32_t i : indices_) kept_indices_.push_back(base + i);
  }
  send(batch_texture_, batch_blend_, batch_opaque_, DepthUse::none, pending_effect_, vertices_,
       indices_);
  vertices_.clear();
  indices_.clear();
}

void GlRenderer::apply_depth(DepthUse depth) {
  if (applied_depth_ == depth) return;
  applied_depth_ = depth;
  if (depth == DepthUse::none) {
    gl_.Disable(GL_DEPTH_TEST);
    return;
  }
  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthMask(depth == DepthUse::write ? GL_TRUE : GL_FALSE);
}

void GlRenderer::send(GLuint texture, BlendMode blend, bool opaque, DepthUse depth,
                      const EffectState& state, std::span<const BatchVertex> vertices,
                      std::span<const std::uint32_t> indices, bool uploaded) {
  const bool effect = state.effect != GlEffect::none;
  const GlProgram& program = effect ? effects_ : plain_;
  if (current_program_ != program.id) {
    gl_.UseProgram(program.id);
    current_program_ = program.id;
  }
  apply_target(&program);
  if (effect) apply_effect(state);
  apply_opaque(opaque);
  if (!opaque) apply_blend(blend);
  apply_depth(depth);
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindTexture(GL_TEXTURE_2D, texture);
  gl_.BindVertexArray(vao_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
  if (!uploaded)
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(BatchVertex)),
                   vertices.data(), GL_STREAM_DRAW);
  gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
  gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
  ++draw_calls_;
  // The pixels asked for: the triangles' area under this camera.
  double area = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const BatchVertex& a = vertices[indices[i]];
    const BatchVertex& b = vertices[indices[i + 1]];
    const BatchVertex& c = vertices[indices[i + 2]];
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
  }
  (opaque ? fill_.opaque : fill_.blended) += area / 2 * pixels_per_unit2_;
}

void GlRenderer::begin_scene(TargetId surface, Rect pixels) {
  if (!ok_) return;
  flush();
  draw_waiting();
  // The last scene, if nobody asked for it, is not needed any more.
  surface_waits_ = false;
  kept_.clear();
  kept_vertices_.clear();
  kept_indices_.clear();
  scene_surface_ = surface;
  scene_pixels_ = pixels;
  scene_ground_ = k_black;
  keeping_scene_ = true;
}

void GlRenderer::end_scene() {
  if (!ok_ || !keeping_scene_) return;
  flush();
  draw_waiting();
  keeping_scene_ = false;
  surface_waits_ = targets_.count(scene_surface_) != 0;
}

bool GlRenderer::kept_scene_uses(GLuint texture) const {
  if (!surface_waits_) return false;
  return std::any_of(kept_.begin(), kept_.end(), [&](const KeptBatch& k) {
    return k.texture == texture || k.effect.mask == texture;
  });
}

void GlRenderer::make_surface_picture() {
  if (!surface_waits_) return;
  surface_waits_ = false;
  auto it = targets_.find(scene_surface_);
  if (it == targets_.end()) return;
  flush();
  const Target surface = it->second;
  const GLuint surface_texture = textures_.at(surface.texture).gl;
  // Drawn as on the window, shifted by the scene's corner, onto what the window had there.
  const TargetId old_target = target_;
  const bool old_valid = target_valid_;
  const int old_width = target_width_;
  const int old_height = target_height_;
  const Camera old_camera = camera_;
  const bool old_camera_set = camera_set_;
  const std::optional<Rect> old_scissor = scissor_;
  target_ = scene_surface_;
  target_valid_ = true;
  target_width_ = surface.width;
  target_height_ = surface.height;
  scissor_.reset();
  camera_set_ = false;
  apply_target(nullptr);
  gl_.Disable(GL_SCISSOR_TEST);
  const Color g = scene_ground_;
  gl_.ClearColor(g.r * g.a, g.g * g.a, g.b * g.a, g.a);
  gl_.Clear(GL_COLOR_BUFFER_BIT);
  set_layer_opaque(scene_surface_, g.a >= 1.0f);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl_.BufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(kept_vertices_.size() * sizeof(BatchVertex)),
                 kept_vertices_.data(), GL_STREAM_DRAW);
  const Vec2 shift{scene_pixels_.x, scene_pixels_.y};
  for (const KeptBatch& k : kept_) {
    if (k.texture == surface_texture || k.effect.mask == surface_texture) continue;
    camera_ = k.camera;
    camera_.viewport.x -= shift.x;
    camera_.viewport.y -= shift.y;
    camera_set_ = true;
    scissor_ = k.scissor;
    if (scissor_) {
      scissor_->x -= shift.x;
      scissor_->y -= shift.y;
    }
    send(k.texture, k.blend, k.opaque, DepthUse::none, k.effect, kept_vertices_,
         std::span(kept_indices_).subspan(k.first_index, k.index_count), true);
  }
  target_ = old_target;
  target_valid_ = old_valid;
  target_width_ = old_width;
  target_height_ = old_height;
  camera_ = old_camera;
  camera_set_ = old_camera_set;
  scissor_ = old_scissor;
}

void GlRenderer::clear(Color color) {
  if (!ok_ || !target_valid_) return;
  flush();
  if (target_ == 0) draw_waiting();
  // A clear of the window in the middle of the scene empties the surface's picture as well.
  if (keeping_scene_ && target_ == 0) {
    kept_.clear();
    kept_vertices_.clear();
    kept_indices_.clear();
    scene_ground_ = color;
  }
  // A layer cleared to an opaque colour stays opaque: every blend mode keeps alpha at one where
  // it is one, and only opaque pictures are drawn unblended. Drawn whole, it then covers what
  // lies below as an opaque picture does.
  if (target_ != 0) set_layer_opaque(target_, color.a >= 1.0f);
  fresh_target_ =
      target_ != 0 && color.r == 0 && color.g == 0 && color.b == 0 && color.a == 0 ? target_ : 0;
  apply_target(nullptr);
  gl_.Disable(GL_SCISSOR_TEST);  // clearing empties the whole target
  gl_.ClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  if (target_ == 0 && has_depth_) {
    gl_.DepthMask(GL_TRUE);
    applied_depth_.reset();
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    depth_steps_ = 0;
  } else {
    gl_.Clear(GL_COLOR_BUFFER_BIT);
  }
}

void GlRenderer::draw_quad(const Quad& q) {
  if (!ok_ || !target_valid_) return;
  const Texture* tex = nullptr;
  if (q.texture != 0) {
    tex = find_texture(q.texture);
    if (tex == nullptr) return;  // released or lost: nothing shows
    if (is_current_target_texture(q.texture)) return;
  }
  const Texture* mask = nullptr;
  if (q.effect == Effect::mask_fill) {
    mask = find_texture(q.mask);
    if (mask == nullptr) return;  // nothing to fill through
  }
  if (surface_waits_ && (q.texture == target_texture(scene_surface_) ||
                         (mask != nullptr && q.mask == target_texture(scene_surface_)))) {
    make_surface_picture();
  }
  // A picture without one visible pixel leaves every blend mode's result as it was.
  if (tex != nullptr && tex->empty && q.effect == Effect::none) return;
  const float tw = tex ? static_cast<float>(tex->width) : 1.0f;
  const float th = tex ? static_cast<float>(tex->height) : 1.0f;
  Rect src = q.source;
  if (src.w == 0 || src.h == 0) src = {0, 0, tw, th};

  const float c = std::cos(q.angle * k_deg);
  const float s = std::sin(q.angle * k_deg);
  const auto alpha = std::clamp(q.tint.a * q.opacity, 0.0f, 1.0f);
  const std::uint8_t r = to_byte(q.tint.r * alpha), g = to_byte(q.tint.g * alpha),
                     b = to_byte(q.tint.b * alpha), a = to_byte(alpha);
  const float mw = mask ? static_cast<float>(mask->width) : 1.0f;
  const float mh = mask ? static_cast<float>(mask->height) : 1.0f;
  // Target textures are stored bottom-up: their v runs the other way.
  const bool flip = tex != nullptr && tex->bottom_up;
  const bool mask_flip = mask != nullptr && mask->bottom_up;

  EffectState effect;
  if (q.effect != Effect::none) {
    flush();
    effect.effect = static_cast<GlEffect>(static_cast<int>(q.effect));
    effect.color = q.effect_color;
    effect.strength = q.strength;
    effect.step = q.step;
    effect.texel = {1.0f / tw, 1.0f / th};
    const float v_top = (src.y + 0.5f) / th;
    const float v_bottom = (src.y + src.h - 0.5f) / th;
    effect.uv_rect = {(src.x + 0.5f) / tw, flip ? 1 - v_bottom : v_top, (src.x + src.w - 0.5f) / tw,
                      flip ? 1 - v_top : v_bottom};
    effect.clip = q.clip;
    effect.feather = q.feather;
    effect.mask = mask ? mask->gl : 0;
  }
  // Opaque: a flat colour or an opaque picture, drawn whole over what is below.
  const bool opaque = q.blend == BlendMode::normal && q.effect == Effect::none && a == 255 &&
                      (tex == nullptr || tex->opaque);
  const GLuint gl_texture = tex ? tex->gl : white_;

  // The corners to draw, in texels of the source rectangle: its four corners, or the outline of
  // the picture's visible pixels inside it.
  Vec2 corners[8];
  int count = 4;
  if (tex != nullptr && tex->outline && q.effect == Effect::none) {
    count = outline_polygon(*tex->outline, src, corners);
    if (count < 3) return;  // nothing visible in this part of the picture
    for (int i = 0; i < count; ++i) corners[i] = {corners[i].x - src.x, corners[i].y - src.y};
  } else {
    corners[0] = {0, 0};
    corners[1] = {src.w, 0};
    corners[2] = {src.w, src.h};
    corners[3] = {0, src.h};
  }
  // The opaque middle, drawn apart where the picture has one and is drawn as it is.
  Vec2 inside[8];
  int inside_count = 0;
  const bool defer = deferring();
  if (defer && tex != nullptr && tex->inner && q.blend == BlendMode::normal &&
      q.effect == Effect::none && a == 255) {
    inside_count = outline_polygon(*tex->inner, src, inside);
    for (int i = 0; i < inside_count; ++i) inside[i] = {inside[i].x - src.x, inside[i].y - src.y};
    if (inside_count < 3) inside_count = 0;
  }

  std::vector<BatchVertex>& out = defer ? frame_vertices_ : vertices_;
  if (defer) {
    draw_depth_ = next_depth();
  } else {
    // The first picture on a layer just cleared to transparent replaces nothing: drawn without
    // blending it gives the same pixels ("normal", "additive" and "screen" over nothing are the
    // picture itself), at a fraction of the cost.
    const bool onto_nothing =
        fresh_target_ != 0 && fresh_target_ == target_ && q.blend != BlendMode::multiply;
    fresh_target_ = 0;
    prepare_batch(gl_texture, q.blend, opaque || onto_nothing);
  }
  const auto add_corner = [&](Vec2 corner) {
    const float cx = corner.x;
    const float cy = corner.y;
    const float lx = (cx - q.origin.x) * q.scale.x;
    const float ly = (cy - q.origin.y) * q.scale.y;
    BatchVertex v{};
    // Counterclockwise on a y-down screen, as the pictures' hit tests assume.
    v.x = q.position.x + lx * c + ly * s;
    v.y = q.position.y - lx * s + ly * c;
    v.z = defer ? draw_depth_ : 0.0f;
    if (tex) {
      v.u = (src.x + cx) / tw;
      v.v = (src.y + cy) / th;
      if (flip) v.v = 1 - v.v;
    } else {
      v.u = v.v = 0.5f;
    }
    v.mask_u = (src.x + cx) / mw;
    v.mask_v = (src.y + cy) / mh;
    if (mask_flip) v.mask_v = 1 - v.mask_v;
    v.r = r, v.g = g, v.b = b, v.a = a;
    out.push_back(v);
  };
  const auto base = static_cast<std::uint32_t>(out.size());
  for (int i = 0; i < count; ++i) add_corner(corners[i]);

  if (!defer) {
    fan(indices_, base, count);
    if (q.effect != Effect::none) {
      pending_effect_ = effect;
      flush();
      pending_effect_ = EffectState{};
    }
    return;
  }
  std::int32_t effect_index = -1;
  if (q.effect != Effect::none) {
    effect_index = static_cast<std::int32_t>(piece_effects_.size());
    piece_effects_.push_back(effect);
  }
  size_t first = frame_indices_.size();
  if (inside_count == 0) {
    fan(frame_indices_, base, count);
    add_piece(gl_texture, q.blend, opaque, effect_index, first);
    return;
  }
  const auto inner_base = static_cast<std::uint32_t>(out.size());
  for (int i = 0; i < inside_count; ++i) add_corner(inside[i]);
  fan(frame_indices_, inner_base, inside_count);
  add_piece(gl_texture, q.blend, true, -1, first);
  first = frame_indices_.size();
  Vec2 exits[8];
  const auto exit_base = static_cast<std::uint32_t>(out.size());
  ring(frame_indices_, corners, count, base, inside, inside_count, inner_base, exits, exit_base);
  for (int i = 0; i < inside_count; ++i) add_corner(exits[i]);
  add_piece(gl_texture, q.blend, false, -1, first);
}

float GlRenderer::next_depth() {
  if (depth_steps_ >= k_depth_steps) {
    // Everything waiting is drawn; what comes next is in front of all of it.
    draw_waiting();
    clear_window_depth();
  }
  ++depth_steps_;
  const float depth = 1.0f - static_cast<float>(depth_steps_) * k_depth_step;
  return 2 * depth - 1;
}

void GlRenderer::clear_window_depth() {
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl_.Disable(GL_SCISSOR_TEST);
  gl_.DepthMask(GL_TRUE);
  applied_depth_.reset();
  gl_.Clear(GL_DEPTH_BUFFER_BIT);
  depth_steps_ = 0;
}

void GlRenderer::add_piece(GLuint texture, BlendMode blend, bool opaque, std::int32_t effect,
                           size_t first) {
  if (view_changed_ || views_.empty()) {
    views_.push_back({camera_set_ ? std::optional<Camera>(camera_) : std::nullopt, scissor_});
    view_changed_ = false;
  }
  Piece p;
  p.texture = texture;
  p.blend = blend;
  p.opaque = opaque;
  p.view = static_cast<std::uint32_t>(views_.size() - 1);
  p.effect = effect;
  p.first_index = static_cast<std::uint32_t>(first);
  p.index_count = static_cast<std::uint32_t>(frame_indices_.size() - first);
  if (p.index_count > 0) pieces_.push_back(p);
}

void GlRenderer::keep_in_order() {
  // The frame surface's picture is asked for seldom (the pause, a screenshot): it is drawn in
  // the game's order, each draw's opaque middle and blended rim in turn, so the surface needs no
  // depth buffer of its own.
  const auto base = static_cast<std::uint32_t>(kept_vertices_.size());
  kept_vertices_.insert(kept_vertices_.end(), frame_vertices_.begin(), frame_vertices_.end());
  const EffectState none;
  const Piece* run = nullptr;
  const auto close = [&] {
    if (run == nullptr) return;
    const View& view = views_[run->view];
    KeptBatch& k = kept_.back();
    k.camera = view.camera ? *view.camera : Camera{};
    k.scissor = view.scissor;
  };
  for (const Piece& p : pieces_) {
    const bool joins = run != nullptr && run->texture == p.texture && run->blend == p.blend &&
                       run->opaque == p.opaque && run->view == p.view && run->effect < 0 &&
                       p.effect < 0;
    if (!joins) {
      close();
      KeptBatch k;
      k.texture = p.texture;
      k.blend = p.blend;
      k.opaque = p.opaque;
      k.effect = p.effect >= 0 ? piece_effects_[static_cast<size_t>(p.effect)] : none;
      k.first_index = kept_indices_.size();
      kept_.push_back(k);
      run = &p;
    }
    for (std::uint32_t i = 0; i < p.index_count; ++i)
      kept_indices_.push_back(base + frame_indices_[p.first_index + i]);
    kept_.back().index_count += p.index_count;
  }
  close();
}

bool GlRenderer::waiting_uses(GLuint texture) const {
  for (const Piece& p : pieces_)
    if (p.texture == texture) return true;
  for (const EffectState& e : piece_effects_)
    if (e.mask == texture) return true;
  return false;
}

void GlRenderer::draw_waiting() {
  if (pieces_.empty()) {
    frame_vertices_.clear();
    frame_indices_.clear();
    piece_effects_.clear();
    return;
  }
  flush();  // a layer's batch, if one is open
  const TargetId old_target = target_;
  const bool old_valid = target_valid_;
  const int old_width = target_width_;
  const int old_height = target_height_;
  const Camera old_camera = camera_;
  const bool old_camera_set = camera_set_;
  const std::optional<Rect> old_scissor = scissor_;
  target_ = 0;
  target_valid_ = true;
  target_width_ = window_width_;
  target_height_ = window_height_;
  gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl_.BufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(frame_vertices_.size() * sizeof(BatchVertex)),
                 frame_vertices_.data(), GL_STREAM_DRAW);
  if (keeping_scene_) keep_in_order();
  const auto send_run = [&](const Piece& first, bool opaque) {
    const View& view = views_[first.view];
    camera_set_ = view.camera.has_value();
    if (view.camera) camera_ = *view.camera;
    scissor_ = view.scissor;
    const EffectState none;
    const EffectState& effect =
        first.effect >= 0 ? piece_effects_[static_cast<size_t>(first.effect)] : none;
    const DepthUse depth = opaque ? DepthUse::write : DepthUse::test;
    send(first.texture, first.blend, opaque, depth, effect, frame_vertices_, send_indices_, true);
    send_indices_.clear();
  };
  const auto joins = [](const Piece& a, const Piece& b) {
    return a.texture == b.texture && a.blend == b.blend && a.view == b.view && a.effect < 0 &&
           b.effect < 0;
  };
  // Opaque parts nearest first: each pixel is filled by the nearest, the rest rejected unshaded.
  const Piece* run = nullptr;
  for (auto it = pieces_.rbegin(); it != pieces_.rend(); ++it) {
    if (!it->opaque) continue;
    if (run != nullptr && !joins(*run, *it)) send_run(*run, true);
    if (send_indices_.empty()) run = &*it;
    send_indices_.insert(send_indices_.end(), frame_indices_.begin() + it->first_index,
                         frame_indices_.begin() + it->first_index + it->index_count);
  }
  if (run != nullptr && !send_indices_.empty()) send_run(*run, true);
  // Blended parts in the game's order, over what is nearer of the opaque ones only.
  run = nullptr;
  for (const Piece& p : pieces_) {
    if (p.opaque) continue;
    if (run != nullptr && !joins(*run, p)) send_run(*run, false);
    if (send_indices_.empty()) run = &p;
    send_indices_.insert(send_indices_.end(), frame_indices_.begin() + p.first_index,
                         frame_indices_.begin() + p.first_index + p.index_count);
  }
  if (run != nullptr && !send_indices_.empty()) send_run(*run, false);
  pieces_.clear();
  views_.clear();
  view_changed_ = true;
  piece_effects_.clear();
  frame_vertices_.clear();
  frame_indices_.clear();
  target_ = old_target;
  target_valid_ = old_valid;
  target_width_ = old_width;
  target_height_ = old_height;
  camera_ = old_camera;
  camera_set_ = old_camera_set;
  scissor_ = old_scissor;
}

void GlRenderer::draw_triangles(TextureId texture, std::span<const Vertex> vertices,
                                std::span<const std::uint16_t> indices, BlendMode blend,
                                float opacity, float, std::string_view debug_name) {
  if (!ok_ || !target_valid_ || vertices.empty() || indices.size() < 3) return;
  const Texture* tex = nullptr;
  if (texture != 0) {
    tex = find_texture(texture);
    if (tex == nullptr || is_current_target_texture(texture)) return;
    if (surface_waits_ && texture == target_texture(scene_surface_)) make_surface_picture();
  }
  for (std::uint16_t i : indices) {
    if (i >= vertices.size()) {
      log(LogLevel::warning, "mesh ", debug_name, " refers to a corner it does not have");
      return;
    }
  }
  const bool defer = deferring();
  fresh_target_ = 0;  // a mesh may cover a pixel twice
  std::vector<BatchVertex>& out = defer ? frame_vertices_ : vertices_;
  const float z = defer ? next_depth() : 0.0f;
  if (!defer) prepare_batch(tex ? tex->gl : white_, blend, false);
  const auto base = static_cast<std::uint32_t>(out.size());
  const float o = std::clamp(opacity, 0.0f, 1.0f);
  const bool flip = tex != nullptr && tex->bottom_up;
  for (const Vertex& in : vertices) {
    BatchVertex v{};
    v.x = in.position.x;
    v.y = in.position.y;
    v.z = z;
    v.u = tex ? in.uv.x : 0.5f;
    v.v = tex ? (flip ? 1 - in.uv.y : in.uv.y) : 0.5f;
    const float a = std::clamp(in.color.a * o, 0.0f, 1.0f);
    v.r = to_byte(in.color.r * a), v.g = to_byte(in.color.g * a), v.b = to_byte(in.color.b * a);
    v.a = to_byte(a);
    out.push_back(v);
  }
  std::vector<std::uint32_t>& triangles = defer ? frame_indices_ : indices_;
  const size_t first = triangles.size();
  const size_t whole = indices.size() - indices.size() % 3;
  for (size_t i = 0; i < whole; ++i) triangles.push_back(base + indices[i]);
  if (defer) add_piece(tex ? tex->gl : white_, blend, false, -1, first);
}

std::optional<Pixels> GlRenderer::read_framebuffer(GLuint framebuffer, int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  Pixels p;
  p.width = width;
  p.height = height;
  const size_t row = static_cast<size_t>(width) * 4;
  p.rgba.resize(row * height);
  gl_.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
  // GL gives the bottom row first.
  std::vector<std::uint8_t> swap(row);
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* top = p.rgba.data() + row * y;
    std::uint8_t* bottom = p.rgba.data() + row * (height - 1 - y);
    std::copy(top, top + row, swap.data());
    std::copy(bottom, bottom + row, top);
    std::copy(swap.data(), swap.data() + row, bottom);
  }
  unpremultiply(p.rgba);
  return p;
}

std::optional<Pixels> GlRenderer::read_pixels() {
  if (!ok_ || !target_valid_) return std::nullopt;
  flush();
  if (target_ == 0) {
    draw_waiting();
    return read_framebuffer(0, window_width_, window_height_);
  }
  const Target& t = targets_.at(target_);
  return read_framebuffer(t.framebuffer, t.width, t.height);
}

void GlRenderer::copy_window(Rect pixels, TargetId into) {
  if (!ok_) return;
  auto it = targets_.find(into);
  if (it == targets_.end()) return;
  flush();
  draw_waiting();
  const auto x = static_cast<GLint>(std::lround(pixels.x));
  const auto w = static_cast<GLint>(std::lround(pixels.w));
  const auto h = static_cast<GLint>(std::lround(pixels.h));
  const auto y = static_cast<GLint>(window_height_ - std::lround(pixels.y) - h);
  const Target& t = it->second;
  if (fresh_target_ == into) fresh_target_ = 0;
  // Same size and the same row order: a plain copy, no filtering, no shading.
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, t.framebuffer);
  gl_.Disable(GL_SCISSOR_TEST);
  gl_.BlitFramebuffer(x, y, x + w, y + h, 0, 0, std::min(w, t.width), std::min(h, t.height),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_of(target_));
}

void GlRenderer::keep_presented_frames(bool on) {
  keep_presented_ = on;
  if (!on && presented_ != 0) {
    destroy_target(presented_);
    presented_ = 0;
  }
}

std::optional<Pixels> GlRenderer::read_window() {
  if (!ok_) return std::nullopt;
  flush();
  draw_waiting();
  if (!keep_presented_) return read_framebuffer(0, window_width_, window_height_);
  auto it = targets_.find(presented_);
  if (it == targets_.end()) return std::nullopt;
  return read_framebuffer(it->second.framebuffer, it->second.width, it->second.height);
}

void GlRenderer::report_gl_errors() {
  // The driver keeps a flag per kind of error; a few reads take them all.
  for (int i = 0; i < 8; ++i) {
    const GLenum error = gl_.GetError();
    if (error == GL_NO_ERROR) return;
    ++gl_errors_;
    // An error every frame would drown the log: the first few are enough to find the call.
    if (gl_errors_ <= 10) {
      char code[16];
      std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(error));
      log(LogLevel::error, "OpenGL error ", code, " in the frame drawn",
          gl_errors_ == 10 ? " (no more are logged)" : "");
    }
  }
}

void GlRenderer::end_frame() {
  if (!ok_) return;
  flush();
  draw_waiting();
  if (before_present_) {
    before_present_();
    flush();
    draw_waiting();
  }
  last_draw_calls_ = draw_calls_;
  last_fill_ = fill_;
  if (keep_presented_) {
    auto it = targets_.find(presented_);
    if (it == targets_.end() || it->second.width != window_width_ ||
        it->second.height != window_height_) {
      if (presented_ != 0) destroy_target(presented_);
      presented_ = create_target(window_width_, window_height_);
    }
    if (presented_ != 0)
      copy_window({0, 0, static_cast<float>(window_width_), static_cast<float>(window_height_)},
                  presented_);
  }
  if (check_errors_) report_gl_errors();
  window_.present();
}

}  // namespace wk
