// Drawing with OpenGL: textures, targets, the quad batch and the effect draws.
#include "platform/sdl/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <numbers>

#include "platform/log.h"
#include "platform/sdl/sdl_window.h"

namespace wk {

namespace {

constexpr float k_deg = std::numbers::pi_v<float> / 180.0f;
// A batch this large is sent even if nothing changes, to keep uploads a sensible size.
constexpr size_t k_batch_vertex_limit = 65536;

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
  if (!build_gl_program(gl_, plain_, false) || !build_gl_program(gl_, effects_, true)) return;

  gl_.GenVertexArrays(1, &vao_);
  gl_.BindVertexArray(vao_);
  gl_.GenBuffers(1, &vbo_);
  gl_.GenBuffers(1, &ebo_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  const auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
  gl_.EnableVertexAttribArray(k_attr_position);
  gl_.VertexAttribPointer(k_attr_position, 2, GL_FLOAT, GL_FALSE, stride,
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

  const Vec2 size = window.drawable_size();
  if (!make_window_layer(static_cast<int>(size.x), static_cast<int>(size.y))) return;
  if (const GLenum error = gl_.GetError(); error != GL_NO_ERROR) {
    log(LogLevel::warning, "OpenGL set-up failed with error ", error);
    return;
  }
  const auto* name = reinterpret_cast<const char*>(gl_.GetString(GL_RENDERER));
  const auto* version = reinterpret_cast<const char*>(gl_.GetString(GL_VERSION));
  log(LogLevel::info, "drawing with ", name ? name : "?", ", OpenGL ", version ? version : "?");
  ok_ = true;
}

GlRenderer::~GlRenderer() {
  if (gl_.DeleteTextures == nullptr || !window_.ok()) return;
  for (auto& [id, target] : targets_) gl_.DeleteFramebuffers(1, &target.framebuffer);
  for (auto& [id, texture] : textures_) gl_.DeleteTextures(1, &texture.gl);
  if (window_framebuffer_ != 0) gl_.DeleteFramebuffers(1, &window_framebuffer_);
  if (window_texture_ != 0) gl_.DeleteTextures(1, &window_texture_);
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

bool GlRenderer::make_window_layer(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (window_framebuffer_ != 0) gl_.DeleteFramebuffers(1, &window_framebuffer_);
  if (window_texture_ != 0) gl_.DeleteTextures(1, &window_texture_);
  window_texture_ = make_texture(width, height, nullptr);
  gl_.GenFramebuffers(1, &window_framebuffer_);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, window_framebuffer_);
  gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, window_texture_, 0);
  if (gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    log(LogLevel::warning, "the window layer (", width, "x", height, ") cannot be made");
    return false;
  }
  gl_.Disable(GL_SCISSOR_TEST);
  gl_.ClearColor(0, 0, 0, 1);
  gl_.Clear(GL_COLOR_BUFFER_BIT);
  window_width_ = width;
  window_height_ = height;
  if (target_ == 0) {
    target_width_ = width;
    target_height_ = height;
  }
  return true;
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
  GLint max_size = 0;
  gl_.GetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
  if (pixels.width > max_size || pixels.height > max_size) {
    log(LogLevel::warning, "texture ", name, " (", pixels.width, "x", pixels.height,
        ") is larger than the driver allows (", max_size, ")");
    return 0;
  }
  GLuint texture = 0;
  if (pixels.premultiplied) {
    texture = make_texture(pixels.width, pixels.height, pixels.rgba.data());
  } else {
    Pixels blended = pixels;
    premultiply_alpha(blended);
    texture = make_texture(pixels.width, pixels.height, blended.rgba.data());
  }
  const TextureId id = next_id_++;
  textures_[id] = {texture, pixels.width, pixels.height, false};
  return id;
}

void GlRenderer::destroy_texture(TextureId id) {
  auto it = textures_.find(id);
  if (it == textures_.end() || it->second.owned_by_target) return;  // targets free their own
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
  GLint max_size = 0;
  gl_.GetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
  if (width > max_size || height > max_size) {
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
  textures_[target.texture] = {texture, width, height, true};
  const TargetId id = next_id_++;
  targets_[id] = target;
  return id;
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
  flush();
  auto tex = textures_.find(it->second.texture);
  if (tex != textures_.end()) {
    gl_.DeleteTextures(1, &tex->second.gl);
    textures_.erase(tex);
  }
  gl_.DeleteFramebuffers(1, &it->second.framebuffer);
  targets_.erase(it);
  if (target_ == id) target_valid_ = false;
}

void GlRenderer::lose_targets() {
  if (targets_.empty()) return;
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
  const Vec2 size = window_.drawable_size();
  const int w = static_cast<int>(size.x);
  const int h = static_cast<int>(size.y);
  if (w > 0 && h > 0 && (w != window_width_ || h != window_height_)) make_window_layer(w, h);
  set_target(0);
  scissor_.reset();
}

void GlRenderer::set_target(TargetId id) {
  flush();
  target_ = id;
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
}

void GlRenderer::set_scissor(std::optional<Rect> pixels) {
  flush();
  scissor_ = pixels;
}

void GlRenderer::apply_target(const GlProgram* program) {
  GLuint framebuffer = window_framebuffer_;
  if (target_ != 0) {
    auto it = targets_.find(target_);
    framebuffer = it == targets_.end() ? 0 : it->second.framebuffer;
  }
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const float tw = static_cast<float>(target_width_);
  const float th = static_cast<float>(target_height_);
  Camera cam = camera_set_ ? camera_ : Camera{{0, 0, tw, th}, {0, 0, tw, th}};
  gl_.Viewport(static_cast<GLint>(std::lround(cam.viewport.x)),
               static_cast<GLint>(std::lround(cam.viewport.y)),
               static_cast<GLsizei>(std::max(0L, std::lround(cam.viewport.w))),
               static_cast<GLsizei>(std::max(0L, std::lround(cam.viewport.h))));
  // Design units to clip space. The first row of every framebuffer is the top of the picture,
  // so design y grows towards clip -1.
  const float sx = cam.view.w != 0 ? 2.0f / cam.view.w : 0.0f;
  const float sy = cam.view.h != 0 ? 2.0f / cam.view.h : 0.0f;
  if (program != nullptr)
    gl_.Uniform4f(program->projection, sx, sy, -1.0f - cam.view.x * sx, -1.0f - cam.view.y * sy);
  if (scissor_) {
    gl_.Enable(GL_SCISSOR_TEST);
    gl_.Scissor(static_cast<GLint>(std::lround(scissor_->x)),
                static_cast<GLint>(std::lround(scissor_->y)),
                static_cast<GLsizei>(std::max(0L, std::lround(scissor_->w))),
                static_cast<GLsizei>(std::max(0L, std::lround(scissor_->h))));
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

void GlRenderer::prepare_batch(GLuint texture, BlendMode blend) {
  if (!indices_.empty() && (texture != batch_texture_ || blend != batch_blend_ ||
                            vertices_.size() > k_batch_vertex_limit)) {
    flush();
  }
  batch_texture_ = texture;
  batch_blend_ = blend;
}

void GlRenderer::flush() {
  if (indices_.empty()) return;
  const bool effect = pending_effect_.effect != GlEffect::none;
  const GlProgram& program = effect ? effects_ : plain_;
  if (current_program_ != program.id) {
    gl_.UseProgram(program.id);
    current_program_ = program.id;
  }
  apply_target(&program);
  if (effect) apply_effect(pending_effect_);
  apply_blend(batch_blend_);
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindTexture(GL_TEXTURE_2D, batch_texture_);
  gl_.BindVertexArray(vao_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(BatchVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
  gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
  gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
  ++draw_calls_;
  vertices_.clear();
  indices_.clear();
}

void GlRenderer::clear(Color color) {
  if (!ok_ || !target_valid_) return;
  flush();
  apply_target(nullptr);
  gl_.Disable(GL_SCISSOR_TEST);  // clearing empties the whole target
  gl_.ClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  gl_.Clear(GL_COLOR_BUFFER_BIT);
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

  EffectState effect;
  if (q.effect != Effect::none) {
    flush();
    effect.effect = static_cast<GlEffect>(static_cast<int>(q.effect));
    effect.color = q.effect_color;
    effect.strength = q.strength;
    effect.step = q.step;
    effect.texel = {1.0f / tw, 1.0f / th};
    effect.uv_rect = {(src.x + 0.5f) / tw, (src.y + 0.5f) / th, (src.x + src.w - 0.5f) / tw,
                      (src.y + src.h - 0.5f) / th};
    effect.clip = q.clip;
    effect.feather = q.feather;
    effect.mask = mask ? mask->gl : 0;
  }
  prepare_batch(tex ? tex->gl : white_, q.blend);

  const auto base = static_cast<std::uint32_t>(vertices_.size());
  const float cx[4] = {0, src.w, src.w, 0};
  const float cy[4] = {0, 0, src.h, src.h};
  for (int i = 0; i < 4; ++i) {
    const float lx = (cx[i] - q.origin.x) * q.scale.x;
    const float ly = (cy[i] - q.origin.y) * q.scale.y;
    BatchVertex v{};
    // Counterclockwise on a y-down screen, as the pictures' hit tests assume.
    v.x = q.position.x + lx * c + ly * s;
    v.y = q.position.y - lx * s + ly * c;
    if (tex) {
      v.u = (src.x + cx[i]) / tw;
      v.v = (src.y + cy[i]) / th;
    } else {
      v.u = v.v = 0.5f;
    }
    v.mask_u = (src.x + cx[i]) / mw;
    v.mask_v = (src.y + cy[i]) / mh;
    v.r = r, v.g = g, v.b = b, v.a = a;
    vertices_.push_back(v);
  }
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);

  if (q.effect != Effect::none) {
    pending_effect_ = effect;
    flush();
    pending_effect_ = EffectState{};
  }
}

void GlRenderer::draw_triangles(TextureId texture, std::span<const Vertex> vertices,
                                std::span<const std::uint16_t> indices, BlendMode blend,
                                float opacity, float, std::string_view debug_name) {
  if (!ok_ || !target_valid_ || vertices.empty() || indices.size() < 3) return;
  const Texture* tex = nullptr;
  if (texture != 0) {
    tex = find_texture(texture);
    if (tex == nullptr || is_current_target_texture(texture)) return;
  }
  for (std::uint16_t i : indices) {
    if (i >= vertices.size()) {
      log(LogLevel::warning, "mesh ", debug_name, " refers to a corner it does not have");
      return;
    }
  }
  prepare_batch(tex ? tex->gl : white_, blend);
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  const float o = std::clamp(opacity, 0.0f, 1.0f);
  for (const Vertex& in : vertices) {
    BatchVertex v{};
    v.x = in.position.x;
    v.y = in.position.y;
    v.u = tex ? in.uv.x : 0.5f;
    v.v = tex ? in.uv.y : 0.5f;
    const float a = std::clamp(in.color.a * o, 0.0f, 1.0f);
    v.r = to_byte(in.color.r * a), v.g = to_byte(in.color.g * a), v.b = to_byte(in.color.b * a);
    v.a = to_byte(a);
    vertices_.push_back(v);
  }
  const size_t whole = indices.size() - indices.size() % 3;
  for (size_t i = 0; i < whole; ++i) indices_.push_back(base + indices[i]);
}

std::optional<Pixels> GlRenderer::read_framebuffer(GLuint framebuffer, int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  Pixels p;
  p.width = width;
  p.height = height;
  p.rgba.resize(static_cast<size_t>(width) * height * 4);
  // Row 0 of our framebuffers is the top of the picture, so GL's bottom-up order is top first.
  gl_.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
  unpremultiply(p.rgba);
  return p;
}

std::optional<Pixels> GlRenderer::read_pixels() {
  if (!ok_ || !target_valid_) return std::nullopt;
  flush();
  if (target_ == 0) return read_framebuffer(window_framebuffer_, window_width_, window_height_);
  const Target& t = targets_.at(target_);
  return read_framebuffer(t.framebuffer, t.width, t.height);
}

std::optional<Pixels> GlRenderer::read_window() {
  if (!ok_) return std::nullopt;
  flush();
  return read_framebuffer(window_framebuffer_, window_width_, window_height_);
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
  if (before_present_) {
    before_present_();
    flush();
  }
  last_draw_calls_ = draw_calls_;
  const Vec2 screen = window_.drawable_size();
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, window_framebuffer_);
  gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  gl_.Disable(GL_SCISSOR_TEST);
  const auto sw = static_cast<GLint>(screen.x);
  const auto sh = static_cast<GLint>(screen.y);
  const bool same = sw == window_width_ && sh == window_height_;
  // Flipped: our first row is the top, the screen's is the bottom.
  gl_.BlitFramebuffer(0, 0, window_width_, window_height_, 0, sh, sw, 0, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
  report_gl_errors();
  window_.present();
}

}  // namespace wk
