// Writing into the data folder: only inside it, only when the bytes changed, never half a file.
#include <gtest/gtest.h>

#include <filesystem>

#include "output_dir.h"
#include "process.h"
#include "temp_folder.h"

namespace wk::assetgen {
namespace {

// Whole path components are judged: "..a" is an ordinary name, while ".." is refused at the start
// or further in. Empty components are refused too, which rules out "a//b" and "a/".
TEST(OutputPaths, OnlyPlainRelativePathsAreSafe) {
  for (const char* good : {"a.png", "test/pinwheel/pinwheel.json", "en/x.y.ogg", "..a/b"}) {
    EXPECT_TRUE(is_safe_relative_path(good)) << good;
  }
  for (const char* bad :
       {"", "/etc/passwd", "../up.png", "a/../../b", "a//b", "./a", "a/", "a\\b"}) {
    EXPECT_FALSE(is_safe_relative_path(bad)) << bad;
  }
}

TEST(OutputDir, WritesOnlyChangedBytes) {
  TempFolder folder;
  OutputDir out(folder.path());
  EXPECT_EQ(out.write("a/b.txt", "one"), WriteOutcome::written);
  const auto first = std::filesystem::last_write_time(folder.path() / "a/b.txt");
  EXPECT_EQ(out.write("a/b.txt", "one"), WriteOutcome::unchanged);
  // The time stamp shows that the second write left the file alone rather than replacing it with
  // equal bytes.
  EXPECT_EQ(std::filesystem::last_write_time(folder.path() / "a/b.txt"), first);
  EXPECT_EQ(out.write("a/b.txt", "two"), WriteOutcome::written);
  EXPECT_EQ(out.read("a/b.txt"), (std::vector<std::uint8_t>{'t', 'w', 'o'}));
  EXPECT_EQ(out.write("../escape.txt", "x"), WriteOutcome::failed);
  EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "escape.txt"));
  // Nothing but the file itself is left behind (no temporary files).
  int files = 0;
  for ([[maybe_unused]] const auto& e :
       std::filesystem::recursive_directory_iterator(folder.path()))
    ++files;
  EXPECT_EQ(files, 2);  // a/ and a/b.txt
  const WriteCounts counts = out.counts();
  // Two writes changed the file ("one", then "two"), the repeat of "one" counts as unchanged and
  // the refused "../escape.txt" as failed.
  EXPECT_EQ(counts.written, 2);
  EXPECT_EQ(counts.unchanged, 1);
  EXPECT_EQ(counts.failed, 1);
}

TEST(Process, ReportsAProgramThatIsMissingOrFails) {
  EXPECT_FALSE(run_process({"assetgen-no-such-program"}).ok());
  EXPECT_FALSE(run_process({}).ok());
  // Needs oggenc on the machine: it must start and then refuse the option, which shows that
  // started and ok() tell a program that ran and failed from one that could not run.
  const ProcessResult failing = run_process({"oggenc", "--no-such-option"});
  EXPECT_TRUE(failing.started);
  EXPECT_FALSE(failing.ok());
}

}  // namespace
}  // namespace wk::assetgen
