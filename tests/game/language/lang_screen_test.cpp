// The language screen as a parent meets it: the buttons, the first start in each of its forms,
// a download with its progress bar, the dialogs when there is no connection, and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <tuple>

#include "game/base/globals.h"
#include "game/language/btn_lang.h"
#include "game/language/btn_loc_back.h"
#include "game/language/lang_control.h"
#include "game/language/lang_screen_table.h"
#include "game/screens.h"
#include "support/game_fixture.h"

namespace wk::game {
namespace {

class LanguageScreen : public testing::GameFixture {
 protected:
  explicit LanguageScreen(Vec2 window = {1024, 575}) : GameFixture(window) {}
  void SetUp() override {
    GameFixture::SetUp();
    game->dialogs.open = [this](Game& g, std::string_view kind) {
      dialogs.push_back(std::string(kind) + ":" + g.globals.current_mod);
    };
    auto& ext = platform->extensions;
    ext.on_query("pack_list", [this](const nlohmann::json&) { return nlohmann::json(listed); });
    ext.on_query("pack_state", [this](const nlohmann::json& a) {
      return nlohmann::json(ready.count(a.value("lang", "")) ? R"({"r":"ready"})"
                                                             : R"({"r":"not_ready"})");
    });
    ext.on_query("pack_download", [this](const nlohmann::json& a) {
      downloads.push_back(a.value("lang", ""));
      return nlohmann::json(refuse_downloads ? R"({"r":"no_connection"})" : R"({"r":"start"})");
    });
  }

  void enter(std::string current, std::string from = "rm_parental") {
    game->globals.current_mod = std::move(current);
    game->globals.room_pre = std::move(from);
    scene().request_screen(screen_language);
    scene().apply_screen_change();
    frames(1);
  }
  lang_control& control() { return *scene().first<lang_control>(); }
  std::vector<btn_lang*> buttons() { return scene().all<btn_lang>(); }
  btn_lang* button(std::string_view code) {
    for (btn_lang* b : buttons())
      if (b->locale == code) return b;
    return nullptr;
  }
  void message(nlohmann::json m) {
    m["id"] = "remote_assets";
    platform->extensions.push_message(std::move(m));
    frames(1);
  }
  bool requested(std::string_view method) {
    for (const auto& r : platform->extensions.requests())
      if (r.method == method) return true;
    return false;
  }

  std::vector<std::string> listed{"de", "fr", "games", "ru"};
  std::set<std::string> ready{"fr"};
  std::vector<std::string> downloads;
  std::vector<std::string> dialogs;
  bool refuse_downloads = false;
};

TEST_F(LanguageScreen, TwentyOnePacksFillFourColumnsOfFiveAndOneMore) {
  listed = {"ar", "de", "es", "fa", "fr", "he", "hi", "id", "it", "ja",
            "ko", "pl", "pt", "ro", "ru", "th", "tr", "uk", "vi", "zh"};
  ready = {"ru"};
  enter("ru");
  const auto all = buttons();
  ASSERT_EQ(all.size(), 21u);
  EXPECT_EQ(all[0]->locale, "ru");  // the current language, then the ready ones ("en")
  EXPECT_EQ(all[1]->locale, "en");
  EXPECT_EQ(all[2]->locale, "ar");
  // Five columns, centred: the fifth does not hang off the right edge.
  for (size_t n = 0; n < all.size(); ++n) {
    EXPECT_FLOAT_EQ(all[n]->pos.x, 122 + 195 * static_cast<float>(n / 5)) << n;
    EXPECT_FLOAT_EQ(all[n]->pos.y, 170 + 88 * static_cast<float>(n % 5)) << n;
    EXPECT_FLOAT_EQ(all[n]->depth, -1);
    EXPECT_FLOAT_EQ(all[n]->scale.x, 0.8f);
  }
  EXPECT_TRUE(all[0]->sel);
  EXPECT_EQ(all[0]->download, 0);
  EXPECT_EQ(all[1]->download, 0);
  EXPECT_EQ(all[2]->download, 1);
  EXPECT_FALSE(all[0]->blink);
  EXPECT_EQ(scene().count<btn_loc_back>(), 1u);
}

TEST_F(LanguageScreen, ListingsAreCheckedBeforeTheyBecomeButtons) {
  listed = {"de", "../x", "games", "d", "XX", "de"};
  enter("en", "rm_start");
  std::vector<std::string> codes;
  for (btn_lang* b : buttons()) codes.push_back(b->locale);
  EXPECT_EQ(codes, (std::vector<std::string>{"en", "de"}));
  EXPECT_EQ(logs.count(LogLevel::warning, "refused"), 3u);
  EXPECT_FLOAT_EQ(buttons()[0]->pos.y, 110);  // entered from the start screen
}

TEST_F(LanguageScreen, FirstStartOnAnEnglishDevicePlaysInEnglish) {
  enter("XX", "rm_start");
  EXPECT_EQ(game->globals.current_mod, "en");
  EXPECT_EQ(game->globals.next_room, screen_menu);
  EXPECT_NE(platform->storage.read_text("setting.json")->find("\"lang\": \"en\""),
            std::string::npos);
}

TEST_F(LanguageScreen, FirstStartOnlineFetchesTheDeviceLanguageAndGreetsInIt) {
  platform->device.lang = "de";
  enter("XX", "rm_start");
  EXPECT_EQ(downloads, std::vector<std::string>{"de"});
  EXPECT_TRUE(buttons().empty());
  EXPECT_EQ(scene().count<btn_loc_back>(), 0u);
  EXPECT_EQ(control().load, 1);
  EXPECT_EQ(game->globals.auto_lang, 1);

  // The bar as drawn: the empty one, and how many texels of the full one over it (0: none).
  // As a fraction of the empty bar's width.
  auto bar = [&] {
    float empty = 0, full = 0;
    for (const DrawRecord& d : platform->renderer.last_frame_on(engine->frame_surface())) {
      if (d.name.find("progress_empty") != std::string::npos) empty = d.source.w;
      if (d.name.find("progress_full") != std::string::npos) full = d.source.w;
    }
    EXPECT_GT(empty, 0);
    return empty > 0 ? full / empty : -1;
  };
  EXPECT_EQ(bar(), 0);
  // Bytes but no total yet: whatever the count, the bar stays empty.
  for (int bytes : {10, 60, 100, 5000}) {
    message({{"status", "download"}, {"downloaded_size", bytes}});
    EXPECT_EQ(bar(), 0) << bytes;
  }
  EXPECT_EQ(control().dl, 5000);
  message({{"status", "download"}, {"total_size", 400}, {"downloaded_size", 100}});
  EXPECT_EQ(control().dl_size, 400);
  EXPECT_FLOAT_EQ(bar(), 0.25f);
  message({{"status", "download"}, {"downloaded_size", 200}});  // the total stays known
  EXPECT_FLOAT_EQ(bar(), 0.5f);

  message({{"status", "complete"}});
  EXPECT_EQ(game->globals.current_mod, "de");
  EXPECT_EQ(game->globals.hello, 1);
  EXPECT_EQ(game->globals.auto_lang, 0);
  EXPECT_EQ(game->globals.next_room, screen_menu);
  EXPECT_NE(platform->storage.read_text("setting.json")->find("\"lang\": \"de\""),
            std::string::npos);
}

TEST_F(LanguageScreen, FirstStartOfflineOffersTheDeviceLanguageBehindTheStartDialog) {
  platform->device.lang = "de";
  platform->device.network = false;
  enter("XX", "rm_start");
  EXPECT_TRUE(downloads.empty());
  EXPECT_EQ(dialogs, std::vector<std::string>{"start_lang:de"});  // its texts in German
  EXPECT_EQ(game->globals.current_mod, "XX");
  ASSERT_FALSE(buttons().empty());
  EXPECT_EQ(buttons()[0]->locale, "de");
  EXPECT_TRUE(buttons()[0]->blink);
  EXPECT_FALSE(buttons()[0]->online);

  // Retry while still offline changes nothing; once connected it fetches the pack.
  retry_download(*game);
  EXPECT_TRUE(downloads.empty());
  platform->device.network = true;
  retry_download(*game);
  EXPECT_EQ(downloads, std::vector<std::string>{"de"});
  EXPECT_EQ(control().load, 1);
}

TEST_F(LanguageScreen, ADownloadErrorBringsTheButtonsBackWithTheRightDialog) {
  // No language yet: the start dialog in the device language.
  platform->device.lang = "ru";
  enter("XX", "rm_start");
  message({{"status", "error"}});
  EXPECT_EQ(control().load, 0);
  EXPECT_FALSE(buttons().empty());
  EXPECT_EQ(dialogs, std::vector<std::string>{"start_lang:ru"});

  // A chosen language: "no_inet" in the current one.
  dialogs.clear();
  enter("fr");
  tap(button("de")->pos, 1, 12);
  EXPECT_EQ(control().curr_download, "de");
  message({{"status", "error"}});
  EXPECT_EQ(dialogs, std::vector<std::string>{"no_inet:fr"});
  EXPECT_EQ(buttons().size(), 4u);
}

TEST_F(LanguageScreen, TappingAMissingPackOfflineSaysSoInThatLanguage) {
  platform->device.network = false;
  enter("fr");
  tap(button("ru")->pos, 1, 12);
  EXPECT_TRUE(downloads.empty());
  EXPECT_EQ(dialogs, std::vector<std::string>{"no_inet:ru"});
  EXPECT_EQ(game->globals.current_mod, "fr");

  // A refused download is told the same way.
  platform->device.network = true;
  refuse_downloads = true;
  frames(5 * 60);  // the connection check runs every five seconds
  tap(button("de")->pos, 1, 12);
  EXPECT_EQ(dialogs.back(), "no_inet:de");
  EXPECT_EQ(control().load, 0);
}

TEST_F(LanguageScreen, TappingAPresentPackGoesToTheMenuGreetingOnlyOnAChange) {
  // The menu takes the greeting request as it opens, so look the moment the button has acted.
  auto tap_and_see_hello = [&](std::string_view code) {
    game->globals.next_room.clear();
    const Vec2 at = button(code)->pos;
    press(0, at);
    frames(1);
    release(0, at);
    for (int i = 0; i < 15 && game->globals.next_room.empty(); ++i) frames(1);
    EXPECT_EQ(game->globals.next_room, screen_menu);
    return game->globals.hello;
  };
  enter("fr");
  EXPECT_EQ(tap_and_see_hello("fr"), 0);
  frames(60);  // through the transition
  enter("fr");
  EXPECT_EQ(tap_and_see_hello("en"), 1);
  EXPECT_EQ(game->globals.current_mod, "en");
}

TEST_F(LanguageScreen, TheBackKeyCancelsADownloadAndOnlyLeavesWithAPlayableLanguage) {
  enter("fr");
  tap(button("de")->pos, 1, 12);
  ASSERT_EQ(control().load, 1);
  key(Key::back);
  frames(2);  // the back key reaches its object a frame later
  EXPECT_TRUE(requested("pack_cancel"));
  EXPECT_EQ(game->globals.next_room, screen_language);  // afresh, with its buttons

  // The current language's own pack gone: the back button does nothing.
  enter("de");
  key(Key::back);
  frames(2);  // the back key reaches its object a frame later
  EXPECT_EQ(game->globals.next_room, screen_language);
  ready.insert("de");
  frames(30);
  key(Key::back);
  frames(2);  // the back key reaches its object a frame later
  EXPECT_EQ(game->globals.next_room, screen_parental);
}

TEST_F(LanguageScreen, AFetchAgainOfTheChosenPackStartsByItselfWithoutABackButton) {
  game->globals.update_lang = 1;
  enter("de");
  EXPECT_EQ(downloads, std::vector<std::string>{"de"});
  EXPECT_EQ(scene().count<btn_loc_back>(), 0u);
  message({{"status", "complete"}});
  EXPECT_EQ(game->globals.update_lang, 0);
  EXPECT_EQ(game->globals.current_mod, "de");
}

// A device language that is not itself listed (a neighbour of a listed one) only chooses the
// pulsing suggestion: no download and no dialog start without a tap, online or not. The old codes
// of a listed language are that language.
TEST_F(LanguageScreen, ANeighbouringDeviceLanguageOnlySuggestsAndWaitsForATap) {
  listed = {"es", "id", "ro", "ru", "he"};
  ready = {};
  const struct {
    const char* device;
    const char* suggested;
    bool fetched_by_itself;
  } cases[] = {{"be", "ru", false}, {"kk", "ru", false}, {"ca", "es", false}, {"gl", "es", false},
               {"ms", "id", false}, {"mo", "ro", false}, {"iw", "he", true},  {"in", "id", true}};
  for (const auto& c : cases) {
    for (const bool connected : {true, false}) {
      downloads.clear();
      dialogs.clear();
      platform->device.lang = c.device;
      platform->device.network = connected;
      enter("XX", "rm_start");
      frames(120);
      const std::string where = std::string(c.device) + (connected ? " online" : " offline");
      if (c.fetched_by_itself) {
        if (connected) {
          EXPECT_EQ(downloads, std::vector<std::string>{c.suggested}) << where;
        } else {
          EXPECT_EQ(dialogs, std::vector<std::string>{std::string("start_lang:") + c.suggested})
              << where;
        }
        continue;
      }
      EXPECT_TRUE(downloads.empty()) << where;
      EXPECT_TRUE(dialogs.empty()) << where;
      EXPECT_EQ(control().load, 0) << where;
      EXPECT_EQ(game->globals.current_mod, "XX") << where;
      EXPECT_EQ(scene().current_screen(), screen_language) << where;
      EXPECT_TRUE(game->globals.next_room.empty() || game->globals.next_room == screen_language)
          << where;
      ASSERT_FALSE(buttons().empty()) << where;
      EXPECT_EQ(buttons()[0]->locale, c.suggested) << where;
      EXPECT_TRUE(buttons()[0]->blink) << where;
      for (size_t n = 1; n < buttons().size(); ++n) EXPECT_FALSE(buttons()[n]->blink) << where;
      // The tap is what fetches it.
      if (connected) {
        tap(buttons()[0]->pos, 1, 12);
        EXPECT_EQ(downloads, std::vector<std::string>{c.suggested}) << where;
      }
    }
  }
}

// Every one of the 21 buttons stands whole inside the visible area and answers a tap on its drawn
// centre, on every window shape from 4:3 to 2.5:1, entered at the first start or from the parents'
// area (with the back button in the corner).
class LanguageScreenShapes : public LanguageScreen,
                             public ::testing::WithParamInterface<std::tuple<Vec2, bool>> {
 protected:
  LanguageScreenShapes() : LanguageScreen(std::get<0>(GetParam())) {}
  void SetUp() override {
    // The screen's real pictures, at the sizes the asset kit draws them.
    const std::filesystem::path made = std::filesystem::path(WORKSHOP_DATA) / "lang/ui";
    if (!std::filesystem::exists(made / "btn_lang.png")) GTEST_SKIP() << "no generated art";
    std::filesystem::create_directories(data.path() / "lang");
    std::filesystem::copy(made, data.path() / "lang/ui", std::filesystem::copy_options::recursive);
    LanguageScreen::SetUp();
  }
};

TEST_P(LanguageScreenShapes, EveryButtonIsWholeAndAnswersItsCentre) {
  const bool first_start = std::get<1>(GetParam());
  listed = {"ar", "de", "es", "fa", "fr", "he", "hi", "id", "it", "ja",
            "ko", "pl", "pt", "ro", "ru", "th", "tr", "uk", "vi", "zh"};
  ready = {};  // every tap but English's starts a download and stays on the screen
  platform->device.lang = "sw";  // nothing to fetch by itself
  auto enter_screen = [&] {
    game->globals.next_room.clear();
    downloads.clear();
    if (first_start) {
      enter("XX", "rm_start");
    } else {
      enter("ru");
    }
    frames(1);
  };
  enter_screen();
  const Globals& g = game->globals;
  const Rect visible{g.view_x, g.view_y, g.game_width, g.game_height};
  auto inside = [&](const Rect& r) {
    return r.x >= visible.x - 0.01f && r.y >= visible.y - 0.01f &&
           r.x + r.w <= visible.x + visible.w + 0.01f && r.y + r.h <= visible.y + visible.h + 0.01f;
  };
  // The buttons as drawn this frame (English last, as its tap leaves the screen).
  std::vector<std::pair<std::string, Rect>> drawn;
  for (const DrawRecord& d : platform->renderer.last_frame_on(engine->frame_surface())) {
    if (d.name.find(lang_button_picture.path) == std::string::npos ||
        d.effect == Effect::silhouette)
      continue;
    for (btn_lang* b : buttons()) {
      if (b->pos != d.position) continue;
      const Vec2 size{d.source.w * d.scale.x, d.source.h * d.scale.y};
      EXPECT_NEAR(size.x, 184, 0.01);  // as it has always looked
      drawn.push_back(
          {b->locale, Rect{d.position.x - size.x / 2, d.position.y - size.y / 2, size.x, size.y}});
    }
  }
  ASSERT_EQ(drawn.size(), 21u);
  std::stable_partition(drawn.begin(), drawn.end(), [](const auto& d) { return d.first != "en"; });
  const btn_loc_back* back = scene().first<btn_loc_back>();
  EXPECT_EQ(back != nullptr, !first_start);
  for (const auto& [code, box] : drawn) {
    EXPECT_TRUE(inside(box)) << code << " at " << box.x << "," << box.y << " in " << visible.x
                             << "," << visible.y << " " << visible.w << "x" << visible.h;
    if (back) {
      const std::optional<Rect> b = back->touch_box();
      ASSERT_TRUE(b.has_value());
      EXPECT_FALSE(b->x < box.x + box.w && box.x < b->x + b->w && b->y < box.y + box.h &&
                   box.y < b->y + b->h)
          << code << " under the back button";
    }
  }
  // A tap on each drawn centre acts as that button: a missing pack starts its download, English
  // (always present) opens the menu in English.
  for (const auto& [code, box] : drawn) {
    enter_screen();
    tap({box.x + box.w / 2, box.y + box.h / 2}, 1, 12);
    if (code == "en") {
      EXPECT_EQ(g.next_room, screen_menu);
      EXPECT_EQ(g.current_mod, "en");
    } else {
      EXPECT_EQ(downloads, std::vector<std::string>{code}) << code;
    }
  }
}

// Window sizes in pixels: 4:3, 16:10, 16:9, 19.5:9, 20:9 and 2.5:1; entered at the first start
// and from the parents' area.
INSTANTIATE_TEST_SUITE_P(Windows, LanguageScreenShapes,
                         ::testing::Combine(::testing::Values(Vec2{1024, 768}, Vec2{1280, 800},
                                                              Vec2{1920, 1080}, Vec2{2340, 1080},
                                                              Vec2{2400, 1080}, Vec2{2500, 1000}),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Vec2, bool>>& info) {
                           const Vec2 w = std::get<0>(info.param);
                           return std::to_string(static_cast<int>(w.x)) + "x" +
                                  std::to_string(static_cast<int>(w.y)) +
                                  (std::get<1>(info.param) ? "_first_start" : "_from_parents");
                         });

}  // namespace
}  // namespace wk::game
