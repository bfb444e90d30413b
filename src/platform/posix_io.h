// The few POSIX file steps that the private folder's writers share: a write that goes on until
// every byte is down (through signals and short writes), and the flush of a folder, which makes a
// rename in it survive a power cut.
#pragma once

#include <filesystem>
#include <string_view>

namespace wk {

// Writes all of `bytes` to `fd`; false on the first error other than an interrupted call.
bool write_all(int fd, std::string_view bytes);

// Flushes a folder's entries to the disk; errors are ignored (not every file system has them).
void sync_folder(const std::filesystem::path& folder);

}  // namespace wk
