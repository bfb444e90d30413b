// The small INI files: reading what people and older versions wrote, and writing what reads back.
#include <gtest/gtest.h>

#include "platform/file_storage.h"
#include "platform/ini.h"
#include "support/temp_dir.h"

namespace wk {
namespace {

TEST(Ini, ReadsSectionsAndPairsSkippingCommentsAndJunk) {
  const IniFile ini = IniFile::parse(
      "top = 1\r\n; a comment\n# another\n[consent]\n init = 1 \nnot a pair\n=no key\n"
      "[discovered]\nrm_menu=1\nrm_menu=2\n[broken\nlate=3\n");
  EXPECT_EQ(ini.get_int("", "top"), 1);
  EXPECT_EQ(ini.get_int("consent", "init"), 1);
  EXPECT_EQ(ini.get_int("discovered", "rm_menu"), 2);  // the later pair wins
  EXPECT_EQ(ini.get_int("discovered", "late"), 3);     // a broken header changes nothing
  EXPECT_FALSE(ini.get("consent", "missing"));
  EXPECT_FALSE(ini.get("nowhere", "init"));
}

TEST(Ini, NumbersFallBackWhenMissingOrNotNumbers) {
  const IniFile ini = IniFile::parse("[a]\nx=12\ny=1.5\nz=abc\nw=\nbig=99999999999\n");
  EXPECT_EQ(ini.get_int("a", "x", 7), 12);
  EXPECT_EQ(ini.get_int("a", "big", 7), 99999999999LL);
  for (const char* key : {"y", "z", "w", "none"}) EXPECT_EQ(ini.get_int("a", key, 7), 7) << key;
}

TEST(Ini, WhatIsWrittenReadsBackAndNamesCannotBreakTheLayout) {
  testing::TempDir dir;
  FileStorage storage(dir.path() / "data", dir.path() / "private");
  IniFile ini;
  ini.set_int("new_mnt", "lifetime_10sec", 42);
  ini.set("discovered", "rm_8_solid_1", "1");
  ini.set("evil]\n[x", "k=ey\nz", "v\nalue");
  ASSERT_TRUE(ini.save(storage, "metric.ini"));
  const IniFile back = IniFile::load(storage, "metric.ini");
  EXPECT_EQ(back.get_int("new_mnt", "lifetime_10sec"), 42);
  EXPECT_EQ(back.get("discovered", "rm_8_solid_1"), "1");
  EXPECT_EQ(back.get("evilx", "keyz"), "value");
  EXPECT_EQ(back.serialize(), ini.serialize());
  EXPECT_EQ(IniFile::load(storage, "absent.ini").serialize(), "");
}

// Found by the INI fuzzer: a key starting with a comment mark was written as a comment.
TEST(Ini, AKeyThatLooksLikeACommentIsStillReadBack) {
  IniFile ini;
  for (const char* key : {"#hidden", "; note", "#;#"}) ini.set("counters", key, "5");
  const IniFile back = IniFile::parse(ini.serialize());
  EXPECT_EQ(back.get("counters", "hidden"), "5");
  EXPECT_EQ(back.get("counters", "note"), "5");
  EXPECT_EQ(back.serialize(), ini.serialize());
}

}  // namespace
}  // namespace wk
