#include "platform/memory.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace wk {

namespace {
// Pictures of a quarter megabyte and more (128 × 512 texels and up) are such blocks. A fixed
// threshold also stops the allocator from raising it after the first large free, which would
// put every later picture on the shared heap.
constexpr int k_own_pages_from_bytes = 256 * 1024;
// One heap for every thread: the picture decoding threads and the software GL's threads would
// otherwise each keep an arena of freed buffers (some ten megabytes each).
constexpr int k_arenas = 1;
}  // namespace

void tune_allocator() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, k_own_pages_from_bytes);
  mallopt(M_ARENA_MAX, k_arenas);
#endif
}

void release_free_memory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace wk
