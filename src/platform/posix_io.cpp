/*
 * Repeats ::write until the whole view is written, and flushes a folder through a read-only
 * descriptor.
 */
#include "platform/posix_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace wk {

bool write_all(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // After a short write, 10 of 25 bytes say, the loop goes on with the other 15.
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

void sync_folder(const std::filesystem::path& folder) {
  // An empty path stands for the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace wk
