// Loading pictures by path and name, the stand-in for files that cannot be read, and releasing
// everything when the screen changes.
#include <gtest/gtest.h>

#include <fstream>

#include "game/base/sprite_store.h"
#include "game/game_object.h"
#include "platform/developer_notes.h"
#include "platform/file_storage.h"
#include "platform/pixels.h"
#include "support/game_fixture.h"

namespace wk::game {
namespace {

// The ground the tests share: each starts on rm_sprites_a with rm_sprites_b registered to change
// to. Pictures are real files written under the data folder, then asked for through the game's
// sprite store by the same relative path and a sprite name, so a test covers reading, decoding and
// keeping together.
class SpriteLoading : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    open_screen("rm_sprites_a", nullptr);
    register_plain("rm_sprites_b");
  }
  void register_plain(const std::string& name) {
    scene().register_screen({name, {1024, 575}, nullptr});
  }
  void write_picture(const std::string& path, int w, int h) {
    // Four bytes a pixel, all 200. The width is widened to size_t first so that the product is not
    // worked out in int.
    Pixels p{w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * h * 4, 200)};
    auto png = encode_png(p);
    write_raw(path, std::string(png.begin(), png.end()));
  }
  void write_raw(const std::string& path, const std::string& bytes) {
    // A failed ASSERT returns from this helper only: the calling test is marked as failed but runs
    // on.
    ASSERT_TRUE(write_file_atomically(data.path() / path, bytes));
  }
  SpriteStore& sprites() { return game->sprites; }
};

TEST_F(SpriteLoading, SameNameLoadsOncePerScreenAndAgainAfterAClearingChange) {
  write_picture("UI/pause/pause_wind.png", 40, 30);
  // Only the growth of this counter matters, so pictures loaded before the test do not disturb it.
  const auto before = engine->pictures().pictures_loaded();
  PictureRef a = sprites().loadSprite("UI/pause/pause_wind.png", "spr_pause").picture;
  PictureRef b = sprites().loadSprite("UI/pause/pause_wind.png", "spr_pause").picture;
  EXPECT_EQ(a, b);
  EXPECT_EQ(engine->pictures().pictures_loaded(), before + 1);

  game->change_screen("rm_sprites_b", /*release_pictures=*/true);
  frames(1);
  // The reference kept by the test can still be asked after the change: its flag says the picture
  // is gone, and the store no longer knows the name.
  EXPECT_TRUE(a->released);
  EXPECT_EQ(sprites().find("spr_pause"), nullptr);
  // Read again here, so that anything loaded during the change itself is not taken for the reload
  // below.
  const auto after_change = engine->pictures().pictures_loaded();
  PictureRef c = sprites().loadSprite("UI/pause/pause_wind.png", "spr_pause").picture;
  EXPECT_NE(c, a);
  EXPECT_TRUE(c->usable());
  EXPECT_EQ(engine->pictures().pictures_loaded(), after_change + 1);
}

TEST_F(SpriteLoading, PreservingChangeKeepsThePausedScreensPictures) {
  write_picture("games/rm_8/spr_board.png", 8, 8);
  PictureRef board = sprites().loadSprite("games/rm_8/spr_board.png", "spr_board").picture;
  // Both flags are set: keeping the current screen wins over releasing pictures.
  game->change_screen("rm_sprites_b", /*release_pictures=*/true, /*preserve_current=*/true);
  frames(1);
  EXPECT_FALSE(board->released);
  EXPECT_EQ(sprites().picture("spr_board"), board);
  // The renderer must still hold the 8 x 8 texture; an unset flag alone would not prove that.
  EXPECT_EQ(platform->renderer.texture_size(board->texture), (Vec2{8, 8}));
}

// One pair of origin arguments for loadSprite and the origin they must give. On each axis 0, 1 and
// 2 pick the start, the middle and the far end; the last case shows larger numbers taken as the
// coordinate itself.
struct OriginCase {
  float x_choice, y_choice;
  Vec2 origin;
};
class SpriteOrigins : public SpriteLoading, public ::testing::WithParamInterface<OriginCase> {};

TEST_P(SpriteOrigins, OriginFollowsTheChoice) {
  // Odd sizes make the rounding of the middle visible.
  write_picture("UI/odd.png", 101, 51);
  const OriginCase& c = GetParam();
  PictureRef p = sprites().loadSprite("UI/odd.png", "spr_odd", c.x_choice, c.y_choice).picture;
  EXPECT_EQ(p->origin, c.origin);
}

// For the 101 x 51 picture the middle is 50.5, 25.5 and must come out as 50, 25, rounded down. The
// choice 2, 2 gives the full size, 101, 51, and 17, 3 stays 17, 3.
INSTANTIATE_TEST_SUITE_P(Choices, SpriteOrigins,
                         ::testing::Values(OriginCase{1, 1, {50, 25}}, OriginCase{0, 0, {0, 0}},
                                           OriginCase{2, 2, {101, 51}},
                                           OriginCase{17, 3, {17, 3}}));

TEST_F(SpriteLoading, MissingFileGivesTheMarkedStandInEachTimeAndIsRetriedEachTime) {
  // Lines logged while the screen opened must not count towards the exact numbers below.
  logs.lines.clear();
  Sprite first = sprites().loadSprite("background/nowhere.png", "spr_nowhere");
  Sprite second = sprites().loadSprite("background/nowhere.png", "spr_nowhere");
  ASSERT_TRUE(first.fallback);
  ASSERT_TRUE(second.fallback);
  EXPECT_NE(first.picture, second.picture);  // never cached
  EXPECT_TRUE(first.picture->usable());      // visible
  EXPECT_EQ(logs.count(LogLevel::warning, "sprite load error: background/nowhere.png"), 2u);
  // A developer's note: only a debug build puts it over the screen.
  EXPECT_EQ(std::count(platform->device.toasts.begin(), platform->device.toasts.end(),
                       "sprite load error: background/nowhere.png"),
            k_developer_toasts ? 2 : 0);
  // Two failed requests give two warnings, but the list of missing files names the path once.
  const auto& missing = sprites().missing();
  EXPECT_EQ(std::count(missing.begin(), missing.end(), "background/nowhere.png"), 1);

  write_picture("background/nowhere.png", 4, 4);  // the file turns up: the next request finds it
  EXPECT_FALSE(sprites().loadSprite("background/nowhere.png", "spr_nowhere").fallback);
}

TEST_F(SpriteLoading, TruncatedPngGivesTheStandInAndOneLineNamingIt) {
  Pixels p{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 90)};
  auto png = encode_png(p);
  // Half of the encoded bytes: the file starts as a PNG and then breaks off, so it is found but
  // cannot be decoded.
  write_raw("UI/broken.png",
            std::string(png.begin(), png.begin() + static_cast<long>(png.size() / 2)));
  logs.lines.clear();
  Sprite s = sprites().loadSprite("UI/broken.png", "spr_broken");
  EXPECT_TRUE(s.fallback);
  EXPECT_EQ(logs.count(LogLevel::warning, "UI/broken.png: cannot decode"), 1u);
  EXPECT_EQ(logs.count(LogLevel::error), 0u);
}

TEST_F(SpriteLoading, NotAPictureAtAllGivesTheStandIn) {
  write_raw("UI/text.png", "this is not a picture");
  EXPECT_TRUE(sprites().loadSprite("UI/text.png", "spr_text").fallback);
  // A file of no bytes exists, so this is a different case from a missing one.
  write_raw("UI/empty.png", "");
  EXPECT_TRUE(sprites().loadSprite("UI/empty.png", "spr_empty").fallback);
}

TEST_F(SpriteLoading, PathsThatLeaveTheDataFolderAreRefused) {
  // A real picture beside the data folder, reachable only by climbing out of it.
  Pixels p{4, 4, std::vector<std::uint8_t>(64, 255)};
  auto png = encode_png(p);
  ASSERT_TRUE(
      write_file_atomically(storage.path() / "outside.png", std::string(png.begin(), png.end())));
  // With the data folder at /tmp/a and the storage folder at /tmp/b this gives "../b/outside.png".
  const std::string climb = "../" + storage.path().filename().string() + "/outside.png";
  EXPECT_TRUE(sprites().loadSprite(climb, "spr_outside").fallback);
  EXPECT_TRUE(sprites().loadSprite("/etc/passwd", "spr_abs").fallback);
}

// A corrupt skeleton still plays: its tracks end after the short default time.
TEST_F(SpriteLoading, CorruptSkeletonStillPlaysAndEnds) {
  // The text stops inside the list of bones, so it is not complete JSON.
  write_raw("games/gnomes/fairy/fairy.json", "{\"skeleton\": {\"spine\": \"4.1\"}, \"bones\": [");
  // Writes down the name of each track that ends, so the test can check both which ended and how
  // often.
  struct actor : GameObject {
    void on_animation_end(std::string_view track) override { ended.emplace_back(track); }
    std::vector<std::string> ended;
  };
  logs.lines.clear();
  Sprite s = sprites().loadSprite("games/gnomes/fairy/fairy.json", "spr_fairy");
  EXPECT_TRUE(s.is_skeleton);
  EXPECT_TRUE(s.fallback);
  EXPECT_GE(logs.count(LogLevel::warning, "games/gnomes/fairy/fairy.json"), 1u);
  actor& a = scene().create<actor>({512, 287}, 0);
  a.skeleton = std::make_unique<SkeletonInstance>(s.skeleton);
  a.skeleton->set_track("help_start");
  // The default track time turned into frames, with the fraction cut off, and two more so that the
  // end has surely been passed.
  frames(static_cast<int>(k_fallback_track_seconds * k_frames_per_second) + 2);
  // Exactly one entry: the track ended, and did not end again in the spare frames.
  EXPECT_EQ(a.ended, std::vector<std::string>{"help_start"});
}

}  // namespace
}  // namespace wk::game
