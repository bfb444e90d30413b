// The child's shelf played by the bot: one solid toy and one stuffed animal made by touches on
// the same private folder stand on the hall's shelf the next time the game starts, a tap on one
// makes it wiggle with a happy sound, and the window's picture shows them on their places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/bot_run.h"
#include "game/shelf/shelf_table.h"
#include "platform/file_storage.h"
#include "platform/pixels.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using wk::testing::run_bot;

wk::Vec2 place_centre(size_t k) {
  return wk::game::shelf_place_feet(k) - wk::Vec2{0, wk::game::shelf_toy_height / 2};
}

json shelf_of(const fs::path& storage) {
  std::ifstream in(storage / "shelf.json");
  return json::parse(in, nullptr, false);
}

void quiet_settings(const fs::path& storage) {
  std::ofstream(storage / "setting.json") << R"({"lang":"en","intro_enable":0})";
}

long happy_sounds(const json& result) {
  const json& sounds = result["sounds"];
  return std::count(sounds.begin(), sounds.end(), "snd_happy");
}

#ifdef WORKSHOP_VIRTUAL_DISPLAY
// The hall's window at frame 100, on a storage folder.
wk::Pixels hall_picture(const fs::path& storage, const fs::path& out) {
  const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 ") +
                              WORKSHOP_VIRTUAL_DISPLAY + " " + WORKSHOP_BOT + " --quiet --data " +
                              WORKSHOP_DATA + " --storage " + storage.string() +
                              " --backend sdl --start rm_menu --frames 101 --screenshots " +
                              out.string() + " --screenshot-every 100 >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  auto bytes = wk::read_file_bytes(out / "frame_000100.png");
  if (!bytes) return {};
  wk::DecodeResult png = wk::decode_image(*bytes);
  return png.pixels ? *png.pixels : wk::Pixels{};
}

// How many pixels of place k's box differ between two pictures of the 1024x575 window.
int changed_in_place(const wk::Pixels& a, const wk::Pixels& b, size_t k) {
  const wk::Vec2 feet = wk::game::shelf_place_feet(k);
  int changed = 0;
  for (int y = static_cast<int>(feet.y - wk::game::shelf_toy_height); y < feet.y; ++y) {
    for (int x = static_cast<int>(feet.x - wk::game::shelf_toy_width / 2);
         x < feet.x + wk::game::shelf_toy_width / 2; ++x) {
      const size_t i = (static_cast<size_t>(y) * a.width + static_cast<size_t>(x)) * 4;
      if (std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
              std::abs(a.rgba[i + 2] - b.rgba[i + 2]) >
          24)
        ++changed;
    }
  }
  return changed;
}
#endif

TEST(ShelfBot, TwoToysMadeByTouchesWaitOnTheHallsShelfAndWiggleWhenTapped) {
  wk::testing::TempDir storage;
  quiet_settings(storage.path());
  const std::string at = "--storage " + storage.path().string();
  const wk::testing::BotRun solid = run_bot(at + " --frames 40000 --autoplay solid:1");
  ASSERT_EQ(solid.exit_code, 0) << solid.line;
  ASSERT_EQ(solid.result["ended"], true);
  const wk::testing::BotRun stuffed = run_bot(at + " --frames 40000 --autoplay stuffed");
  ASSERT_EQ(stuffed.exit_code, 0) << stuffed.line;
  ASSERT_EQ(stuffed.result["ended"], true);

  // Both kept as made: the solid toy with a colour for each part, some painted; the animal in
  // the fabric it was given.
  const json shelf = shelf_of(storage.path());
  ASSERT_FALSE(shelf.is_discarded());
  ASSERT_EQ(shelf["toys"].size(), 2u) << shelf;
  const json& car = shelf["toys"][0];
  const json& animal = shelf["toys"][1];
  EXPECT_EQ(car["kind"], "solid");
  EXPECT_GT(std::count_if(car["colours"].begin(), car["colours"].end(),
                          [](const json& c) {
                            return c != json::array({255, 255, 255});
                          }),
            0)
      << car;
  EXPECT_EQ(animal["kind"], "stuffed");
  EXPECT_NE(animal["colours"][0], json::array({255, 255, 255})) << animal;

  // The game started anew in the hall: a tap on the animal's place, one on an empty place.
  const fs::path touches = storage.path() / "taps.jsonl";
  {
    std::ofstream script(touches);
    for (auto [frame, place] : {std::pair{150, 1}, std::pair{250, 5}}) {
      const wk::Vec2 p = place_centre(static_cast<size_t>(place));
      script << json{{"finger", 0}, {"frame", frame}, {"press", {p.x, p.y}}} << "\n"
             << json{{"finger", 0}, {"frame", frame + 3}, {"release", {p.x, p.y}}} << "\n";
    }
  }
  const wk::testing::BotRun hall =
      run_bot(at + " --start rm_menu --frames 400 --touches " + touches.string());
  ASSERT_EQ(hall.exit_code, 0) << hall.line;
  EXPECT_EQ(hall.result["screen"], "rm_menu") << "a tap on the shelf never opens a door";
  EXPECT_EQ(happy_sounds(hall.result), 1) << hall.result["sounds"];
  EXPECT_EQ(shelf_of(storage.path()), shelf) << "looking at the shelf changes nothing";

#ifdef WORKSHOP_VIRTUAL_DISPLAY
  // In the window's picture the two toys stand on the first two places and nothing else moved.
  wk::testing::TempDir empty;
  quiet_settings(empty.path());
  const wk::Pixels with = hall_picture(storage.path(), storage.path() / "shots");
  const wk::Pixels without = hall_picture(empty.path(), empty.path() / "shots");
  ASSERT_EQ(with.width, 1024);
  ASSERT_EQ(without.width, 1024);
  const int box = static_cast<int>(wk::game::shelf_toy_width * wk::game::shelf_toy_height);
  for (size_t k = 0; k < wk::game::shelf_places; ++k) {
    const int changed = changed_in_place(with, without, k);
    if (k < 2) {
      EXPECT_GT(changed, box / 5) << "place " << k;
    } else {
      EXPECT_EQ(changed, 0) << "place " << k;
    }
  }
#endif
}

}  // namespace
