// The desktop's page opener: the address reaches the system's opener as one argument and is
// never read by a shell.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/headless/scripted_extensions.h"
#include "platform/pages/page_extensions.h"
#include "platform/pages/page_opener.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace wk {
namespace {

class PageOpener : public ::testing::Test {
 protected:
  void SetUp() override {
    // A stand-in for the system's opener: it writes how many arguments it got, then each one.
    opener = dir.path() / "fake-opener";
    out = dir.path() / "args.txt";
    std::ofstream script(opener);
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" > '" << out.string()
           << "'\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << out.string() << "'; done\n";
    script.close();
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  }
  std::vector<std::string> arguments() {
    std::ifstream in(out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  testing::LogCapture logs;
  testing::TempDir dir;
  std::filesystem::path opener, out;
};

TEST_F(PageOpener, AnAddressWithShellCharactersArrivesAsOneArgumentAndRunsNothing) {
  const std::filesystem::path victim = dir.path() / "victim";
  std::ofstream(victim) << "still here";
  const std::string url = "https://example.org/toy-workshop/privacy; rm -rf " + victim.string() +
                          " $(touch " + (dir.path() / "pwned").string() + ") `id` | cat &";
  const pid_t pid = spawn_page_opener(opener.string(), url);
  ASSERT_GT(pid, 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_EQ(arguments(), (std::vector<std::string>{"1", url}));
  EXPECT_TRUE(std::filesystem::exists(victim));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
}

TEST_F(PageOpener, OnlyWebAddressesAreHandedOn) {
  for (const char* bad : {"file:///etc/passwd", "-e https://example.org", "/bin/sh",
                          "https://example.org/\nsecond", "javascript:alert(1)", ""}) {
    EXPECT_FALSE(page_address_acceptable(bad)) << bad;
    EXPECT_EQ(spawn_page_opener(opener.string(), bad), -1) << bad;
  }
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_EQ(spawn_page_opener((dir.path() / "no-such-opener").string(), "https://example.org"), -1);
}

TEST_F(PageOpener, TheServiceOpensPagesAndPassesEverythingElseOn) {
  ScriptedExtensions inner;
  PageExtensions pages(inner, opener.string());
  pages.request("open_page", {{"url", "https://example.org/toy-workshop/terms"}});
  pages.request("pack_cancel", nlohmann::json::object());
  pages.request("open_page", {{"address", 3}});  // malformed: nothing opens, nothing breaks
  ASSERT_EQ(inner.requests().size(), 1u);
  EXPECT_EQ(inner.requests()[0].method, "pack_cancel");
  EXPECT_EQ(pages.running(), 1u);
  pages.reap(/*wait=*/true);
  EXPECT_EQ(pages.running(), 0u);
  EXPECT_EQ(arguments(), (std::vector<std::string>{"1", "https://example.org/toy-workshop/terms"}));
}

// The game's own pages open as local files of its data folder: the opener gets one file address,
// percent-encoded (a data folder with spaces or quotes in its name stays one plain address), and
// only a plain page name of the pages folder is ever turned into one.
TEST_F(PageOpener, TheGamesOwnPagesOpenAsLocalFilesAndNothingElseDoes) {
  const std::filesystem::path data = dir.path() / "my data 'x'";
  std::filesystem::create_directories(data / "pages");
  std::ofstream(data / "pages" / "privacy_de.html") << "<!DOCTYPE html>";
  for (const char* bad : {"pages/../../etc/passwd.html", "/etc/passwd", "pages/a b.html", "-x.html",
                          "pages/.html", "pages/x.htm", "pages/sub/x.html", ""})
    EXPECT_FALSE(game_page_acceptable(bad)) << bad;
  EXPECT_EQ(game_page_file_address(data, "pages/terms_de.html"), std::nullopt);  // not shipped

  ScriptedExtensions inner;
  PageExtensions pages(inner, opener.string(), data);
  pages.request("open_page", {{"page", "pages/../privacy_de.html"}});
  EXPECT_EQ(pages.running(), 0u);
  pages.request("open_page", {{"page", "pages/privacy_de.html"}});
  ASSERT_EQ(pages.running(), 1u);
  pages.reap(/*wait=*/true);
  const std::vector<std::string> args = arguments();
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(args[0], "1");
  EXPECT_TRUE(args[1].starts_with("file:///")) << args[1];
  EXPECT_TRUE(args[1].ends_with("/my%20data%20%27x%27/pages/privacy_de.html")) << args[1];
}

}  // namespace
}  // namespace wk
