// The hall's content as a real run of the kit makes it: every background at the size that covers
// the widest and tallest view, doors painted where the menu's touch areas are, the master's and
// the fairy's tracks at the lengths the game times itself by, and round interface pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/bg_table.h"
#include "game/frame/ui_pictures_table.h"
#include "game/frame/view_table.h"
#include "game/menu/characters_table.h"
#include "game/menu/menu_table.h"
#include "kit_run.h"
#include "platform/pixels.h"

namespace wk::assetgen {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class HallContent : public KitRun<HallContent> {
 protected:
  static void SetUpTestSuite() { run_kit({"hall"}); }
};

struct Rgb {
  double r = 0, g = 0, b = 0;
  double distance(const Rgb& o) const {
    return std::sqrt((r - o.r) * (r - o.r) + (g - o.g) * (g - o.g) + (b - o.b) * (b - o.b));
  }
};

Rgb pixel(const Pixels& p, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * p.width + x) * 4;
  return {double(p.rgba[i]), double(p.rgba[i + 1]), double(p.rgba[i + 2])};
}

// A rectangle of a background given in design units: the design area is the picture's centre.
struct Area {
  float x0, y0, x1, y1;
};
Area in_picture(Area design) {
  const float dx = (game::bg_width - game::ref_width) / 2;
  const float dy = (game::bg_height - game::ref_height) / 2;
  return {design.x0 + dx, design.y0 + dy, design.x1 + dx, design.y1 + dy};
}

std::vector<Rgb> pixels_in(const Pixels& p, Area design) {
  const Area a = in_picture(design);
  std::vector<Rgb> out;
  for (int y = static_cast<int>(a.y0); y < static_cast<int>(a.y1); y += 2) {
    for (int x = static_cast<int>(a.x0); x < static_cast<int>(a.x1); x += 2) {
      if (x >= 0 && y >= 0 && x < p.width && y < p.height) out.push_back(pixel(p, x, y));
    }
  }
  return out;
}

Rgb mean(const std::vector<Rgb>& colours) {
  Rgb m;
  for (const Rgb& c : colours) m.r += c.r, m.g += c.g, m.b += c.b;
  const double n = std::max<size_t>(colours.size(), 1);
  return {m.r / n, m.g / n, m.b / n};
}

TEST_F(HallContent, EveryBackgroundCoversTheWidestAndTallestView) {
  std::vector<std::string_view> pictures{game::background_other.picture};
  for (const game::BackgroundSpec& entry : game::background_table)
    pictures.push_back(entry.picture);
  for (std::string_view path : pictures) {
    const Pixels p = picture(path);
    ASSERT_EQ(p.width, game::bg_width) << path;
    ASSERT_EQ(p.height, game::bg_height) << path;
    // Opaque to the very corners: nothing of the clear colour may show round the edge.
    for (const auto& [x, y] : {std::pair{0, 0},
                               {p.width - 1, 0},
                               {0, p.height - 1},
                               {p.width - 1, p.height - 1},
                               {p.width / 2, p.height / 2}}) {
      EXPECT_EQ(p.alpha_at(x, y), 255) << path << " at " << x << "," << y;
    }
  }
}

TEST_F(HallContent, DoorsArePaintedWhereTheirTouchAreasAre) {
  const Pixels hall = picture(game::background_table[0].picture);
  ASSERT_EQ(game::background_table[0].screen, "rm_menu");
  ASSERT_FALSE(hall.empty());
  for (const game::DoorSpec& door : game::menu_doors) {
    const Vec2 p = door.position;
    const float left = p.x - game::door_reach_side, right = p.x + game::door_reach_side;
    // The wall on both sides of the touch area, at the door's height.
    std::vector<Rgb> wall = pixels_in(hall, {left - 70, p.y - 60, left - 20, p.y + 40});
    const std::vector<Rgb> beyond = pixels_in(hall, {right + 20, p.y - 60, right + 70, p.y + 40});
    wall.insert(wall.end(), beyond.begin(), beyond.end());
    const Rgb wall_colour = mean(wall);
    // The body of the touch area (its top corners may show wall round an arch).
    const std::vector<Rgb> inside =
        pixels_in(hall, {left + 20, p.y - 60, right - 20, p.y + game::door_reach_down - 30});
    ASSERT_FALSE(inside.empty());
    EXPECT_GT(mean(inside).distance(wall_colour), 60) << door.next_screen;
    size_t unlike_wall = 0;
    for (const Rgb& c : inside) unlike_wall += c.distance(wall_colour) > 45;
    EXPECT_GT(static_cast<double>(unlike_wall) / static_cast<double>(inside.size()), 0.85)
        << door.next_screen;
  }
}

TEST_F(HallContent, InterfacePicturesAreRoundOrRoundedAtTheirTableSizes) {
  for (const game::UiPictureSpec& entry : game::ui_pictures) {
    const Pixels p = picture(entry.path);
    ASSERT_EQ(p.width, entry.width) << entry.path;
    ASSERT_EQ(p.height, entry.height) << entry.path;
    for (const auto& [x, y] :
         {std::pair{0, 0}, {p.width - 1, 0}, {0, p.height - 1}, {p.width - 1, p.height - 1}}) {
      EXPECT_EQ(p.alpha_at(x, y), 0) << entry.path << " at " << x << "," << y;
    }
    EXPECT_EQ(p.alpha_at(p.width / 2, p.height / 2), 255) << entry.path;
  }
}

// --- The characters' tracks, read from the export ---

double key_time(const Json& key) {
  return key.value("time", 0.0);
}

// Every key list of an animation, with what it belongs to, for the checks below.
std::vector<std::pair<std::string, const Json*>> key_lists(const Json& animation) {
  std::vector<std::pair<std::string, const Json*>> lists;
  for (const char* part : {"bones", "slots"}) {
    if (!animation.contains(part)) continue;
    for (const auto& [owner, timelines] : animation[part].items()) {
      for (const auto& [kind, keys] : timelines.items())
        lists.push_back({owner + "." + kind, &keys});
    }
  }
  return lists;
}

void expect_tracks(const Json& skeleton,
                   const std::vector<std::pair<std::string_view, float>>& table) {
  ASSERT_TRUE(skeleton.is_object());
  std::set<std::string> named;
  for (const auto& [name, seconds] : table) {
    named.insert(std::string(name));
    ASSERT_TRUE(skeleton["animations"].contains(std::string(name))) << name;
    double first = 1e9, last = -1;
    for (const auto& [what, keys] : key_lists(skeleton["animations"][std::string(name)])) {
      first = std::min(first, key_time(keys->front()));
      last = std::max(last, key_time(keys->back()));
    }
    EXPECT_NEAR(last, seconds, 1e-4) << name;
    EXPECT_EQ(first, 0) << name;
  }
  for (const auto& [name, animation] : skeleton["animations"].items()) {
    EXPECT_TRUE(named.contains(name)) << "a track the game never plays: " << name;
  }
}

TEST_F(HallContent, MasterAndFairyNameEveryTrackWithItsTableLength) {
  using namespace game;
  expect_tracks(json(blacksmith_path), {{master_idle, master_idle_seconds},
                                        {master_start_speak, master_start_speak_seconds},
                                        {master_speak, master_speak_seconds},
                                        {master_finish_speak, master_finish_speak_seconds},
                                        {master_happy, master_happy_seconds},
                                        {master_menu_action, master_menu_action_seconds}});
  expect_tracks(json(fairy_path), {{fairy_speak, fairy_speak_seconds},
                                   {fairy_help_start, fairy_help_start_seconds},
                                   {fairy_help_idle, fairy_help_idle_seconds},
                                   {fairy_help_end, fairy_help_end_seconds},
                                   {fairy_help_start_1, fairy_help_start_1_seconds},
                                   {fairy_help_idle_1, fairy_help_idle_1_seconds},
                                   {fairy_help_end_1, fairy_help_end_1_seconds}});
}

TEST_F(HallContent, CharactersStandAtTheirSizesAroundTheirOrigins) {
  const Json master = json(game::blacksmith_path)["skeleton"];
  const Json fairy = json(game::fairy_path)["skeleton"];
  ASSERT_TRUE(master.is_object());
  ASSERT_TRUE(fairy.is_object());
  // The master: about 300 tall, standing on his origin (only his floor shadow reaches below it).
  EXPECT_GT(master["height"].get<double>(), 270);
  EXPECT_LT(master["height"].get<double>(), 340);
  EXPECT_LE(master["y"].get<double>(), 0);
  EXPECT_GT(master["y"].get<double>(), -20);
  EXPECT_LT(std::abs(master["x"].get<double>() + master["width"].get<double>() / 2), 30);
  // The fairy: about 140 tall, her origin in her middle.
  EXPECT_GT(fairy["height"].get<double>(), 110);
  EXPECT_LT(fairy["height"].get<double>(), 170);
  EXPECT_LT(std::abs(fairy["y"].get<double>() + fairy["height"].get<double>() / 2), 20);
  EXPECT_LT(std::abs(fairy["x"].get<double>() + fairy["width"].get<double>() / 2), 25);
}

// Looping tracks and tracks that hand over to one another must meet without a jump.
TEST_F(HallContent, LoopsAndHandOversMeetWithoutAJump) {
  using namespace game;
  const Json master = json(blacksmith_path)["animations"];
  const Json fairy = json(fairy_path)["animations"];
  ASSERT_TRUE(master.is_object());
  ASSERT_TRUE(fairy.is_object());
  for (const auto& [animations, name] :
       std::vector<std::pair<const Json*, std::string_view>>{{&master, master_idle},
                                                             {&master, master_speak},
                                                             {&fairy, fairy_speak},
                                                             {&fairy, fairy_help_idle},
                                                             {&fairy, fairy_help_idle_1}}) {
    for (const auto& [what, keys] : key_lists((*animations)[std::string(name)])) {
      Json first = keys->front(), last = keys->back();
      for (Json* key : {&first, &last}) key->erase("time"), key->erase("curve");
      EXPECT_EQ(first, last) << name << " " << what;
    }
  }
  // The master speaks from one pose: start_speak ends where speak starts and finish_speak begins.
  auto value_at = [](const Json& animation, const std::string& bone, bool last) {
    const Json& keys = animation["bones"][bone]["rotate"];
    return (last ? keys.back() : keys.front()).value("value", 0.0);
  };
  for (const char* bone : {"head", "arm_right", "hand_right"}) {
    const double talk = value_at(master[std::string(master_speak)], bone, false);
    EXPECT_EQ(value_at(master[std::string(master_start_speak)], bone, true), talk) << bone;
    EXPECT_EQ(value_at(master[std::string(master_finish_speak)], bone, false), talk) << bone;
    EXPECT_EQ(value_at(master[std::string(master_finish_speak)], bone, true), 0) << bone;
  }
}

TEST_F(HallContent, FairyAppearsFromNothingAndLeavesNothingBehind) {
  const Json fairy = json(game::fairy_path);
  ASSERT_TRUE(fairy.is_object());
  const Json& start = fairy["animations"][std::string(game::fairy_help_start)];
  const Json& end = fairy["animations"][std::string(game::fairy_help_end)];
  auto alpha = [](const Json& key) {
    return key.value("color", std::string("ffffffff")).substr(6);
  };
  for (const Json& slot : fairy["slots"]) {
    if (!slot.contains("attachment")) continue;
    const std::string name = slot["name"];
    ASSERT_TRUE(start["slots"].contains(name)) << name;
    ASSERT_TRUE(end["slots"].contains(name)) << name;
    EXPECT_EQ(alpha(start["slots"][name]["rgba"].front()), "00") << name;
    EXPECT_EQ(alpha(end["slots"][name]["rgba"].back()), "00") << name;
  }
  // She is whole at the end of her entrance: the dress is fully opaque.
  EXPECT_EQ(alpha(start["slots"]["dress"]["rgba"].back()), "ff");
}

}  // namespace
}  // namespace wk::assetgen
