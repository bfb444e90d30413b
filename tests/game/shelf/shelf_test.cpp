// The child's shelf in the hall, as a child meets it: the kept toys stand on their places, a tap
// rocks one with a happy sound, the doors, the hints and the introduction's freeze go on as
// without them, and the toys are there again when the game starts anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "game/frame/kept_toys.h"
#include "game/frame/mt_pool.h"
#include "game/frame/navigation.h"
#include "game/menu/fairy_helper.h"
#include "game/menu/menu_ch_door.h"
#include "game/menu/menu_table.h"
#include "game/parents/btn_clear_shelf.h"
#include "game/shelf/shelf_table.h"
#include "game/shelf/toy_shelf.h"
#include "game/ui/dialogs/dlg.h"
#include "game/ui/dialogs/dlg_btn.h"
#include "game/workshop/solid/g8_solid_toy.h"
#include "game/workshop/stuffed/g8_stuf_toy.h"
#include "support/game_fixture.h"

namespace wk::game {
namespace {

namespace fs = std::filesystem;

const KeptToy painted_car{.kind = KeptToy::Kind::solid,
                          .toy = 2,
                          .colours = {Color::from_rgb8(236, 72, 60), Color::from_rgb8(74, 202, 249),
                                      Color::from_rgb8(108, 209, 31)}};
const KeptToy hare_with_carrot{.kind = KeptToy::Kind::stuffed,
                               .toy = 4,
                               .colours = {Color::from_rgb8(249, 150, 51)},
                               .accessory = 3};

Vec2 place_centre(size_t k) {
  return shelf_place_feet(k) - Vec2{0, shelf_toy_height / 2};
}

class Shelf : public testing::GameFixture {
 protected:
  void SetUp() override {
    // The real pictures and sounds, so the toys are fitted from their own figures.
    for (const auto& entry : fs::directory_iterator(WORKSHOP_DATA))
      fs::create_directory_symlink(entry.path(), data.path() / entry.path().filename());
    GameFixture::SetUp();
  }
  void enter_menu(int intro_enable) {
    game->globals.current_mod = "en";
    game->globals.setting["intro_enable"] = intro_enable;
    change_screen_directly(*game, "rm_menu");
    frames(2);
  }
  // The game closed and started again on the same private folder.
  void restart() {
    GameFixture::TearDown();
    GameFixture::SetUp();
  }
  shelf_toy* toy_at(Vec2 point) {
    return dynamic_cast<shelf_toy*>(scene().first<mtPool>()->touch_target_at(point));
  }
  std::optional<Rect> figure_box(const shelf_toy& t) {
    if (auto* s = dynamic_cast<g8_solid_toy*>(t.figure())) return s->figure_bounds();
    if (auto* s = dynamic_cast<g8_stuf_toy*>(t.figure())) return s->figure_bounds();
    return std::nullopt;
  }
  size_t happy_sounds() const {
    const auto& p = platform->audio.played();
    return static_cast<size_t>(std::count_if(
        p.begin(), p.end(), [](const std::string& s) { return s.find("snd_happy") != s.npos; }));
  }
  void expect_both_on_their_places() {
    ASSERT_EQ(scene().all<shelf_toy>().size(), 2u);
    expect_on_place(0, painted_car);
    expect_on_place(1, hare_with_carrot);
    EXPECT_EQ(toy_at(place_centre(2)), nullptr) << "an empty place";
  }
  void expect_on_place(size_t k, const KeptToy& toy) {
    {
      shelf_toy* t = toy_at(place_centre(k));
      ASSERT_NE(t, nullptr) << "place " << k;
      EXPECT_EQ(t->place(), k);
      EXPECT_EQ(t->kept(), toy);
      // Drawn in its place's box, standing on the plank.
      const std::optional<Rect> box = figure_box(*t);
      ASSERT_TRUE(box);
      const Vec2 feet = shelf_place_feet(k);
      EXPECT_NEAR(box->y + box->h, feet.y, 0.5f);
      EXPECT_NEAR(box->x + box->w / 2, feet.x, 0.5f);
      EXPECT_LE(box->w, shelf_toy_width + 0.5f);
      EXPECT_LE(box->h, shelf_toy_height + 0.5f);
      EXPECT_GT(std::max(box->w / shelf_toy_width, box->h / shelf_toy_height), 0.98f)
          << "as large as the place allows";
    }
  }
};

TEST_F(Shelf, KeptToysStandOnTheirPlacesWiggleWhenTappedAndAreThereAfterARestart) {
  ASSERT_TRUE(keep_toy(platform->storage, painted_car));
  ASSERT_TRUE(keep_toy(platform->storage, hare_with_carrot));
  enter_menu(0);
  expect_both_on_their_places();
  auto* car = dynamic_cast<g8_solid_toy*>(toy_at(place_centre(0))->figure());
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->kept_colours, painted_car.colours) << "painted as the child painted it";
  auto* hare = dynamic_cast<g8_stuf_toy*>(toy_at(place_centre(1))->figure());
  ASSERT_NE(hare, nullptr);
  EXPECT_EQ(hare->col, hare_with_carrot.colours[0]);
  ASSERT_EQ(hare->acces_req, worn_count(stuffed_toys[4]));
  ASSERT_TRUE(hare->acces[0]);
  EXPECT_EQ(hare->acces[0]->name, stuffed_toys[4].accessories[3].path) << "the carrot it was given";

  // No place reaches into a door's touch area.
  for (const DoorSpec& d : menu_doors)
    EXPECT_NE(dynamic_cast<menu_ch_door*>(scene().first<mtPool>()->touch_target_at(d.position)),
              nullptr);
  for (size_t k = 0; k < shelf_places; ++k)
    EXPECT_EQ(dynamic_cast<menu_ch_door*>(scene().first<mtPool>()->touch_target_at(
                  shelf_place_feet(k) - Vec2{0, shelf_toy_height})),
              nullptr);

  const Vec2 hare_rest = hare->pos;
  tap(place_centre(1), 2, 10);
  EXPECT_EQ(happy_sounds(), 1u);
  EXPECT_NE(hare->angle, 0);
  EXPECT_EQ(car->angle, 0) << "only the tapped toy rocks";
  // Rocking about its feet: the bottom of the turned figure stays near the plank.
  EXPECT_NEAR(hare->pos.y, hare_rest.y, 3);
  frames(shelf_wiggle_frames);
  EXPECT_EQ(hare->angle, 0);
  EXPECT_EQ(hare->pos, hare_rest);

  restart();
  enter_menu(0);
  expect_both_on_their_places();
}

TEST_F(Shelf, TheIntroductionFreezesTheToysAndTheHintsComeAsUsual) {
  ASSERT_TRUE(keep_toy(platform->storage, hare_with_carrot));
  enter_menu(1);
  for (int i = 0; i < 20 * 60 && !scene().first<mtPool>()->mt_freeze(); ++i) frames(1);
  ASSERT_TRUE(scene().first<mtPool>()->mt_freeze()) << "the introduction began";
  tap(place_centre(0), 2, 10);
  EXPECT_EQ(happy_sounds(), 0u);
  EXPECT_FALSE(scene().first<shelf_toy>()->wiggling());

  // Once the introduction is over the toy answers, and the door hint comes at its usual time.
  for (int i = 0; i < intro_limit_frames && scene().first<mtPool>()->mt_freeze(); ++i) frames(1);
  ASSERT_FALSE(scene().first<mtPool>()->mt_freeze());
  frames(60);
  tap(place_centre(0), 2, 2);
  EXPECT_EQ(happy_sounds(), 1u);
  const auto hints = [this] {
    const auto& p = platform->audio.played();
    return std::count_if(p.begin(), p.end(),
                         [](const std::string& s) { return s.find(door_hint_line) != s.npos; });
  };
  EXPECT_EQ(hints(), 0);
  frames(first_hint_frames);
  EXPECT_EQ(hints(), 1);
}

TEST_F(Shelf, AParentEmptiesTheShelfOnlyAfterSayingYes) {
  ASSERT_TRUE(keep_toy(platform->storage, painted_car));
  ASSERT_TRUE(keep_toy(platform->storage, hare_with_carrot));
  game->globals.current_mod = "en";
  change_screen_directly(*game, "rm_parental");
  frames(1);
  const auto ask = [this] {
    // Where the row stands: last in the column (it closes up when there is no other games' row).
    const btnClearShelf* row = scene().first<btnClearShelf>();
    if (!row) return false;
    tap(row->pos, 1, 30);
    const dlg* d = scene().first<dlg>();
    return d && d->name == dlg_clear_shelf && scene().first<dlg_btn>() && d->ist.get();
  };
  // Closed with its close button: the toys stay.
  ASSERT_TRUE(ask());
  tap(scene().first<dlg>()->ist.get()->pos, 1, 30);
  EXPECT_EQ(scene().first<dlg>(), nullptr);
  EXPECT_EQ(read_kept_toys(platform->storage).size(), 2u);
  // Its button: the shelf is empty, in the hall too.
  ASSERT_TRUE(ask());
  tap(scene().first<dlg_btn>()->pos, 1, 30);
  EXPECT_EQ(scene().first<dlg>(), nullptr);
  EXPECT_TRUE(read_kept_toys(platform->storage).empty());
  enter_menu(0);
  EXPECT_TRUE(scene().all<shelf_toy>().empty());
  EXPECT_EQ(logs.count(LogLevel::warning, "shelf"), 0u);
}

TEST_F(Shelf, AToyWhosePicturesAreStillComingStandsOnceTheyAreThere) {
  ASSERT_TRUE(keep_toy(platform->storage, hare_with_carrot));
  // The workshops' pictures not there yet, as in a browser still downloading them.
  const fs::path games = data.path() / "games";
  fs::remove(games);
  fs::create_directory(games);
  for (const auto& entry : fs::directory_iterator(fs::path(WORKSHOP_DATA) / "games"))
    if (entry.path().filename() != "rm_8")
      fs::create_directory_symlink(entry.path(), games / entry.path().filename());
  enter_menu(0);
  ASSERT_EQ(scene().all<shelf_toy>().size(), 1u);
  EXPECT_EQ(scene().first<shelf_toy>()->figure(), nullptr) << "no stand-in picture meanwhile";
  tap(place_centre(0), 2, 2);
  EXPECT_EQ(happy_sounds(), 0u);
  fs::create_directory_symlink(fs::path(WORKSHOP_DATA) / "games/rm_8", games / "rm_8");
  frames(shelf_wait_frames + 1);
  expect_on_place(0, hare_with_carrot);
  EXPECT_TRUE(game->sprites.missing().empty()) << game->sprites.missing().front();
}

TEST_F(Shelf, ADamagedShelfFileGivesAnEmptyShelf) {
  ASSERT_TRUE(platform->storage.write_text(kept_toys_file, "{\"toys\":[{\"kind\":"));
  enter_menu(0);
  EXPECT_TRUE(scene().all<shelf_toy>().empty());
  EXPECT_EQ(logs.count(LogLevel::warning, "shelf"), 1u);
}

}  // namespace
}  // namespace wk::game
