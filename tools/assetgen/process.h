// Runs the outside encoders (oggenc, espeak-ng) from an argument vector. Nothing ever goes
// through a shell, so a voice line's text or a file name is always one plain argument.
#pragma once

#include <string>
#include <vector>

namespace wk::assetgen {

struct ProcessResult {
  bool started = false;
  int exit_code = -1;        // -1 when the program did not start or was killed by a signal
  std::string error_output;  // what the program wrote on stderr, for the error line

  bool ok() const { return started && exit_code == 0; }
};

// argv[0] is looked up on PATH. Standard input and output are /dev/null; standard error is kept.
// Safe to call from several threads at once.
ProcessResult run_process(const std::vector<std::string>& argv);

}  // namespace wk::assetgen
