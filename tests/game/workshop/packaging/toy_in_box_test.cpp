// What a child sees of the toy they made once it stands in its open gift box, for every solid and
// stuffed toy, on the generated pictures: most of the toy shows above the box's front wall, and
// the closed lid will still cover all of it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "game/menu/blacksmith.h"
#include "game/menu/characters_table.h"
#include "game/workshop/common/pack_toy.h"
#include "game/workshop/packaging/g8_pack_package.h"
#include "game/workshop/packaging/pack_table.h"
#include "game/workshop/solid/solid_toy_table.h"
#include "game/workshop/stuffed/stuffed_toy_table.h"
#include "platform/file_storage.h"
#include "platform/pixels.h"
#include "support/game_fixture.h"

namespace wk::game {
namespace {

namespace fs = std::filesystem;

struct PackCase {
  std::string screen;
  int toy;
  std::string name;
};

std::vector<PackCase> every_toy() {
  std::vector<PackCase> all;
  for (int t = 0; t < solid_toy_count; ++t)
    all.push_back({"rm_8_solid_packaging", t, std::string(solid_toy_names[t])});
  for (int t = 0; t < stuffed_toy_count; ++t)
    all.push_back({"rm_8_stuffed_packaging", t, std::string(stuffed_toy_names[t])});
  return all;
}

// The toy's pixels as drawn in a frame, in design units (one sample a unit).
struct ToyCoverage {
  int total = 0;
  int above_wall = 0;  // seen over the box's front wall
  float top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;
};

class ToyInBox : public testing::GameFixture, public ::testing::WithParamInterface<PackCase> {
 protected:
  fs::path data_folder() const override { return WORKSHOP_DATA; }

  void open_packaging(const PackCase& c) {
    game->globals.current_mod = "en";
    if (c.screen == "rm_8_solid_packaging") {
      game->globals.solid_toy_type = c.toy;
    } else {
      game->globals.toy_type = c.toy;
      game->globals.toy_acces_n = 0;
    }
    game->globals.room_pre = c.screen;  // as from the pause: no opening curtain
    scene().request_screen(c.screen);
    scene().apply_screen_change();
    frames(1);
  }

  void wait_for_master() {
    for (int i = 0; i < 900; ++i) {
      frames(1);
      if (scene().first<blacksmith>()->track() == master_idle) return;
    }
    FAIL() << "the master never finished speaking";
  }

  void drag_finger(Vec2 from, Vec2 to) {
    press(0, from);
    frames(1);
    for (int i = 1; i <= 8; ++i) {
      move(0, from + (to - from) * (i / 8.0f));
      frames(1);
    }
    release(0, to);
    frames(1);
  }

  const Pixels& pixels_of(const std::string& path) {
    auto found = decoded_.find(path);
    if (found != decoded_.end()) return found->second;
    Pixels p;
    if (auto bytes = read_file_bytes(data_folder() / path)) {
      if (auto png = decode_image(*bytes); png.pixels) p = *png.pixels;
    }
    return decoded_.emplace(path, std::move(p)).first->second;
  }

  // Which draws of the last frame are the toy's pictures.
  static bool is_toy_picture(const std::string& name) {
    return name.find("solid_toys/parts/") != std::string::npos ||
           name.find("rm_8/filling/") != std::string::npos ||
           name.find("rm_8/accessories/") != std::string::npos;
  }

  ToyCoverage coverage() {
    std::map<std::pair<int, int>, bool> covered;
    for (const DrawRecord& d : platform->renderer.last_frame()) {
      if (!is_toy_picture(d.name) || d.opacity <= 0) continue;
      const Pixels& p = pixels_of(d.name);
      EXPECT_GT(p.width, 0) << d.name;
      const Vec2 origin{static_cast<float>(p.width / 2), static_cast<float>(p.height / 2)};
      for (int ty = 0; ty < p.height; ++ty) {
        for (int tx = 0; tx < p.width; ++tx) {
          if (p.rgba[(static_cast<size_t>(ty) * p.width + tx) * 4 + 3] < 128) continue;
          const int x = static_cast<int>(d.position.x + (tx - origin.x) * d.scale.x);
          const int y = static_cast<int>(d.position.y + (ty - origin.y) * d.scale.y);
          covered[{x, y}] = true;
        }
      }
    }
    ToyCoverage c;
    for (const auto& [at, _] : covered) {
      const auto [x, y] = at;
      ++c.total;
      if (y < pack_box_wall_top_y) ++c.above_wall;
      c.top = std::min(c.top, static_cast<float>(y));
      c.bottom = std::max(c.bottom, static_cast<float>(y));
      c.left = std::min(c.left, static_cast<float>(x));
      c.right = std::max(c.right, static_cast<float>(x));
    }
    return c;
  }

  std::map<std::string, Pixels> decoded_;
};

TEST_P(ToyInBox, MostOfTheToyShowsAboveTheFrontAndTheLidStillCoversIt) {
  const PackCase& c = GetParam();
  open_packaging(c);
  wait_for_master();
  g8_pack_package& box = *scene().all<g8_pack_package>()[0];
  drag_finger(box.pos, box.spot);
  frames(40);
  ASSERT_TRUE(box.placed);
  wait_for_master();
  pack_toy& toy = *scene().first<pack_toy>();
  ASSERT_TRUE(toy.mt_enable);
  drag_finger(toy.pos, toy.pack_target);
  frames(40);
  ASSERT_TRUE(toy.placed);

  const ToyCoverage seen = coverage();
  ASSERT_GT(seen.total, 500) << "the toy is drawn";
  const float share = static_cast<float>(seen.above_wall) / seen.total;
  EXPECT_GE(share, 0.4f) << c.name << " hides in its box";
  // It stands in the box: its bottom behind the front wall, not floating over it.
  EXPECT_GT(seen.bottom, pack_box_wall_top_y + 5) << c.name;
  // Inside the closed box: under the lid's top, between its sides, above its bottom.
  EXPECT_GE(seen.top, pack_box_lid_top_y) << c.name << " would stick out of the closed lid";
  EXPECT_LE(seen.bottom, pack_box_bottom_y) << c.name;
  EXPECT_GE(seen.left, pack_table_spot_x - pack_box_half_width) << c.name;
  EXPECT_LE(seen.right, pack_table_spot_x + pack_box_half_width) << c.name;
}

INSTANTIATE_TEST_SUITE_P(EveryToy, ToyInBox, ::testing::ValuesIn(every_toy()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace wk::game
