// What the desktop program settles before the game starts: its command line (only --help and
// --version; the game takes no options of its own) and where the game's data is.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wk::desktop {

struct CommandLine {
  enum class Action { play, help, version, refuse };
  Action action = Action::play;
  std::string refused;  // the first argument not understood, for `refuse`
};

CommandLine parse_command_line(int argc, const char* const* argv);
// The text --help prints (and a refused option is followed by).
std::string usage_text(const std::string& program);

// The environment variable that names the data folder, for a data folder anywhere.
inline constexpr const char* data_dir_variable = "WORKSHOP_DATA_DIR";

// Where the data may be, in the order looked at: the folder the variable names (alone, when it
// is set), then "data" beside the program, the build folder's "data" one up from its "bin", the
// install prefix's "share/games/workshop/data" one up from its "games" (where an installed tree
// keeps the program), and the folder the program was installed to look in.
std::vector<std::filesystem::path> data_folder_candidates(const std::filesystem::path& exe_dir,
                                                          const char* variable,
                                                          const std::filesystem::path& installed);
// A folder the asset kit filled: it has the interface pictures and the backgrounds. (Its fonts
// may be the system's: an installed game has none of its own.)
bool holds_game_data(const std::filesystem::path& folder);
std::optional<std::filesystem::path> find_data_folder(
    const std::vector<std::filesystem::path>& candidates);

}  // namespace wk::desktop
