// Private files: atomic writes, names that would leave the private folder, and what a hostile
// device or folder plants where a file should be.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/file_storage.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace wk {
namespace {

TEST(FileStorage, WritesReplaceWholeAndLeaveNoTemporaryFile) {
  testing::TempDir data, priv;
  FileStorage s(data.path(), priv.path());
  ASSERT_TRUE(s.write_text("setting.json", "{\"music\":1}"));
  ASSERT_TRUE(s.write_text("setting.json", "{\"music\":0}"));
  EXPECT_EQ(s.read_text("setting.json"), "{\"music\":0}");
  EXPECT_FALSE(std::filesystem::exists(priv.path() / "setting.json.tmp"));
  ASSERT_TRUE(s.write_text("packs/de/manifest.json", "{}"));  // folders are made as needed
  EXPECT_TRUE(s.exists("packs/de/manifest.json"));
  EXPECT_TRUE(s.rename("setting.json", "setting.json.bad"));
  EXPECT_FALSE(s.exists("setting.json"));
  EXPECT_TRUE(s.remove("setting.json.bad"));
}

TEST(FileStorage, NamesThatLeaveTheFolderAreRefused) {
  testing::TempDir data, priv;
  FileStorage s(data.path(), priv.path());
  for (const char* name :
       {"../escape.txt", "/tmp/escape.txt", "a/../../b", "", "a//b", "a\\b", "./x"}) {
    EXPECT_FALSE(s.write_text(name, "x")) << name;
    EXPECT_FALSE(s.read_text(name).has_value()) << name;
    EXPECT_FALSE(s.read_data(name).has_value()) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(priv.path().parent_path() / "escape.txt"));
}

}  // namespace
}  // namespace wk

namespace wk {
namespace {

namespace fs = std::filesystem;

// What can stand where a reader expects a file, planted at `at`.
struct Hostile {
  const char* name;
  std::function<void(const fs::path& at)> plant;
  const char* warning;  // the one warning it earns; empty when it earns none
};

void make_sparse(const fs::path& at, off_t size) {
  const int fd = ::open(at.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, size), 0);  // no blocks: the disk is not filled
  ::close(fd);
}

const Hostile hostile_files[] = {
    {"directory", [](const fs::path& at) { fs::create_directories(at / "inside"); },
     "is not a regular file"},
    {"fifo", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); },
     "is not a regular file"},
    {"device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
     "is not a regular file"},
    {"huge sparse file", [](const fs::path& at) { make_sparse(at, off_t{1} << 40); },
     "holds 1048576 MB"},
    {"missing", [](const fs::path&) {}, ""},
};

TEST(FileStorage, WhatIsNotASmallRegularFileIsRefusedAtOnceWithOneWarning) {
  for (const Hostile& h : hostile_files) {
    SCOPED_TRACE(h.name);
    testing::TempDir data, priv;
    fs::create_directories(data.path() / "games");
    h.plant(priv.path() / "setting.json");
    h.plant(data.path() / "games/spr_bomb.png");
    FileStorage s(data.path(), priv.path());
    testing::LogCapture logs;
    // A FIFO would block these reads for good if they opened it for reading the ordinary way.
    EXPECT_FALSE(s.read_text("setting.json").has_value());
    EXPECT_FALSE(s.read_data("games/spr_bomb.png").has_value());
    const size_t expected = *h.warning ? 1 : 0;
    EXPECT_EQ(logs.count(LogLevel::warning, "setting.json"), expected);
    EXPECT_EQ(logs.count(LogLevel::warning, "spr_bomb.png"), expected);
    if (*h.warning) {
      EXPECT_EQ(logs.count(LogLevel::warning, h.warning), 2u);
    }
    // The game writes its settings afresh over whatever file stood there.
    if (std::string_view(h.name) != "directory") {
      EXPECT_TRUE(s.write_text("setting.json", "{}"));
      EXPECT_EQ(s.read_text("setting.json"), "{}");
    }
  }
}

TEST(FileStorage, EachKindOfFileHasItsSizeLimit) {
  testing::TempDir data, priv;
  FileStorage s(data.path(), priv.path());
  make_sparse(priv.path() / "setting.json", static_cast<off_t>(k_private_read_limit) + 1);
  make_sparse(data.path() / "a.atlas", 2 * 1024 * 1024);
  make_sparse(data.path() / "a.png", 2 * 1024 * 1024);
  testing::LogCapture logs;
  EXPECT_FALSE(s.read_text("setting.json").has_value());
  EXPECT_FALSE(s.read_data("a.atlas").has_value());  // atlases are a few hundred bytes
  EXPECT_EQ(s.read_data("a.png")->size(), 2u * 1024 * 1024);
  EXPECT_EQ(logs.count(LogLevel::warning), 2u);
}

TEST(FileStorage, WritesNeverFollowALinkPlantedAtTheTemporaryNameOrTheTarget) {
  testing::TempDir data, priv, outside;
  const fs::path victim = outside.path() / "victim.txt";
  ASSERT_TRUE(write_file_atomically(victim, "not the game's"));
  fs::create_symlink(victim, priv.path() / "setting.json.tmp");
  fs::create_symlink(victim, priv.path() / "upd.map");
  {
    testing::LogCapture logs;
    FileStorage s(data.path(), priv.path());
    // A link is none of the game's temporary files: left as it is, and never written through.
    ASSERT_TRUE(s.write_text("setting.json", "{\"run\":1}"));
    ASSERT_TRUE(s.write_text("upd.map", "{}"));
    EXPECT_EQ(s.read_text("setting.json"), "{\"run\":1}");
    EXPECT_FALSE(fs::is_symlink(priv.path() / "upd.map"));  // the link is replaced, not written
  }
  std::ifstream in(victim);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "not the game's");
}

TEST(FileStorage, AWriteOverTheFileSizeLimitFailsAsOnAFullDiskInsteadOfKilling) {
  testing::TempDir data, priv;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FileStorage s(data.path(), priv.path());
    const rlimit small{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool big = s.write_text("setting.json", std::string(64 * 1024, 'x'));
    const bool fits = s.write_text("setting.json", "{}");
    ::_exit(!big && fits ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_FALSE(fs::exists(priv.path() / "setting.json") &&
               fs::file_size(priv.path() / "setting.json") > 4096);
}

}  // namespace
}  // namespace wk

namespace wk {
namespace {

namespace fs = std::filesystem;

// What an interrupted write of the game leaves is removed at start; nothing else that ends in
// .tmp is the game's: a user's file, a pack's file, a link, a folder, a file in a sub-folder.
TEST(FileStorage, StartRemovesOnlyTheGamesOwnLeftoverTemporaries) {
  testing::TempDir data, priv;
  const fs::path p = priv.path();
  fs::create_directories(p / "packs" / "de");
  fs::create_directories(p / "setting.json.5-0-7.tmp.d");
  for (const fs::path& f : {p / "setting.json.123-4-56789.tmp", p / "metric.ini.9-0-1.tmp",
                            p / "notes.tmp", p / ".tmp", p / "x.1-2.tmp", p / "x.a-2-3.tmp",
                            p / "packs" / "de" / "line.1-2-3.tmp", p / "packs" / "de" / ".tmp"})
    std::ofstream(f) << "text";
  fs::create_symlink(p / "notes.tmp", p / "link.1-2-3.tmp");
  testing::LogCapture logs;
  FileStorage s(data.path(), p);
  EXPECT_TRUE(s.sole_copy());
  EXPECT_FALSE(fs::exists(p / "setting.json.123-4-56789.tmp"));
  EXPECT_FALSE(fs::exists(p / "metric.ini.9-0-1.tmp"));
  for (const char* kept : {"notes.tmp", ".tmp", "x.1-2.tmp", "x.a-2-3.tmp",
                           "packs/de/line.1-2-3.tmp", "packs/de/.tmp", "setting.json.5-0-7.tmp.d"})
    EXPECT_TRUE(fs::exists(p / kept)) << kept;
  EXPECT_TRUE(fs::is_symlink(p / "link.1-2-3.tmp"));
  EXPECT_EQ(logs.count(LogLevel::warning, "2 temporary file(s)"), 1u);
}

// Two processes on one private folder: the second copy does not hold the folder and leaves the
// first one's write in progress alone; once the first has gone, the next start clears it.
TEST(FileStorage, ASecondCopyLeavesTheFirstCopysWritesAlone) {
  testing::TempDir data, priv;
  const fs::path mid_write = priv.path() / "metric.ini.4242-0-1.tmp";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    FileStorage s(data.path(), priv.path());
    std::ofstream(mid_write) << "[new_mnt]\nlifetime_10sec=";  // a write under way
    const char one = s.sole_copy() ? '1' : '0';
    if (::write(ready[1], &one, 1) != 1) _exit(3);
    for (;;) ::pause();
  }
  char told = 0;
  ASSERT_EQ(::read(ready[0], &told, 1), 1);
  EXPECT_EQ(told, '1') << "the first copy holds the folder";
  {
    testing::LogCapture logs;
    FileStorage second(data.path(), priv.path());
    EXPECT_FALSE(second.sole_copy());
    EXPECT_TRUE(fs::exists(mid_write)) << "the second copy removed the first one's write";
    const SingleCopyLock lock(priv.path());
    EXPECT_FALSE(lock.held());
  }
  ::kill(first, SIGKILL);
  ::waitpid(first, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  FileStorage next(data.path(), priv.path());
  EXPECT_TRUE(next.sole_copy()) << "a copy that died lets go of the folder";
  EXPECT_FALSE(fs::exists(mid_write));
}

TEST(FileStorage, ALinkOrAFileWhereTheGameWritesAFolderIsNeverFollowed) {
  testing::TempDir priv, outside;
  std::ofstream(outside.path() / "user.txt") << "mine";
  fs::create_symlink(outside.path(), priv.path() / "packs");
  std::ofstream(priv.path() / "other") << "a file";
  testing::LogCapture logs;
  for (const char* name : {"packs", "other"}) {
    ASSERT_TRUE(ensure_real_folder(priv.path() / name)) << name;
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(priv.path() / name))) << name;
    EXPECT_TRUE(ensure_real_folder(priv.path() / name)) << name;  // now quietly its own
  }
  EXPECT_EQ(logs.count(LogLevel::warning, "is a link"), 1u);
  EXPECT_EQ(logs.count(LogLevel::warning, "not a folder"), 1u);
  EXPECT_TRUE(fs::exists(priv.path() / "other.bad"));
  EXPECT_EQ(std::distance(fs::directory_iterator(outside.path()), fs::directory_iterator()), 1);
}

// What the game writes it can read back: a private file over the limit is not written.
TEST(FileStorage, NothingLargerThanAPrivateFileMayHoldIsWritten) {
  testing::TempDir data, priv;
  FileStorage s(data.path(), priv.path());
  testing::LogCapture logs;
  EXPECT_TRUE(s.write_text("a.txt", std::string(k_private_file_limit, 'a')));
  EXPECT_FALSE(s.write_text("b.txt", std::string(k_private_file_limit + 1, 'b')));
  EXPECT_FALSE(fs::exists(priv.path() / "b.txt"));
  EXPECT_TRUE(s.read_text("a.txt").has_value());
}

// A voice line or another data file that is a folder or a FIFO is said once, however often asked.
TEST(FileStorage, DataThatIsNotAFileIsToldOnce) {
  testing::TempDir data, priv;
  fs::create_directories(data.path() / "en" / "greetings_3.ogg");
  ASSERT_EQ(::mkfifo((data.path() / "en" / "greetings_6.ogg").c_str(), 0600), 0);
  FileStorage s(data.path(), priv.path());
  testing::LogCapture logs;
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(s.data_exists("en/greetings_3.ogg"));
    EXPECT_FALSE(s.data_exists("en/greetings_6.ogg"));
  }
  EXPECT_EQ(logs.count(LogLevel::warning, "not a regular file"), 2u);
}

}  // namespace
}  // namespace wk
