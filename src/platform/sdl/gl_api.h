// The OpenGL 3.3 core entry points the renderer uses, fetched once from the driver through SDL.
// Held in a table owned by the renderer rather than in globals, so nothing calls GL before a
// context exists.
#pragma once

#include <GL/glcorearb.h>

namespace wk {

// One list generates both the table and its loader, so the two cannot drift apart: GlApi expands
// it into null members, and load_gl_api expands it again to look each one up. The renderer's
// constructor loads the table once the window is ok and before its first GL call, then hands it by
// reference to the shader builder. Each row is required, since one missing function fails the
// whole load. A row's type must match its name, because the loader's reinterpret_cast accepts a
// wrong pairing silently. Rows are joined by backslashes, so a // comment between them would
// swallow the rest.
#define WK_GL_FUNCTIONS(X)                                                             \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                             \
  X(PFNGLATTACHSHADERPROC, AttachShader)                                               \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                                                   \
  X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                                         \
  X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                                       \
  X(PFNGLBINDTEXTUREPROC, BindTexture)                                                 \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                         \
  X(PFNGLBLENDEQUATIONPROC, BlendEquation)                                             \
  X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                                     \
  X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                                         \
  X(PFNGLBUFFERDATAPROC, BufferData)                                                   \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                           \
  X(PFNGLCLEARPROC, Clear)                                                             \
  X(PFNGLCLEARCOLORPROC, ClearColor)                                                   \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                                             \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                             \
  X(PFNGLCREATESHADERPROC, CreateShader)                                               \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                             \
  X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                                   \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                             \
  X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                                 \
  X(PFNGLDELETESHADERPROC, DeleteShader)                                               \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                           \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                                   \
  X(PFNGLDEPTHFUNCPROC, DepthFunc)                                                     \
  X(PFNGLDEPTHMASKPROC, DepthMask)                                                     \
  X(PFNGLDISABLEPROC, Disable)                                                         \
  X(PFNGLDRAWELEMENTSPROC, DrawElements)                                               \
  X(PFNGLENABLEPROC, Enable)                                                           \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                         \
  X(PFNGLFINISHPROC, Finish)                                                           \
  X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)                         \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                               \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                                                   \
  X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                                         \
  X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                                       \
  X(PFNGLGENTEXTURESPROC, GenTextures)                                                 \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                         \
  X(PFNGLGETERRORPROC, GetError)                                                       \
  X(PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVPROC, GetFramebufferAttachmentParameteriv) \
  X(PFNGLGETINTEGERVPROC, GetIntegerv)                                                 \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                     \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                               \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                       \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                                                 \
  X(PFNGLGETSTRINGPROC, GetString)                                                     \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                   \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                                                 \
  X(PFNGLPIXELSTOREIPROC, PixelStorei)                                                 \
  X(PFNGLREADPIXELSPROC, ReadPixels)                                                   \
  X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)                                 \
  X(PFNGLSCISSORPROC, Scissor)                                                         \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                                               \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                                   \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                             \
  X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                                             \
  X(PFNGLUNIFORM1FPROC, Uniform1f)                                                     \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                                                     \
  X(PFNGLUNIFORM2FPROC, Uniform2f)                                                     \
  X(PFNGLUNIFORM4FPROC, Uniform4f)                                                     \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                                                   \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                                 \
  X(PFNGLVIEWPORTPROC, Viewport)

// A plain struct of function pointers, called like methods: gl_.Clear(mask) goes through the
// pointer stored in Clear, and even the oldest functions are reached this way. It neither owns a
// context nor remembers which one it was filled from, so it must be loaded while the context it
// will serve is current. After a failed load it is partly filled, in list order; the bool from
// load_gl_api, not a single non-null member, says whether the whole table can be used.
struct GlApi {
// Null is the state before loading, and code relies on it: the renderer's destructor takes a null
// DeleteTextures to mean there is nothing it can release, as when the window was not ok and
// loading never began. The semicolon belongs inside this macro because the list puts only white
// space between its rows.
#define WK_GL_MEMBER(type, name) type name = nullptr;
  // For example, the row X(PFNGLCLEARPROC, Clear) becomes the member PFNGLCLEARPROC Clear =
  // nullptr here, while in the loader the same row asks SDL for "glClear". Names in the list
  // therefore go without the gl prefix; with it, the lookup would be for "glglClear". Members are
  // declared in list order, which is also the order of loading.
  WK_GL_FUNCTIONS(WK_GL_MEMBER)
#undef WK_GL_MEMBER
};

// Fills `api` from the current context. False (with a log line naming the first missing entry
// point) when the driver lacks one; the renderer then draws nothing.
bool load_gl_api(GlApi& api);

}  // namespace wk
