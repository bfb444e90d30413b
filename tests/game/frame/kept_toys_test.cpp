// The child's kept toys in the private folder: written whole, the newest twelve, and read back
// without trusting the file.
#include <gtest/gtest.h>

#include "game/frame/kept_toys.h"
#include "platform/file_storage.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace wk::game {
namespace {

// Builds a solid toy as the tests expect to read it back; the accessory keeps its default, since
// only stuffed toys are given one here.
KeptToy solid(int toy, std::vector<Color> colours) {
  return {.kind = KeptToy::Kind::solid, .toy = toy, .colours = std::move(colours)};
}
// A stuffed toy has a single colour, its fabric, and an accessory.
KeptToy stuffed(int toy, Color fabric, int accessory) {
  return {.kind = KeptToy::Kind::stuffed, .toy = toy, .colours = {fabric}, .accessory = accessory};
}

class KeptToys : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, not as listed here. The storage takes the
  // paths of both folders, so it must stay declared after them.
  KeptToys() : storage(data.path(), priv.path()) {}
  testing::LogCapture logs;
  testing::TempDir data;
  testing::TempDir priv;
  FileStorage storage;
};

TEST_F(KeptToys, ToysComeBackAsMadeOldestFirstAndOnlyTheNewestTwelveStay) {
  const KeptToy car =
      solid(2, {Color::from_rgb8(246, 213, 27), k_white, Color::from_rgb8(0, 0, 0)});
  const KeptToy hare = stuffed(4, Color::from_rgb8(249, 150, 51), 3);
  ASSERT_TRUE(keep_toy(storage, car));
  ASSERT_TRUE(keep_toy(storage, hare));
  EXPECT_EQ(read_kept_toys(storage), (std::vector<KeptToy>{car, hare}));

  // With the car and the hare this makes 14 toys, two over the limit, so the two oldest must go.
  // The last one made, i = 11, is toy 2 with accessory 3.
  for (int i = 0; i < 12; ++i) ASSERT_TRUE(keep_toy(storage, stuffed(i % 9, k_white, i % 4)));
  const std::vector<KeptToy> toys = read_kept_toys(storage);
  ASSERT_EQ(toys.size(), kept_toys_limit);
  EXPECT_EQ(toys.front(), stuffed(0, k_white, 0)) << "the car and the hare were given up first";
  EXPECT_EQ(toys.back(), stuffed(11 % 9, k_white, 11 % 4));

  ASSERT_TRUE(clear_kept_toys(storage));
  EXPECT_TRUE(read_kept_toys(storage).empty());
  EXPECT_TRUE(clear_kept_toys(storage)) << "an empty shelf clears too";
  // Starting a shelf, dropping its oldest toys and reading an emptied one are ordinary events and
  // log no warning.
  EXPECT_EQ(logs.count(LogLevel::warning), 0u);
}

TEST_F(KeptToys, AnythingButAWellFormedShelfIsRefused) {
  // One toy more than the limit. Adding to a full shelf drops the oldest, but a text that already
  // holds too many is refused whole.
  const std::string thirteen = [] {
    std::string s = R"({"toys":[)";
    for (int i = 0; i < 13; ++i)
      s += std::string(i ? "," : "") + R"({"kind":"solid","toy":0,"colours":[]})";
    return s + "]}";
  }();
  // From broken JSON and wrong types to values just out of range: toy 64, colour part 256, a
  // colour of two parts, a stuffed toy lacking its fabric or its accessory, and a number too large
  // for a 32-bit int.
  for (const std::string& text : std::vector<std::string>{
           "",
           "not json",
           "[]",
           R"({"toys":{}})",
           R"({"toys":[1]})",
           R"({"toys":[{"kind":"wooden","toy":0,"colours":[]}]})",
           R"({"toys":[{"kind":"solid","toy":-1,"colours":[]}]})",
           R"({"toys":[{"kind":"solid","toy":64,"colours":[]}]})",
           R"({"toys":[{"kind":"solid","toy":1.5,"colours":[]}]})",
           R"({"toys":[{"kind":"solid","toy":0,"colours":[[256,0,0]]}]})",
           R"({"toys":[{"kind":"solid","toy":0,"colours":[[1,2]]}]})",
           R"({"toys":[{"kind":"solid","toy":0,"colours":[["1",2,3]]}]})",
           R"({"toys":[{"kind":"stuffed","toy":0,"colours":[],"accessory":0}]})",
           R"({"toys":[{"kind":"stuffed","toy":0,"colours":[[1,2,3]]}]})",
           R"({"toys":[{"kind":"stuffed","toy":0,"colours":[[1,2,3]],"accessory":99999999999}]})",
           thirteen,
       }) {
    // A refusal differs from an empty shelf: the text with no toys below is accepted.
    EXPECT_FALSE(parse_kept_toys(text)) << text;
  }
  // Keys the game does not know are passed over.
  EXPECT_TRUE(parse_kept_toys(R"({"toys":[],"later":1})"));
}

TEST_F(KeptToys, ADamagedShelfStartsEmptyWithOneWarningAndIsKeptAside) {
  const std::string damaged = R"({"toys":[{"kind":"solid","toy":0,"colo)";
  // Written straight to the file, since keep_toy would only produce a whole shelf.
  ASSERT_TRUE(storage.write_text(kept_toys_file, damaged));
  EXPECT_TRUE(read_kept_toys(storage).empty());
  EXPECT_EQ(logs.count(LogLevel::warning), 1u);
  // The damaged text is kept unchanged under the other name and the shelf file is gone, so the
  // next read does not meet the damage again.
  EXPECT_EQ(storage.read_text(kept_toys_bad_copy), damaged);
  EXPECT_FALSE(storage.exists(kept_toys_file));
  // The next toy starts a fresh shelf, quietly.
  ASSERT_TRUE(keep_toy(storage, stuffed(1, k_white, 0)));
  EXPECT_EQ(read_kept_toys(storage).size(), 1u);
  // The count runs over the whole test: still the one warning from the first read.
  EXPECT_EQ(logs.count(LogLevel::warning), 1u);
}

}  // namespace
}  // namespace wk::game
