// The solid workshop heard through a child's ear, with the English lines as the asset kit spoke
// them: every presentation and every step of packaging is heard to its end before the game goes
// on, the praise ends before the curtain closes, and no two voices are ever heard at once.
#include <string>

#include "game/frame/end_anim.h"
#include "game/menu/blacksmith.h"
#include "game/menu/characters_table.h"
#include "game/workshop/packaging/g8_pack_control.h"
#include "game/workshop/packaging/g8_pack_package.h"
#include "game/workshop/packaging/pack_table.h"
#include "game/workshop/packaging/pack_toy.h"
#include "game/workshop/solid/colour_helpers.h"
#include "game/workshop/solid/solid_toy_table.h"
#include "solid_fixture.h"
#include "support/voice_ear.h"

namespace wk::game {
namespace {

class SolidVoices : public testing::SolidFixture {
 protected:
  void SetUp() override {
    SolidFixture::SetUp();
    testing::copy_spoken_english(data.path());
    ear_ = std::make_unique<testing::VoiceEar>(platform->audio);
    scene().create<testing::EarObject>({0, 0}, 0, *ear_);
  }
  // Runs frames until `done` or `limit` frames; the frame it became true, or -1.
  template <class F>
  std::int64_t run_until(F done, int limit = 60 * 30) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return engine->frame();
      frames(1);
    }
    return -1;
  }
  // The frame the first closing curtain showed up, or -1 until then.
  std::int64_t curtain_frame = -1;
  bool curtain_seen() {
    if (curtain_frame < 0 && scene().first<end_anim>()) curtain_frame = engine->frame();
    return curtain_frame >= 0;
  }
  // Heard from its start to its very end (the last frame may fall between two frames).
  void expect_heard_whole(const std::string& line) {
    EXPECT_GE(ear_->heard(line).seconds() + 1.5 / 60, ear_->length(line)) << line;
    EXPECT_GT(ear_->length(line), 1.0) << line << " is a real spoken line";
  }

  std::unique_ptr<testing::VoiceEar> ear_;
};

TEST_F(SolidVoices, EachPresentationIsHeardToItsEndBeforeTheCurtainCloses) {
  for (int toy = 0; toy < solid_toy_count; ++toy) {
    curtain_frame = -1;
    game->globals.solid_toy_sel = {toy};
    open_stage("rm_8_solid_0", toy);
    const std::string line(solid_toys[toy].presentation_line);
    ASSERT_GE(run_until([&] { return curtain_seen(); }), 0) << line;
    expect_heard_whole(line);
    EXPECT_LT(ear_->heard(line).last, curtain_frame) << line << " ended before the curtain";
    // The master had counted as done 1.2 s into his line; now the curtain waits for all of it.
    EXPECT_GT(ear_->length(line), master_start_speak_seconds + master_speak_seconds) << line;
  }
  EXPECT_EQ(ear_->most_at_once(), 1);
}

TEST_F(SolidVoices, PackagingWaitsForEachStepAndThePraiseWithOneVoiceAtATime) {
  game->globals.solid_toy_parts_col.assign(solid_toy_parts[solid_car].parts.size(), k_white);
  open_stage("rm_8_solid_packaging", solid_car);
  auto* control = scene().first<g8_pack_control>();
  auto boxes = [&] { return scene().all<g8_pack_package>(); };

  // A box grabbed while "pick a box" is still being said does not move.
  frames(60);
  ASSERT_TRUE(ear_->speaking());
  g8_pack_package& early = *boxes()[0];
  drag_finger(early.pos, early.spot);
  frames(40);
  EXPECT_EQ(control->stage, 0) << "the boxes wait for the end of the line";

  const auto boxes_live = run_until([&] { return boxes()[0]->mt_enable; });
  ASSERT_GE(boxes_live, 0);
  expect_heard_whole(std::string(pack_line_box));
  EXPECT_LT(ear_->heard(std::string(pack_line_box)).last, boxes_live);

  g8_pack_package& box = *boxes()[0];
  drag_finger(box.pos, box.spot);
  pack_toy* toy = scene().first<pack_toy>();
  const auto toy_live = run_until([&] { return toy->mt_enable; });
  ASSERT_GE(toy_live, 0);
  expect_heard_whole(std::string(pack_line_toy));
  EXPECT_LT(ear_->heard(std::string(pack_line_toy)).last, toy_live);

  drag_finger(toy->pos, toy->pack_target);
  const auto box_live =
      run_until([&] { return control->stage == 2 && box.mt_enable && !ear_->speaking(); });
  ASSERT_GE(box_live, 0);
  expect_heard_whole(std::string(pack_line_tap));

  tap(box.pos);
  ASSERT_GE(run_until([&] { return box.track() == box_idle_open; }), 0);
  tap(box.pos);
  ASSERT_GE(run_until([&] { return curtain_seen(); }), 0);
  ASSERT_EQ(praise_played(), 1);
  for (int n = 1; n <= 10; ++n) {
    const std::string praise = "inspiration_yes_" + std::to_string(n);
    if (ear_->heard(praise).first < 0) continue;
    expect_heard_whole(praise);
    EXPECT_LT(ear_->heard(praise).last, curtain_frame) << "the praise ends before the curtain";
  }
  EXPECT_EQ(ear_->most_at_once(), 1);
}

}  // namespace
}  // namespace wk::game
