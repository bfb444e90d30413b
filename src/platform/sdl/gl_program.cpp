// The shaders and their compilation. One source serves GLSL 3.30 core (the desktop) and GLSL ES
// 3.00 (phones, tablets, WebGL 2): the version line and default precisions are put in front at
// load, and the bodies use only what both languages have.
#include "platform/sdl/gl_program.h"

#include <string>
#include <string_view>

#include "platform/log.h"

namespace wk {

namespace {

// The position's z is the draw's place in the frame's order (nearer is drawn later), for the
// depth test that keeps opaque pixels from being filled twice.
constexpr const char* k_vertex_shader = R"(layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec2 a_mask_uv;
layout(location = 3) in vec4 a_color;
uniform vec4 u_projection;
out vec2 v_uv;
out vec2 v_mask_uv;
out vec4 v_color;
out vec2 v_design;
void main() {
  v_uv = a_uv;
  v_mask_uv = a_mask_uv;
  v_color = a_color;
  v_design = a_position.xy;
  gl_Position = vec4(a_position.xy * u_projection.xy + u_projection.zw, a_position.z, 1.0);
}
)";

// Ordinary quads and meshes: by far most of what is drawn, so kept as short as a shader can be
// (a software rasteriser pays for every instruction on every pixel).
constexpr const char* k_plain_fragment_shader = R"(in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 frag;
void main() { frag = texture(u_texture, v_uv) * v_color; }
)";

// Every branch works on premultiplied colour. The blur weights follow a Gaussian whose sigma is
// half the radius; samples are kept inside the source rectangle so atlas neighbours never bleed in.
constexpr const char* k_effect_fragment_shader = R"(in vec2 v_uv;
in vec2 v_mask_uv;
in vec4 v_color;
in vec2 v_design;
uniform sampler2D u_texture;
uniform sampler2D u_mask;
uniform int u_effect;
uniform vec4 u_effect_color;
uniform float u_strength;
uniform float u_step;
uniform vec2 u_texel;
uniform vec4 u_uv_rect;
uniform vec4 u_clip;
uniform float u_feather;
out vec4 frag;

vec4 blurred(vec2 axis) {
  float radius = max(u_strength, 0.0);
  float step_texels = max(u_step, 0.01);
  int taps = min(int(ceil(radius / step_texels)), 64);
  if (taps <= 0) return texture(u_texture, v_uv);
  float sigma = max(radius * 0.5, 0.5);
  vec4 sum = vec4(0.0);
  float total = 0.0;
  for (int k = -taps; k <= taps; ++k) {
    float d = float(k) * step_texels;
    float w = exp(-(d * d) / (2.0 * sigma * sigma));
    vec2 uv = clamp(v_uv + axis * u_texel * d, u_uv_rect.xy, u_uv_rect.zw);
    sum += texture(u_texture, uv) * w;
    total += w;
  }
  return sum / total;
}

void main() {
  vec4 c;
  if (u_effect == 1) {
    c = blurred(vec2(1.0, 0.0));
  } else if (u_effect == 2) {
    c = blurred(vec2(0.0, 1.0));
  } else {
    c = texture(u_texture, v_uv);
  }
  if (u_effect == 3) {
    float a = c.a * v_color.a * u_effect_color.a;
    frag = vec4(u_effect_color.rgb * a, a);
    return;
  }
  if (u_effect == 6) {
    float a = texture(u_mask, v_mask_uv).a * c.a * v_color.a * u_effect_color.a;
    frag = vec4(u_effect_color.rgb * a, a);
    return;
  }
  if (u_effect == 4) {
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(c.rgb, vec3(grey), clamp(u_strength, 0.0, 1.0));
  }
  c *= v_color;
  if (u_effect == 5) {
    vec2 lo = u_clip.xy;
    vec2 hi = u_clip.xy + u_clip.zw;
    float outside = length(max(max(lo - v_design, v_design - hi), vec2(0.0)));
    float keep = u_feather > 0.0 ? 1.0 - clamp(outside / u_feather, 0.0, 1.0)
                                 : (outside > 0.0 ? 0.0 : 1.0);
    c *= keep;
  }
  frag = c;
}
)";

// What goes in front of every source: the version line, and for ES the default precisions a
// fragment shader must declare. highp: soft clips compare design units across a whole screen.
const char* preamble(GlslDialect dialect) {
  return dialect == GlslDialect::es300
             ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
             : "#version 330 core\n";
}

GLuint compile(const GlApi& gl, GLenum kind, GlslDialect dialect, const char* body) {
  const GLuint shader = gl.CreateShader(kind);
  const char* parts[2] = {preamble(dialect), body};
  gl.ShaderSource(shader, 2, parts, nullptr);
  gl.CompileShader(shader);
  GLint ok = 0;
  gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == 0) {
    std::string message(1024, '\0');
    GLsizei length = 0;
    gl.GetShaderInfoLog(shader, static_cast<GLsizei>(message.size()), &length, message.data());
    message.resize(static_cast<size_t>(length));
    log(LogLevel::warning, "shader does not compile as ", glsl_name(dialect), ": ", message);
    gl.DeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

const char* glsl_name(GlslDialect dialect) {
  return dialect == GlslDialect::es300 ? "GLSL ES 3.00" : "GLSL 3.30 core";
}

GlslDialect glsl_dialect_for(const char* gl_version) {
  // "OpenGL ES 3.0 Mesa ...", and in a browser "OpenGL ES 3.0 (WebGL 2.0)" or "WebGL 2.0".
  const std::string_view v = gl_version != nullptr ? gl_version : "";
  return v.starts_with("OpenGL ES") || v.find("WebGL") != std::string_view::npos
             ? GlslDialect::es300
             : GlslDialect::core330;
}

bool build_gl_program(const GlApi& gl, GlProgram& program, bool effects, GlslDialect dialect) {
  const GLuint vs = compile(gl, GL_VERTEX_SHADER, dialect, k_vertex_shader);
  const GLuint fs = compile(gl, GL_FRAGMENT_SHADER, dialect,
                            effects ? k_effect_fragment_shader : k_plain_fragment_shader);
  if (vs == 0 || fs == 0) {
    if (vs != 0) gl.DeleteShader(vs);
    if (fs != 0) gl.DeleteShader(fs);
    return false;
  }
  const GLuint id = gl.CreateProgram();
  gl.AttachShader(id, vs);
  gl.AttachShader(id, fs);
  gl.LinkProgram(id);
  gl.DeleteShader(vs);
  gl.DeleteShader(fs);
  GLint ok = 0;
  gl.GetProgramiv(id, GL_LINK_STATUS, &ok);
  if (ok == 0) {
    std::string message(1024, '\0');
    GLsizei length = 0;
    gl.GetProgramInfoLog(id, static_cast<GLsizei>(message.size()), &length, message.data());
    message.resize(static_cast<size_t>(length));
    log(LogLevel::warning, "shader program does not link: ", message);
    gl.DeleteProgram(id);
    return false;
  }
  program.id = id;
  program.projection = gl.GetUniformLocation(id, "u_projection");
  program.texture = gl.GetUniformLocation(id, "u_texture");
  program.mask = gl.GetUniformLocation(id, "u_mask");
  program.effect = gl.GetUniformLocation(id, "u_effect");
  program.effect_color = gl.GetUniformLocation(id, "u_effect_color");
  program.strength = gl.GetUniformLocation(id, "u_strength");
  program.step = gl.GetUniformLocation(id, "u_step");
  program.texel = gl.GetUniformLocation(id, "u_texel");
  program.uv_rect = gl.GetUniformLocation(id, "u_uv_rect");
  program.clip = gl.GetUniformLocation(id, "u_clip");
  program.feather = gl.GetUniformLocation(id, "u_feather");
  return true;
}

}  // namespace wk
