// The browser build's stand-in for the desktop's GL/glcorearb.h: the renderer uses only entry
// points and names that OpenGL ES 3.0 (WebGL 2) also has, with the same function-pointer types.
#pragma once
#include <GLES3/gl3.h>
