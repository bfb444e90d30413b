/*
 * Turns the raw start-up inputs (arguments, an environment value, the program's folder) into plain
 * values and leaves printing and exiting to the caller. The data search has two halves: one
 * function builds an ordered list of folders without touching the disk, another returns the first
 * that passes the check.
 */
#include "app/desktop/desktop_start.h"

#include <string_view>
#include <system_error>

namespace wk::desktop {

namespace fs = std::filesystem;

CommandLine parse_command_line(int argc, const char* const* argv) {
  CommandLine out;
  bool help = false;
  bool version = false;
  for (int i = 1; i < argc; ++i) {
    // A null argument is read as "", which matches no option and so is refused.
    const std::string_view arg = argv[i] != nullptr ? argv[i] : "";
    if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (arg == "--version") {
      version = true;
    } else {
      // One option not understood refuses the whole line, whatever else is on it.
      out.action = CommandLine::Action::refuse;
      out.refused = std::string(arg);
      return out;
    }
  }
  // Decided after the loop, so help wins over version in either order.
  if (help) {
    out.action = CommandLine::Action::help;
  } else if (version) {
    out.action = CommandLine::Action::version;
  }
  return out;
}

std::string usage_text(const std::string& program) {
  return "usage: " + program +
         " [--help | --version]\n"
         "\n"
         "Toy Workshop: a game for small children, played with the mouse or a touch screen.\n"
         "The game takes no options; it keeps its settings itself.\n"
         "\n"
         "  --help      print this text and exit\n"
         "  --version   print the version and exit\n"
         "\n"
         "Keys: F11 or Alt+Enter for fullscreen, Escape or Backspace to go back.\n"
         "The game's data is looked for in " +
         std::string(data_dir_variable) +
         " when set, then beside the program\n"
         "and under its install prefix (share/games/workshop/data).\n";
}

std::vector<fs::path> data_folder_candidates(const fs::path& exe_dir, const char* variable,
                                             const fs::path& installed) {
  // An empty variable counts as unset. A set one is the only candidate, so a wrong path fails
  // instead of falling back to another folder.
  if (variable != nullptr && *variable != '\0') return {fs::path(variable)};
  // With exe_dir "/usr/games" these are "/usr/games/data", "/usr/data" and
  // "/usr/share/games/workshop/data"; ".." is removed from the text alone, so symlinks are not
  // followed.
  std::vector<fs::path> out{
      exe_dir / "data",
      (exe_dir / ".." / "data").lexically_normal(),
      (exe_dir / ".." / "share" / "games" / "workshop" / "data").lexically_normal(),
  };
  if (!installed.empty()) out.push_back(installed);
  return out;
}

bool holds_game_data(const fs::path& folder) {
  // Taking the error code keeps is_directory from throwing: a missing or unreadable folder is just
  // a no.
  std::error_code ec;
  return fs::is_directory(folder / "UI", ec) && fs::is_directory(folder / "background", ec);
}

std::optional<fs::path> find_data_folder(const std::vector<fs::path>& candidates) {
  for (const fs::path& folder : candidates)
    if (holds_game_data(folder)) return folder;
  return std::nullopt;
}

}  // namespace wk::desktop
