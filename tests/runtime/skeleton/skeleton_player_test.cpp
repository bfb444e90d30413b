// Playing tracks: the end notice (once, on the right frame; every cycle when looping), holding
// the last frame, the fallback without data, the object's speed, tints that outlive track
// changes, mixing and events.
#include <gtest/gtest.h>

#include "runtime/skeleton/draw.h"
#include "runtime/skeleton/pose.h"
#include "skeleton_test_rig.h"

namespace wk {
namespace {

constexpr double k_frame = 1.0 / 60;

// Frames (1-based) on which `track` was reported ended, over `frames` frames.
std::vector<int> end_frames(SkeletonInstance& skeleton, int frames) {
  std::vector<int> out;
  for (int f = 1; f <= frames; ++f)
    for (const std::string& name : skeleton.update(k_frame)) {
      EXPECT_EQ(name, skeleton.track());
      out.push_back(f);
    }
  return out;
}

class RigPlayer : public ::testing::Test {
 protected:
  test::RigFolder folder;
  std::shared_ptr<SkeletonData> rig = folder.load("rig/rig_4x.json");
};

TEST_F(RigPlayer, TrackEndIsNotifiedOnceOnTheFrameItIsReached) {
  SkeletonInstance skeleton(rig);
  skeleton.set_track("turn");  // 1 s
  EXPECT_EQ(end_frames(skeleton, 120), std::vector<int>{60});
  // It holds its last frame: the arm stays straight up.
  const skel::BonePose& arm = skeleton.pose()->bones[1];
  EXPECT_NEAR(arm.a, 0, 1e-5);
  EXPECT_NEAR(arm.c, 1, 1e-5);
  EXPECT_DOUBLE_EQ(skeleton.track_time(), 1.0);
}

TEST_F(RigPlayer, LoopingTrackIsNotifiedEveryCycle) {
  SkeletonInstance skeleton(rig);
  skeleton.set_track("lift", true);  // 0.5 s
  EXPECT_EQ(end_frames(skeleton, 95), (std::vector<int>{30, 60, 90}));
  EXPECT_NEAR(skeleton.track_time(), 5 * k_frame, 1e-9);
}

TEST_F(RigPlayer, RestartingFromTheEndHandlerPlaysAgain) {
  SkeletonInstance skeleton(rig);
  skeleton.set_track("lift");
  std::vector<int> ends;
  for (int f = 1; f <= 70; ++f)
    if (!skeleton.update(k_frame).empty()) {
      ends.push_back(f);
      skeleton.set_track("lift");
    }
  EXPECT_EQ(ends, (std::vector<int>{30, 60}));
}

TEST(SkeletonFallback, WithoutDataEveryTrackPlaysShortlyAndEnds) {
  SkeletonInstance skeleton(nullptr);
  EXPECT_FALSE(skeleton.has_data());
  skeleton.set_track("go");
  EXPECT_EQ(skeleton.track_duration("go"), k_fallback_track_seconds);
  EXPECT_EQ(end_frames(skeleton, 60), std::vector<int>{30});
  skeleton.set_track("idle", true);
  EXPECT_EQ(end_frames(skeleton, 60), (std::vector<int>{30, 60}));
  // Nothing to draw, nothing to touch, and no crash trying.
  RecordingRenderer renderer;
  skeleton.draw(renderer, {0, 0}, {1, 1}, 0, k_white, 1, 0);
  EXPECT_EQ(skeleton.bounds(), Rect{});
}

TEST(SkeletonFallback, MissingOrBrokenFilesGiveNoDataAndAReason) {
  test::RigFolder folder;
  folder.write("bad/broken.json", "{\"bones\": [");
  folder.write("bad/no_atlas.json", test::rig_file("rig_4x.json"));
  folder.write("bad/no_page.json", test::rig_file("rig_4x.json"));
  folder.write("bad/no_page.atlas", "missing.png\nsize: 4, 4\n");
  folder.write("bad/escape.json", test::rig_file("rig_4x.json"));
  folder.write("bad/escape.atlas", "../rig/rig.png\nsize: 64, 64\n");
  for (const char* path : {"bad/none.json", "bad/broken.json", "bad/no_atlas.json",
                           "bad/no_page.json", "bad/escape.json"}) {
    SkeletonLoad loaded = load_skeleton(path, folder.storage, folder.pictures);
    EXPECT_FALSE(loaded.data) << path;
    EXPECT_FALSE(loaded.error.empty()) << path;
  }
}

TEST_F(RigPlayer, UnknownTrackOnRealDataUsesTheFallbackLength) {
  SkeletonInstance skeleton(rig);
  EXPECT_FALSE(skeleton.has_track("dance"));
  skeleton.set_track("dance");
  EXPECT_EQ(end_frames(skeleton, 40), std::vector<int>{30});
}

TEST_F(RigPlayer, SpeedStaysSetAcrossTrackChanges) {
  SkeletonInstance skeleton(rig);
  skeleton.set_speed(1.5);
  skeleton.set_track("lift");  // 0.5 s at 1.5x: 20 frames
  EXPECT_EQ(end_frames(skeleton, 30), std::vector<int>{20});
  skeleton.set_track("turn");  // 1 s at 1.5x: 40 frames
  EXPECT_EQ(end_frames(skeleton, 50), std::vector<int>{40});
}

TEST_F(RigPlayer, SlotTintSurvivesTrackChanges) {
  SkeletonInstance skeleton(rig);
  const Color red{1, 0, 0, 1};
  skeleton.set_slot_color("sleeve", red);
  skeleton.set_track("turn");
  end_frames(skeleton, 10);
  skeleton.set_track("lift", true);
  EXPECT_EQ(skeleton.slot_color("sleeve"), red);

  folder.renderer.begin_frame();
  skeleton.draw(folder.renderer, {0, 0}, {1, 1}, 0, k_white, 1, 0);
  folder.renderer.end_frame();
  // What is drawn carries it: check through the draw list the instance built.
  skel::DrawList list;
  std::vector<Color> tints{k_white, red};
  skel::build_draw_list(*rig, *skeleton.pose(), tints, k_white, {}, list);
  ASSERT_EQ(list.vertices.size(), 8u);
  EXPECT_FLOAT_EQ(list.vertices[4].color.g, 0);
  EXPECT_FLOAT_EQ(list.vertices[0].color.g, 1);
}

TEST_F(RigPlayer, MixFadesTheOldAnimationOut) {
  SkeletonInstance skeleton(rig);
  skeleton.set_track("lift", true);
  end_frames(skeleton, 30);  // "lift" back at its start: the arm rests at 0 degrees, x 100
  skeleton.set_mix("lift", "aim", 0.5);
  skeleton.set_track("aim");
  const skel::BonePose& arm = skeleton.pose()->bones[1];
  EXPECT_NEAR(arm.rotation, 0, 1e-4);  // the mix has only begun
  end_frames(skeleton, 30);
  // After the mix only "aim" acts: its IK turns the arm to 45 degrees.
  EXPECT_NEAR(std::atan2(arm.c, arm.a) * 180 / std::numbers::pi, 45, 1e-3);
}

TEST_F(RigPlayer, EventsFireOnceWhenPassed) {
  SkeletonInstance skeleton(rig);
  skeleton.set_track("turn", true);
  int fired = 0;
  for (int f = 1; f <= 120; ++f) {
    skeleton.update(k_frame);
    for (const SkeletonEvent& e : skeleton.events()) {
      EXPECT_EQ(e.name, "step");
      EXPECT_EQ(e.int_value, 3);
      EXPECT_TRUE(f == 30 || f == 90) << "frame " << f;
      ++fired;
    }
  }
  EXPECT_EQ(fired, 2);
}

}  // namespace
}  // namespace wk
