#include "platform/memory.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace wk {

#if defined(__GLIBC__)
namespace {
// One heap for every thread: the picture decoding threads and the software GL's threads would
// otherwise each keep an arena of freed buffers (some ten megabytes each). Giving big buffers
// pages of their own as well was tried: it saved a few megabytes at the peak and cost a first
// launch an eighth more time in page faults, so the heap keeps them and gives its free pages back
// once a screen's pictures are in.
constexpr int k_arenas = 1;
}  // namespace
#endif

void tune_allocator() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, k_arenas);
#endif
}

void release_free_memory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace wk
