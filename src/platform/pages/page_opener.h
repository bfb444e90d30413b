// Opening a web or store address in the desktop's browser: the system's opener program gets the
// address as its one argument, started directly (never through a shell), so nothing in an
// address can become a command.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace wk {

// Whether `url` may be handed to the opener: an http or https address of printable ASCII.
// Anything else (a file path, an option-like "-x", control characters) is refused.
bool page_address_acceptable(std::string_view url);

// Starts `program` (looked up in PATH when it has no "/") with `url` as its only argument.
// Returns the child's id, or -1 (after a log line) when the address is refused or the program
// cannot be started. The caller reaps the child.
pid_t spawn_page_opener(const std::string& program, std::string_view url);

// Whether `page` names one of the game's own pages: "pages/" and a plain file name of ASCII
// letters, digits, "_" and "-", ending in ".html". Anything else (a path out of the folder, an
// absolute path, an option-like name) is refused.
bool game_page_acceptable(std::string_view page);

// The file address of one of the game's own pages in the data folder
// ("file:///usr/share/workshop/data/pages/privacy_de.html", every byte outside the plain ones
// percent-encoded); nullopt, with a log line, for a page refused or not in the data.
std::optional<std::string> game_page_file_address(const std::filesystem::path& data_dir,
                                                  std::string_view page);

// Starts `program` with the file address of the game's page `page` as its only argument, as
// spawn_page_opener does for web addresses; -1 when the page is refused or missing.
pid_t spawn_game_page_opener(const std::string& program, const std::filesystem::path& data_dir,
                             std::string_view page);

}  // namespace wk
