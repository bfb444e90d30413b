// The two shader programs quads and meshes are drawn with (plain, and one for the effects), and
// where their inputs live.
//
// Textures hold premultiplied colour (the renderer converts straight-alpha pictures on upload), so
// render targets, which blending fills with premultiplied colour, can be drawn like any picture.
#pragma once

#include "platform/sdl/gl_api.h"

namespace wk {

// Matches the `u_effect` values in the fragment shader.
enum class GlEffect : int {
  none = 0,
  blur_horizontal = 1,
  blur_vertical = 2,
  silhouette = 3,
  desaturate = 4,
  soft_clip = 5,
  mask_fill = 6
};

// Vertex attribute locations, fixed in the shader with layout qualifiers.
inline constexpr GLuint k_attr_position = 0;  // design units, and the depth in clip space
inline constexpr GLuint k_attr_uv = 1;
inline constexpr GLuint k_attr_mask_uv = 2;
inline constexpr GLuint k_attr_color = 3;  // premultiplied tint × opacity

struct GlProgram {
  GLuint id = 0;
  GLint projection = -1;  // vec4: design → clip space scale (xy) and offset (zw)
  GLint texture = -1;
  GLint mask = -1;
  GLint effect = -1;
  GLint effect_color = -1;
  GLint strength = -1;
  GLint step = -1;
  GLint texel = -1;    // vec2: one texel in uv units
  GLint uv_rect = -1;  // vec4: the source rectangle in uv (min xy, max zw); blur stays inside it
  GLint clip = -1;     // vec4: soft clip rectangle in design units (x, y, w, h)
  GLint feather = -1;
};

// The shading language the context speaks. The same sources serve both.
enum class GlslDialect { core330, es300 };
const char* glsl_name(GlslDialect dialect);
// Which one a context takes, from its GL_VERSION string (ES and WebGL contexts say so there).
GlslDialect glsl_dialect_for(const char* gl_version);

// Compiles and links the plain program or the effects program; false with a log line carrying
// the driver's message. Uniforms the plain program lacks have location -1.
bool build_gl_program(const GlApi& gl, GlProgram& program, bool effects, GlslDialect dialect);

}  // namespace wk
