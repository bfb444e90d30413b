// Pictures decoded in the background while a screen is built: pending until their frame, then
// all usable at once; an undecodable one becomes the stand-in at its size and is reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_storage.h"
#include "platform/headless/headless_platform.h"
#include "platform/pixels.h"
#include "runtime/engine.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace wk {
namespace {

class PictureBatch : public ::testing::Test {
 protected:
  PictureBatch() : platform(data.path(), storage.path()), engine(platform.platform(), 1) {}

  void write_png(const std::string& name, int w, int h, std::uint8_t alpha) {
    Pixels px{w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * h * 4, alpha)};
    auto png = encode_png(px);
    ASSERT_TRUE(write_file_atomically(data.path() / name, std::string(png.begin(), png.end())));
  }

  testing::TempDir data;
  testing::TempDir storage;
  HeadlessPlatform platform;
  Engine engine;
};

TEST_F(PictureBatch, PicturesArriveTogetherOnTheBatchsLastFrameInTheOrderAskedFor) {
  write_png("good.png", 6, 4, 255);
  write_png("clear.png", 3, 3, 0);
  write_png("broken.png", 20, 10, 255);
  // The header stays whole (the size is known), the compressed data is cut short.
  {
    auto bytes = platform.platform().storage.read_data("broken.png");
    ASSERT_TRUE(bytes);
    bytes->resize(60);
    ASSERT_TRUE(write_file_atomically(data.path() / "broken.png",
                                      std::string(bytes->begin(), bytes->end())));
  }
  std::vector<std::string> failed;
  PictureLoader& loader = engine.pictures();
  loader.set_failure_listener([&](std::string_view path) { failed.emplace_back(path); });

  loader.begin_batch(3);
  PictureRef good = loader.load("good.png");
  PictureRef clear = loader.load("clear.png");
  PictureRef broken = loader.load("broken.png");
  PictureRef released = loader.load("good.png");
  EXPECT_EQ(loader.load("missing.png"), nullptr);  // an unreadable file fails at once, as ever
  ASSERT_TRUE(good && clear && broken && released);
  EXPECT_EQ(loader.batch_size(), 4u);
  EXPECT_EQ(broken->width, 20);
  EXPECT_EQ(broken->height, 10);
  loader.release(*released);

  for (int frame = 1; frame < 3; ++frame) {
    engine.run_frame();
    EXPECT_TRUE(loader.batch_open()) << frame;
    EXPECT_TRUE(good->pending && !good->usable()) << frame;
    EXPECT_FALSE(good->hit_texel(1, 1)) << frame;
    EXPECT_TRUE(failed.empty()) << frame;
  }
  engine.run_frame();
  EXPECT_FALSE(loader.batch_open());
  EXPECT_TRUE(good->usable());
  EXPECT_TRUE(good->hit_texel(5, 3));
  EXPECT_TRUE(clear->usable());
  EXPECT_FALSE(clear->hit_texel(1, 1));  // its mask came with it
  EXPECT_TRUE(broken->usable());
  EXPECT_TRUE(broken->fallback);
  EXPECT_EQ(broken->width, 20);  // the stand-in keeps the size the screen was laid out with
  EXPECT_EQ(platform.renderer.texture_size(broken->texture), (Vec2{20, 10}));
  EXPECT_FALSE(released->usable());
  EXPECT_EQ(released->texture, 0u);
  EXPECT_EQ(failed, std::vector<std::string>{"broken.png"});
  // Texture numbers follow the order the pictures were asked for, whatever the threads did.
  EXPECT_LT(good->texture, clear->texture);
  EXPECT_LT(clear->texture, broken->texture);
  loader.set_failure_listener(nullptr);
}

TEST_F(PictureBatch, OutsideABatchAndInAnEmptyOnePicturesAreReadyAtOnce) {
  write_png("good.png", 2, 2, 255);
  PictureRef now = engine.pictures().load("good.png");
  ASSERT_TRUE(now);
  EXPECT_TRUE(now->usable());
  engine.pictures().begin_batch(3);
  engine.pictures().close_batch_if_empty();
  EXPECT_FALSE(engine.pictures().batch_open());
}

TEST_F(PictureBatch, TheLoaderCanGoWithPicturesStillDecoding) {
  write_png("good.png", 512, 512, 255);
  PictureRef kept;
  {
    Engine other(platform.platform(), 2);
    other.pictures().begin_batch(3);
    for (int i = 0; i < 8; ++i) kept = other.pictures().load("good.png");
  }
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->usable());
}

// A small file may claim a huge picture: the header is checked before anything is decoded, for
// each picture and for the screen's pictures together.
TEST_F(PictureBatch, PicturesPastTheirPixelBudgetAreRefusedFromTheirHeader) {
  // 16384 x 16384 at one bit a pixel, all blank: 32 KB of file, a gigabyte decoded.
  const auto bomb = read_file_bytes(std::filesystem::path(WORKSHOP_READER_CORPUS_DIR) /
                                    "png/bomb_16384x16384_1bit.png");
  ASSERT_TRUE(bomb.has_value());
  ASSERT_LT(bomb->size(), 40000u);
  ASSERT_TRUE(
      write_file_atomically(data.path() / "bomb.png", std::string(bomb->begin(), bomb->end())));
  write_png("big.png", 2000, 2000, 255);  // 4 million pixels: one is allowed
  testing::LogCapture logs;
  for (const bool batch : {false, true}) {
    SCOPED_TRACE(batch ? "in a batch" : "at once");
    if (batch) engine.pictures().begin_batch(2);
    EXPECT_EQ(engine.pictures().load("bomb.png"), nullptr);
    EXPECT_EQ(logs.count(LogLevel::warning, "bomb.png"), batch ? 2u : 1u);
    if (batch) engine.pictures().next_frame(), engine.pictures().next_frame();
  }
  std::vector<PictureRef> held;
  for (int i = 0; i < 4; ++i) {
    held.push_back(engine.pictures().load("big.png"));
    ASSERT_NE(held.back(), nullptr) << i;
  }
  // A fifth would take the screen past 16 million pixels; once the others go, it loads.
  EXPECT_EQ(engine.pictures().load("big.png"), nullptr);
  EXPECT_EQ(logs.count(LogLevel::warning, "budget"), 1u);
  engine.pictures().release(*held[0]);
  EXPECT_NE(engine.pictures().load("big.png"), nullptr);
}

}  // namespace
}  // namespace wk
