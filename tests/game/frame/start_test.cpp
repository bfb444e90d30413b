// Start-up as each kind of device goes through it: settings, the first screen, the splash and
// the waits.
#include <gtest/gtest.h>

#include "game/frame/mt_pool.h"
#include "game/game.h"
#include "game/language/btn_loc_back.h"
#include "game/start.h"
#include "platform/headless/headless_platform.h"
#include "support/fake_ogg.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace wk::game {
namespace {

class StartUp : public ::testing::Test {
 protected:
  void boot(OsKind os = OsKind::desktop) {
    platform = std::make_unique<HeadlessPlatform>(data.path(), storage.path());
    platform->device.os_kind = os;
    engine = std::make_unique<Engine>(platform->platform(), 5);
    game = std::make_unique<Game>(*engine, GameOptions{});
    game->start();
  }
  void boot_with_device_language(const std::string& code) {
    platform = std::make_unique<HeadlessPlatform>(data.path(), storage.path());
    platform->device.lang = code;
    engine = std::make_unique<Engine>(platform->platform(), 5);
    game = std::make_unique<Game>(*engine, GameOptions{});
    game->start();
  }
  void store_settings(const std::string& text) {
    ASSERT_TRUE(platform_storage().write_text("setting.json", text));
  }
  FileStorage platform_storage() { return FileStorage(data.path(), storage.path()); }
  // Runs frames until `screen` is current; returns how many it took (or -1).
  int frames_until(std::string_view screen, int limit = 2000) {
    for (int i = 1; i <= limit; ++i) {
      engine->run_frame();
      if (engine->scene().current_screen() == screen) return i;
    }
    return -1;
  }
  bool asked_pack_service() const {
    for (const auto& r : platform->extensions.requests())
      if (r.method == "pack_state") return true;
    return false;
  }

  testing::LogCapture logs;
  testing::TempDir data, storage;
  std::unique_ptr<HeadlessPlatform> platform;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Game> game;
};

TEST_F(StartUp, DesktopWithoutALanguageOpensTheLanguageScreenThroughTheTransition) {
  boot_with_device_language("de");
  EXPECT_EQ(engine->scene().current_screen(), "rm_start");
  engine->run_frame();
  // The start screen's first frame is drawn before the change, so the fade has it to fade from.
  EXPECT_EQ(engine->scene().current_screen(), "rm_start");
  engine->run_frame();
  EXPECT_EQ(engine->scene().current_screen(), "rm_swap");
  EXPECT_EQ(frames_until("rm_langSel"), 1);
  EXPECT_NE(engine->scene().first<mtPool>(), nullptr);
  EXPECT_EQ(game->globals.run_count, 1);
  // No language chosen yet: no way back shows, not even for a moment.
  EXPECT_EQ(engine->scene().first<btn_loc_back>(), nullptr);
}

// An English device has nothing to choose: the first screen the child sees is the hall, coming
// in with its fade from the first frame, never the language screen passing on by itself.
TEST_F(StartUp, AnEnglishDevicesFirstStartFadesStraightIntoTheHall) {
  boot_with_device_language("en");
  std::vector<std::string> screens;
  std::vector<float> new_opacity;  // the new screen's opacity in each frame of the fade
  int frames_with_old_picture = 0;
  for (int frame = 1; frame <= 40; ++frame) {
    engine->run_frame();
    const std::string& now = engine->scene().current_screen();
    if (screens.empty() || screens.back() != now) screens.push_back(now);
    bool old_shown = false;
    for (const DrawRecord& d : platform->renderer.last_frame()) {
      if (d.name == "<transition old>") old_shown = true;
      if (d.name == "<transition new>") new_opacity.push_back(d.opacity);
    }
    if (old_shown) ++frames_with_old_picture;
    // Every frame shows a picture: the start screen's, the fade, or the hall.
    if (frame >= 2 && frame <= 4) {
      EXPECT_TRUE(old_shown) << "frame " << frame;
    }
  }
  EXPECT_EQ(screens, (std::vector<std::string>{"rm_start", "rm_swap", "rm_menu"}));
  EXPECT_EQ(game->globals.current_mod, "en");
  const auto saved = nlohmann::json::parse(
      platform_storage().read_text("setting.json").value_or(""), nullptr, false);
  EXPECT_EQ(saved.value("lang", ""), "en");
  ASSERT_GE(new_opacity.size(), 9u);
  EXPECT_NEAR(new_opacity.front(), 0.0f, 0.01f);  // the hall comes in, it does not pop in
  for (size_t i = 1; i < new_opacity.size(); ++i) EXPECT_GT(new_opacity[i], new_opacity[i - 1]);
  EXPECT_GE(frames_with_old_picture, 10);
  EXPECT_FALSE(asked_pack_service());
}

TEST_F(StartUp, ChosenEnglishGoesStraightToTheMenuWithoutAskingForAPack) {
  FileStorage(data.path(), storage.path()).write_text("setting.json", R"({"lang":"en","run":3})");
  boot();
  EXPECT_GT(frames_until("rm_menu"), 0);
  EXPECT_FALSE(asked_pack_service());
  EXPECT_EQ(game->globals.run_count, 4);
}

struct PackCase {
  std::string answer;
  std::string screen;
  int update_lang;
};
class PackAnswers : public StartUp, public ::testing::WithParamInterface<PackCase> {};

TEST_P(PackAnswers, AnotherLanguageAsksForItsPackFirst) {
  FileStorage(data.path(), storage.path()).write_text("setting.json", R"({"lang":"de"})");
  boot();
  const std::string answer = GetParam().answer;
  platform->extensions.on_query("pack_state",
                                [answer](const nlohmann::json&) { return nlohmann::json(answer); });
  EXPECT_GT(frames_until(GetParam().screen), 0);
  EXPECT_TRUE(asked_pack_service());
  EXPECT_EQ(game->globals.update_lang, GetParam().update_lang);
}

INSTANTIATE_TEST_SUITE_P(Answers, PackAnswers,
                         ::testing::Values(PackCase{R"({"r":"ready"})", "rm_menu", 0},
                                           PackCase{R"({"r":"not_ready"})", "rm_langSel", 1},
                                           PackCase{R"({ "r" : "not_ready" })", "rm_langSel", 1},
                                           PackCase{"garbage{", "rm_menu", 0},
                                           PackCase{R"({"r":"downloading"})", "rm_menu", 0},
                                           PackCase{"", "rm_menu", 0}));

TEST_F(StartUp, AndroidFirstStartPlaysTheSplashAndWaitsLonger) {
  ASSERT_TRUE(testing::write_fake_ogg(data.path() / "sounds/snd_start.ogg", 1.5));
  boot(OsKind::android);
  engine->run_frame();
  EXPECT_EQ(platform->audio.played(), std::vector<std::string>{"sounds/snd_start.ogg"});
  EXPECT_EQ(engine->scene().first<mtPool>(), nullptr);  // nothing lasting before the data is ready
  platform->extensions.push_message({{"id", "assets_copy"}});
  const int took = frames_until("rm_swap");
  // The splash (its short stand-in here), then three seconds, then three more.
  EXPECT_GE(took, 6 * 60);
  EXPECT_LE(took, 6 * 60 + 40);
  EXPECT_TRUE(platform->storage.exists("first_start.txt"));
  EXPECT_EQ(platform->storage.read_text("first_start.txt"), "kek");
}

TEST_F(StartUp, AndroidLaterStartsUseTheShortWaits) {
  FileStorage(data.path(), storage.path()).write_text("first_start.txt", "kek");
  boot(OsKind::android);
  platform->extensions.push_message({{"id", "assets_copy"}});
  const int took = frames_until("rm_swap");
  EXPECT_GT(took, 20);
  EXPECT_LE(took, 20 + 40);
}

TEST_F(StartUp, AndroidWithoutTheCopyCallbackStaysOnTheSplash) {
  boot(OsKind::android);
  EXPECT_EQ(frames_until("rm_swap", 600), -1);
  EXPECT_EQ(engine->scene().current_screen(), "rm_start");
}

TEST_F(StartUp, IosNeverLooksAtTheMarker) {
  boot(OsKind::ios);
  const int took = frames_until("rm_swap");
  EXPECT_GT(took, 20);
  EXPECT_LE(took, 20 + 40);
  EXPECT_FALSE(platform->storage.exists("first_start.txt"));
}

}  // namespace
}  // namespace wk::game
