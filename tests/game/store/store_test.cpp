// The store-facing extras: the update prompt asked for on entering the menu under its two-day and
// two-dismissal rules, with "upd.map" written when they change, and the rating request made once
// per run by the parents' area.
#include <gtest/gtest.h>

#include "game/screens.h"
#include "game/store/store_table.h"
#include "game/store/upd.h"
#include "support/game_fixture.h"

namespace wk::game {
namespace {

constexpr std::int64_t k_day = 24 * 60 * 60;

class Store : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // A plain menu: only the update object reacts to its entry.
    scene().register_screen({std::string(screen_menu), {1024, 575}, nullptr});
  }
  size_t count(std::string_view method) const {
    size_t n = 0;
    for (const auto& r : platform->extensions.requests()) n += r.method == method;
    return n;
  }
  void go(std::string_view screen) {
    game->change_screen(screen, false);
    frames(1);
  }
  // Enters the menu and stays long enough for the prompt; true when it was asked for.
  bool menu_asks() {
    const size_t before = count(upd_show_method);
    go(screen_menu);
    frames(upd_menu_delay_frames + 2);
    go("rm_fixture");
    return count(upd_show_method) > before;
  }
  void store_says(const char* event) {
    platform->extensions.push_message({{"id", "Update"}, {"event", event}});
    frames(1);
  }
  nlohmann::json map() const {
    return nlohmann::json::parse(*platform->storage.read_text(upd_file));
  }
};

TEST_F(Store, AFreshInstallationWritesTheMapAndAsksTenFramesAfterTheMenuOpens) {
  EXPECT_EQ(map(),
            (nlohmann::json{
                {"flexible_start", 0}, {"immediate_start", 0}, {"last_showFlex", upd_long_ago}}));
  go(screen_menu);
  frames(upd_menu_delay_frames - 2);
  EXPECT_EQ(count(upd_show_method), 0u);
  frames(2);
  ASSERT_EQ(count(upd_show_method), 1u);
  EXPECT_EQ(platform->extensions.requests().back().args, (nlohmann::json{{"mode", 0}}));
}

TEST_F(Store, TwoDismissalsStopThePromptUntilTheStoreReportsTheLatestVersion) {
  std::int64_t& now = platform->device.time;
  ASSERT_TRUE(menu_asks());
  store_says("Flexible_close");
  EXPECT_EQ(map()["flexible_start"], 1);
  EXPECT_EQ(map()["last_showFlex"], now);
  now += 2 * k_day;
  EXPECT_FALSE(menu_asks());  // not more than two days yet
  now += 1;
  ASSERT_TRUE(menu_asks());
  store_says("Flexible_close");
  now += 30 * k_day;
  EXPECT_FALSE(menu_asks());  // twice in a row is enough
  store_says("Last_ver");
  EXPECT_EQ(map()["flexible_start"], 0);
  EXPECT_EQ(map()["last_showFlex"], upd_long_ago);
  EXPECT_TRUE(menu_asks());
}

TEST_F(Store, AMenuLeftAtOnceAsksNothingAndABrokenMapStartsAfresh) {
  go(screen_menu);
  frames(3);
  go("rm_fixture");
  frames(upd_menu_delay_frames * 2);
  EXPECT_EQ(count(upd_show_method), 0u);

  ASSERT_TRUE(platform->storage.write_text(upd_file, "{broken"));
  scene().first<upd>()->destroy();
  scene().create<upd>({-500, -500}, 0);
  EXPECT_EQ(map()["flexible_start"], 0);
}

// Numbers at the edges of their type in "upd.map" are clamped with one warning before any sum:
// a last prompt far in the future or past, counts that would overflow when one more is added.
TEST_F(Store, NumbersAtTheEdgesOfTheMapAreClampedBeforeAnySum) {
  struct Case {
    const char* map;
    bool asks;            // whether entering the menu asks for the prompt
    int after_dismissal;  // "flexible_start" once the prompt has been dismissed
    size_t warnings;
  };
  const Case cases[] = {
      {R"({"flexible_start":0,"immediate_start":0,"last_showFlex":9223372036854775807})", false, 1,
       1},
      {R"({"flexible_start":0,"immediate_start":0,"last_showFlex":-9223372036854775808})", true, 1,
       1},
      {R"({"flexible_start":0,"immediate_start":0,"last_showFlex":18446744073709551615})", false, 1,
       1},
      {R"({"flexible_start":2147483647,"immediate_start":0,"last_showFlex":0})", false,
       static_cast<int>(upd_max_count), 1},
      {R"({"flexible_start":-2147483648,"immediate_start":9223372036854775807,"last_showFlex":0})",
       true, 1, 2},
      {R"({"flexible_start":1e30,"immediate_start":0,"last_showFlex":1e300})", true, 1, 2},
  };
  platform->device.time = 1700000000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    ASSERT_TRUE(platform->storage.write_text(upd_file, c.map));
    logs.lines.clear();
    scene().first<upd>()->destroy();
    scene().create<upd>({-500, -500}, 0);
    frames(1);
    EXPECT_EQ(logs.count(LogLevel::warning, upd_file), c.warnings);
    EXPECT_EQ(menu_asks(), c.asks);
    store_says("Flexible_close");
    EXPECT_EQ(map()["flexible_start"], c.after_dismissal);
    EXPECT_EQ(map()["last_showFlex"], platform->device.time);
  }
}

TEST_F(Store, TheParentsAreaAsksForARatingOnceARunAndLosesItWhenLeftEarly) {
  game->globals.rate = 1;
  go(screen_parental);
  ASSERT_EQ(scene().current_screen(), screen_parental);
  frames(rate_delay_frames - 3);
  EXPECT_EQ(count(rate_request_method), 0u);
  frames(4);
  EXPECT_EQ(count(rate_request_method), 1u);
  go("rm_fixture");
  go(screen_parental);
  frames(rate_delay_frames * 2);
  EXPECT_EQ(count(rate_request_method), 1u);  // later visits of the run make none

  game->globals.rate = 1;  // a new run
  go("rm_fixture");
  go(screen_parental);
  frames(rate_delay_frames / 2);
  go("rm_fixture");
  frames(rate_delay_frames * 2);
  EXPECT_EQ(count(rate_request_method), 1u);
  EXPECT_EQ(game->globals.rate, 0);
}

}  // namespace
}  // namespace wk::game
