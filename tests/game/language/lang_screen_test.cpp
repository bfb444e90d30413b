// The language screen as a parent meets it: the buttons, the first start in each of its forms,
// a download with its progress bar, the dialogs when there is no connection, and the back key.
#include <gtest/gtest.h>

#include <set>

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
  void tap(Vec2 at) {
    press(0, at);
    frames(1);
    release(0, at);
    frames(12);  // the press animation, then the action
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
  for (size_t n = 0; n < all.size(); ++n) {
    EXPECT_FLOAT_EQ(all[n]->pos.x, 220 + 195 * static_cast<float>(n / 5)) << n;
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

  message({{"status", "download"}, {"downloaded_size", 10}});  // no total yet: the bar is empty
  EXPECT_EQ(control().dl, 10);
  EXPECT_EQ(control().dl_size, 100);
  message({{"status", "download"}, {"total_size", 400}, {"downloaded_size", 100}});
  EXPECT_EQ(control().dl_size, 400);
  EXPECT_EQ(control().dl, 100);
  bool bar = false;
  for (const DrawRecord& d : platform->renderer.last_frame())
    if (d.name.find("progress_full") != std::string::npos) bar = true;
  EXPECT_TRUE(bar);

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
  tap(button("de")->pos);
  EXPECT_EQ(control().curr_download, "de");
  message({{"status", "error"}});
  EXPECT_EQ(dialogs, std::vector<std::string>{"no_inet:fr"});
  EXPECT_EQ(buttons().size(), 4u);
}

TEST_F(LanguageScreen, TappingAMissingPackOfflineSaysSoInThatLanguage) {
  platform->device.network = false;
  enter("fr");
  tap(button("ru")->pos);
  EXPECT_TRUE(downloads.empty());
  EXPECT_EQ(dialogs, std::vector<std::string>{"no_inet:ru"});
  EXPECT_EQ(game->globals.current_mod, "fr");

  // A refused download is told the same way.
  platform->device.network = true;
  refuse_downloads = true;
  frames(5 * 60);  // the connection check runs every five seconds
  tap(button("de")->pos);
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
  tap(button("de")->pos);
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

}  // namespace
}  // namespace wk::game
