// How the process's C allocator holds memory. Pictures come and go a screen at a time in buffers
// of megabytes; these keep the memory of a screen gone from lingering in the allocator.
#pragma once

namespace wk {

// Once, at process start (before any thread): all threads share one heap.
void tune_allocator();
// Gives the allocator's free pages back to the system; a few milliseconds at most, for moments
// when a screen's pictures have just gone (or arrived, and their decoded copies gone).
void release_free_memory();

}  // namespace wk
