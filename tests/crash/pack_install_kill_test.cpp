// Pack installs under SIGKILL: a child installs two versions of a pack in turn, over and over,
// and is killed at random moments. After the next start the pack on disk is always one of the
// two versions, whole and matching its sums, and nothing of the interrupted install is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "crash/kill_rounds.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/scripted_extensions.h"
#include "platform/packs/pack_archive.h"
#include "platform/packs/pack_extensions.h"
#include "platform/packs/sha256.h"
#include "support/log_capture.h"
#include "support/pack_source.h"
#include "support/temp_dir.h"

namespace wk {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// The pack's files as installed, without the service's own manifest.
Files installed_files(const fs::path& folder) {
  Files files;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    if (name == ".pack.json") continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    files[name] = text.str();
  }
  return files;
}

std::string text_of(char fill, std::size_t size) {
  std::string s(size, fill);
  for (std::size_t i = 0; i < size; i += 97) s[i] = static_cast<char>('a' + (i / 97) % 26);
  return s;
}

TEST(PackInstallKill, ThePackIsAlwaysTheOldOrTheNewOneWhole) {
  testing::LogCapture logs;
  testing::TempDir dir;
  const fs::path home = dir.path() / "private";
  // Two versions with different files, so that a mix of them would show.
  const Files old_pack{{"greetings_3.ogg", text_of('o', 20000)},
                       {"game_8_enter.ogg", text_of('p', 7000)}};
  const Files new_pack{{"greetings_3.ogg", text_of('n', 26000)},
                       {"game_9_enter.ogg", text_of('q', 3000)},
                       {"hello_1.ogg", text_of('r', 11000)}};
  testing::write_pack_source(dir.path() / "old", "de", old_pack);
  testing::write_pack_source(dir.path() / "new", "de", new_pack);
  HeadlessDevice device;
  ScriptedExtensions inner;
  auto service = [&](const char* source) {
    return std::make_unique<PackExtensions>(
        inner, device, PackExtensions::Options{dir.path() / source, home, 4096});
  };
  {
    auto first = service("old");
    ASSERT_EQ(first->start_install("de"), R"({"r":"start"})");
    while (first->installing()) first->take_messages();
  }
  int news = 0;

  testing::kill_at_random_moments(
      {.rounds = 200, .min_delay_us = 200, .max_delay_us = 25000, .seed = 99},
      [&](const testing::Acknowledge& ack) {
        auto from_old = service("old");
        auto from_new = service("new");
        for (std::int64_t n = 0;; ++n) {
          PackExtensions& packs = n % 2 == 0 ? *from_new : *from_old;
          if (packs.start_install("de") != R"({"r":"start"})") _exit(4);
          while (packs.installing()) packs.take_messages();
          if (!packs.ready("de")) _exit(5);
          ack(n);
        }
      },
      [&](int round, const std::vector<std::int64_t>&) {
        // The next start tidies what the kill left; the pack is one whole version.
        auto packs = service("new");
        const fs::path root = PackExtensions::installed_root(home);
        for (const fs::directory_entry& e : fs::directory_iterator(root))
          ASSERT_EQ(e.path().filename().string(), "de") << "round " << round << ": left over";
        ASSERT_TRUE(packs->ready("de")) << "round " << round;
        const Files files = installed_files(root / "de");
        ASSERT_TRUE(files == old_pack || files == new_pack)
            << "round " << round << ": a mix of " << files.size() << " files";
        if (files == new_pack) ++news;
        // Every file matches the sum in the installed manifest.
        std::ifstream in(root / "de" / ".pack.json");
        std::string error;
        const auto manifest = manifest_from_json(nlohmann::json::parse(in, nullptr, false), error);
        ASSERT_TRUE(manifest.has_value()) << "round " << round << ": " << error;
        for (const PackFile& f : manifest->files) {
          const std::string& text = files.at(f.name);
          EXPECT_EQ(sha256_hex(
                        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())),
                    f.sha256)
              << "round " << round << ": " << f.name;
        }
      });
  // The kills came before, during and after swaps: both versions were found in place.
  EXPECT_GT(news, 0);
  EXPECT_LT(news, 200);
}

}  // namespace
}  // namespace wk
