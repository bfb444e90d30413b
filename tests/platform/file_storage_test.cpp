// Private files: atomic writes, and names that would leave the private folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_storage.h"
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
