// The desktop program's command line and where it finds its data.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/desktop/desktop_start.h"
#include "support/temp_dir.h"

namespace wk::desktop {
namespace {

namespace fs = std::filesystem;

// These tests call the start-up helpers directly, without opening a window. parse_command_line is
// checked against a table of argument lists. The data folder is found in two steps:
// data_folder_candidates turns the program's folder, an override and an installed path into an
// ordered list, and find_data_folder then takes the first entry that holds the data on disk.
TEST(DesktopCommandLine, OnlyHelpAndVersionAreUnderstood) {
  struct Case {
    std::vector<const char*> args;
    CommandLine::Action action;
    // The argument that was turned down. It is empty both for accepted lines and for a refused
    // empty argument, so the action has to be checked to tell these apart.
    const char* refused;
  };
  // Order does not decide: help wins over an earlier --version, and a stray word wins over an
  // earlier --help.
  const Case cases[] = {
      {{"workshop"}, CommandLine::Action::play, ""},
      {{"workshop", "--help"}, CommandLine::Action::help, ""},
      {{"workshop", "-h"}, CommandLine::Action::help, ""},
      {{"workshop", "--version"}, CommandLine::Action::version, ""},
      {{"workshop", "--version", "--help"}, CommandLine::Action::help, ""},
      {{"workshop", "--fullscreen"}, CommandLine::Action::refuse, "--fullscreen"},
      {{"workshop", "--help", "extra"}, CommandLine::Action::refuse, "extra"},
      {{"workshop", ""}, CommandLine::Action::refuse, ""},
  };
  for (const Case& c : cases) {
    // The list has no null entry after the last argument, unlike the argv of main, so the parser
    // must stop at the count.
    const CommandLine line = parse_command_line(static_cast<int>(c.args.size()), c.args.data());
    EXPECT_EQ(line.action, c.action) << c.args.back();
    EXPECT_EQ(line.refused, c.refused);
  }
  EXPECT_NE(usage_text("workshop").find("usage: workshop [--help | --version]"), std::string::npos);
}

TEST(DesktopDataFolder, TheVariableAloneWhenSetElseBesideTheProgramThenUnderItsPrefix) {
  const std::vector<fs::path> looked =
      data_folder_candidates("/opt/game/games", nullptr, "/usr/share/games/workshop/data");
  const std::vector<fs::path> expected{"/opt/game/games/data", "/opt/game/data",
                                       "/opt/game/share/games/workshop/data",
                                       "/usr/share/games/workshop/data"};
  EXPECT_EQ(looked, expected);
  EXPECT_EQ(
      data_folder_candidates("/opt/game/games", "/srv/data", "/usr/share/games/workshop/data"),
      std::vector<fs::path>{"/srv/data"});
  // An empty variable counts as unset and an empty installed path adds no entry: the four folders
  // above less one make 3. Were the empty variable obeyed, the size would be 1.
  EXPECT_EQ(data_folder_candidates("/opt/game/bin", "", "").size(), 3u);
}

TEST(DesktopDataFolder, TheFirstFolderThatHoldsTheDataIsUsed) {
  testing::TempDir root;
  const fs::path prefix = root.path() / "usr";
  fs::create_directories(prefix / "games");
  fs::create_directories(prefix / "share/games/workshop/data/UI");
  // Backgrounds missing: not yet the data.
  const auto candidates = data_folder_candidates(prefix / "games", nullptr, "");
  // The list is built once and reused below while folders appear, so each call has to look at the
  // disk afresh.
  EXPECT_FALSE(find_data_folder(candidates));
  // No fonts of its own: an installed game draws with the system's.
  fs::create_directories(prefix / "share/games/workshop/data/background");
  EXPECT_EQ(find_data_folder(candidates),
            (prefix / "share/games/workshop/data").lexically_normal());
  // A build folder's data one up from the program's folder comes first.
  fs::create_directories(prefix / "data/UI");
  fs::create_directories(prefix / "data/background");
  // Both folders now qualify, and the one earlier in the list wins.
  EXPECT_EQ(find_data_folder(candidates), (prefix / "data").lexically_normal());
}

}  // namespace
}  // namespace wk::desktop
