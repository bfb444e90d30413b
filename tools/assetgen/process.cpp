/*
 * Runs a program to its end and collects its exit code and what it wrote to standard error. Its
 * standard input and output go to /dev/null, and a pipe carries the errors back. The order
 * matters: our copy of the write end is closed after the spawn, or the read loop would never see
 * end of file, and the wait comes only after that loop.
 */
#include "process.h"

#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

extern char** environ;

namespace wk::assetgen {

ProcessResult run_process(const std::vector<std::string>& argv) {
  ProcessResult result;
  if (argv.empty()) {
    result.error_output = "no program given";
    return result;
  }
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  // Close-on-exec on our end, so children started by other threads never inherit this pipe and
  // keep it open past our child's exit.
  int err_pipe[2];
  if (::pipe2(err_pipe, O_CLOEXEC) != 0) {
    result.error_output = std::string("pipe: ") + std::strerror(errno);
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // dup2 leaves close-on-exec off on the child's copy, so its standard error survives the exec.
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], STDERR_FILENO);

  pid_t pid = 0;
  const int spawn_error = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(err_pipe[1]);
  if (spawn_error != 0) {
    ::close(err_pipe[0]);
    result.error_output = argv[0] + ": " + std::strerror(spawn_error);
    return result;
  }
  result.started = true;

  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(err_pipe[0], buffer, sizeof buffer);
    if (n > 0) {
      // Past 64 KiB the output is dropped but still read, or the child could block on a full pipe
      // and never exit.
      if (result.error_output.size() < 64 * 1024)
        result.error_output.append(buffer, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;
  }
  ::close(err_pipe[0]);

  int status = 0;
  // Reaps the child; a signal can interrupt the wait, so EINTR tries again.
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      result.error_output += std::string("waitpid: ") + std::strerror(errno);
      return result;
    }
  }
  // A child killed by a signal has no exit status, so exit_code keeps its initial value.
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  // posix_spawnp reports a missing program through exit code 127 on some libcs.
  return result;
}

}  // namespace wk::assetgen
