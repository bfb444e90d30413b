// The first visit's introduction freezes touch while the fairy speaks. Whatever a voice line's
// header or the fairy's skeleton claims about their lengths, the introduction ends, touch comes
// back and a child's tap on a door goes through, with a warning for the developer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "game/frame/mt_pool.h"
#include "game/frame/navigation.h"
#include "game/menu/fairy_helper.h"
#include "game/menu/menu_ch_door.h"
#include "game/menu/menu_table.h"
#include "support/fake_ogg.h"
#include "support/game_fixture.h"

namespace wk::game {
namespace {

namespace fs = std::filesystem;

// Every key of the generated fairy an absurd time away.
void plant_fairy_with_absurd_key_times(const fs::path& data) {
  const fs::path made = fs::path(WORKSHOP_DATA) / "games/gnomes/fairy";
  ASSERT_TRUE(fs::exists(made / "fairy.json")) << "no generated fairy skeleton";
  fs::create_directories(data / "games/gnomes");
  fs::copy(made, data / "games/gnomes/fairy", fs::copy_options::recursive);
  std::ifstream in(data / "games/gnomes/fairy/fairy.json");
  nlohmann::json skeleton = nlohmann::json::parse(in);
  // A std::function captured by reference, because a lambda cannot call itself by its own name. It
  // walks objects and arrays to any depth; a plain value matches neither branch and ends the
  // recursion.
  std::function<void(nlohmann::json&)> push_keys_away = [&](nlohmann::json& j) {
    if (j.is_object()) {
      for (auto it = j.begin(); it != j.end(); ++it) {
        // 1e30 is absurd but still finite, so dump() writes it as a number; an infinity would come
        // out as null.
        if (it.key() == "time") *it = 1e30;
        push_keys_away(*it);
      }
    } else if (j.is_array()) {
      for (auto& v : j) push_keys_away(v);
    }
  };
  push_keys_away(skeleton["animations"]);
  ASSERT_TRUE(write_file_atomically(data / "games/gnomes/fairy/fairy.json", skeleton.dump()));
}

struct HostileIntro {
  // Becomes the end of the test's name, so it must be unique and hold only letters and digits.
  const char* name;
  std::function<void(const fs::path& data)> plant;
  const char* warning;  // the developer's line about it
};

class HostileIntroduction : public testing::GameFixture,
                            public ::testing::WithParamInterface<HostileIntro> {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    for (const char* line : {"greetings_3", "game_8_enter", "game_3_and_8_choose_room"})
      ASSERT_TRUE(testing::write_fake_ogg(data.path() / "en" / (std::string(line) + ".ogg"), 1.5));
    // Has to come after the loop: the voice line cases overwrite the game_8_enter.ogg just written
    // there.
    GetParam().plant(data.path());
    game->globals.current_mod = "en";
  }
  bool frozen() { return scene().first<mtPool>()->mt_freeze(); }
  // Must be the door standing at menu_doors[0], the spot the test taps.
  menu_ch_door& left_door() { return *scene().all<menu_ch_door>().front(); }
};

TEST_P(HostileIntroduction, EndsAndTheDoorsAnswerATap) {
  game->globals.setting["intro_enable"] = 1;
  change_screen_directly(*game, "rm_menu");
  frames(intro_delay_first_frames + 2);
  ASSERT_TRUE(frozen()) << "the introduction has begun";
  int waited = 0;
  // The 60 spare frames let an introduction that never ends fail the checks below instead of
  // hanging the test.
  while (frozen() && waited < intro_limit_frames + 60) {
    tap(menu_doors[0].position, 1, 1);  // a child tapping away at the frozen screen
    EXPECT_FALSE(left_door().enter);
    // Each tap is counted as two frames, so the total can overshoot by one step, hence the limit +
    // 2 below.
    waited += 2;
  }
  EXPECT_FALSE(frozen()) << "touch is still frozen after " << waited << " frames";
  EXPECT_LE(waited, intro_limit_frames + 2);
  EXPECT_GE(logs.count(LogLevel::warning, GetParam().warning), 1u);
  for (int i = 0; i < 120 && !left_door().enter; ++i) tap(menu_doors[0].position, 1, 1);
  EXPECT_TRUE(left_door().enter);
}

// The returned function copies both numbers, since it is kept in the test's parameter and runs
// long after this call has returned.
const auto ogg_claiming = [](std::uint64_t samples, std::uint32_t rate) {
  return [=](const fs::path& data) {
    ASSERT_TRUE(write_file_atomically(data / "en/game_8_enter.ogg",
                                      testing::fake_ogg_bytes(samples, rate, 0)));
  };
};

// At 44100 Hz, 2^62 samples claim about 10^14 seconds, over three million years; 44100 samples at
// 1 Hz claim 12.25 hours.
INSTANTIATE_TEST_SUITE_P(
    Claims, HostileIntroduction,
    ::testing::Values(
        HostileIntro{"VoiceLineOf2To62Samples", ogg_claiming(std::uint64_t{1} << 62, 44100),
                     "more than its"},
        HostileIntro{"VoiceLineAtOneHertz", ogg_claiming(44100, 1), "is not one the game plays"},
        HostileIntro{"FairyWithKeysAnAbsurdTimeAway", plant_fairy_with_absurd_key_times,
                     "the menu goes on without it"}),
    [](const ::testing::TestParamInfo<HostileIntro>& info) { return info.param.name; });

}  // namespace
}  // namespace wk::game
