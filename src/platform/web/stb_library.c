// The browser build has no stb library from the system (the desktop links Debian's libstb): the
// picture decoder and the PNG writer are compiled in from the same headers.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
