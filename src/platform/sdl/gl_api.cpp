// Fetching the GL entry points from the current context.
#include "platform/sdl/gl_api.h"

#include <SDL.h>

#include "platform/log.h"

namespace wk {

bool load_gl_api(GlApi& api) {
// The return is part of the expansion, so the first null pointer leaves load_gl_api itself:
// entries earlier in the list are already set, later ones keep whatever they held before.
#define WK_GL_LOAD(type, name)                                           \
  api.name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));  \
  if (api.name == nullptr) {                                             \
    log(LogLevel::warning, "OpenGL entry point gl" #name " is missing"); \
    return false;                                                        \
  }
  WK_GL_FUNCTIONS(WK_GL_LOAD)
#undef WK_GL_LOAD
  return true;
}

}  // namespace wk
