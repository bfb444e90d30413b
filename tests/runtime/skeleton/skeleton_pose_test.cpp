// Posing: vertex positions of a region and a weighted mesh at chosen times, the same rig in the
// 3.8 and 4.x layouts giving the same pose, curves, IK, deform and draw order keys, and what
// reaches the renderer.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "runtime/skeleton/draw.h"
#include "runtime/skeleton/json_reader.h"
#include "runtime/skeleton/pose.h"
#include "runtime/skeleton/timeline.h"
#include "skeleton_test_rig.h"

namespace wk {
namespace {

constexpr float k_tolerance = 1e-4f;

std::vector<Vec2> vertices_of(const SkeletonInstance& skeleton, std::string_view slot) {
  std::vector<Vec2> out;
  skel::attachment_world_vertices(*skeleton.data(), *skeleton.pose(),
                                  skeleton.data()->find_slot(slot), out);
  return out;
}

void expect_near(const std::vector<Vec2>& got, const std::vector<Vec2>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, k_tolerance) << "vertex " << i;
    EXPECT_NEAR(got[i].y, want[i].y, k_tolerance) << "vertex " << i;
  }
}

// Frames of 1/60 s until `seconds` have passed, as the engine steps.
void play(SkeletonInstance& skeleton, double seconds) {
  const int frames = static_cast<int>(std::lround(seconds * 60));
  for (int i = 0; i < frames; ++i) skeleton.update(1.0 / 60);
}

class RigPose : public ::testing::Test {
 protected:
  test::RigFolder folder;
  std::shared_ptr<SkeletonData> rig4 = folder.load("rig/rig_4x.json");
  std::shared_ptr<SkeletonData> rig38 = folder.load("rig/rig_38.json");
};

TEST_F(RigPose, VerticesAtChosenTimes) {
  ASSERT_TRUE(rig4);
  SkeletonInstance skeleton(rig4);
  // Setup pose: the box centred on the root, the mesh where its weights put it.
  expect_near(vertices_of(skeleton, "body"), {{-20, -10}, {-20, 10}, {20, 10}, {20, -10}});
  expect_near(vertices_of(skeleton, "sleeve"), {{100, -10}, {100, 10}, {150, 10}, {150, -10}});

  // Halfway through "turn": the root has moved 5 to the right, the eased arm turned 45 degrees
  // (the curve is symmetric), and the body shows its second attachment, placed 1 further right.
  skeleton.set_track("turn");
  play(skeleton, 0.5);
  const float c = std::cos(std::numbers::pi_v<float> / 4), s = c;
  expect_near(vertices_of(skeleton, "body"), {{-14, -10}, {-14, 10}, {26, 10}, {26, -10}});
  const Vec2 arm{105, 0};
  const Vec2 tip{arm.x + 50 * c - 10 * s, arm.y + 50 * s + 10 * c};
  const Vec2 lower{arm.x + 50 * c + 10 * s, arm.y + 50 * s - 10 * c};
  expect_near(vertices_of(skeleton, "sleeve"),
              {{105, -10}, {105, 10}, tip, {(155 + lower.x) / 2, (-10 + lower.y) / 2}});

  // At the end the arm stands straight up.
  play(skeleton, 0.5);
  expect_near(vertices_of(skeleton, "sleeve"),
              {{110, -10}, {110, 10}, {100, 50}, {(160 + 120) / 2.0f, (-10 + 50) / 2.0f}});
}

TEST_F(RigPose, LayoutsOf38And4xGiveTheSamePose) {
  ASSERT_TRUE(rig4 && rig38);
  EXPECT_EQ(describe_skeleton(*rig38).skins, describe_skeleton(*rig4).skins);
  for (const char* track : {"turn", "lift", "aim"}) {
    SkeletonInstance a(rig4), b(rig38);
    a.set_track(track, true);
    b.set_track(track, true);
    for (int frame = 0; frame < 75; ++frame) {
      for (const char* slot : {"body", "sleeve"})
        expect_near(vertices_of(a, slot), vertices_of(b, slot));
      EXPECT_EQ(a.update(1.0 / 60), b.update(1.0 / 60)) << track << " frame " << frame;
    }
  }
}

TEST(SkeletonCurves, SteppedAndBezierAtKnownPoints) {
  float linear_thirds[4] = {1.0f / 3, 10.0f / 3, 2.0f / 3, 20.0f / 3};
  float ease_in[4] = {1.0f / 3, 0, 2.0f / 3, 0};  // time runs evenly, the value as t cubed
  float flat_start[4] = {0, 0, 0, 10};  // time as s cubed: at t = 1/8 the curve is at s = 1/2
  struct Case {
    skel::CurveType curve;
    const float* bezier;
    float time;
    float want;
  } cases[] = {
      {skel::CurveType::stepped, nullptr, 0.99f, 0},
      {skel::CurveType::linear, nullptr, 0.25f, 2.5f},
      {skel::CurveType::bezier, linear_thirds, 0.3f, 3},
      {skel::CurveType::bezier, ease_in, 0.5f, 1.25f},
      {skel::CurveType::bezier, ease_in, 0.8f, 5.12f},
      {skel::CurveType::bezier, ease_in, 1.0f, 10},
      {skel::CurveType::bezier, flat_start, 0.125f, 5},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(skel::segment_value(c.curve, c.bezier, 0, 0, 1, 10, c.time), c.want, k_tolerance)
        << "time " << c.time;
}

TEST_F(RigPose, SteppedColourHoldsUntilTheNextKey) {
  SkeletonInstance skeleton(rig4);
  skeleton.set_track("turn");
  play(skeleton, 59.0 / 60);
  EXPECT_EQ(skeleton.pose()->slots[0].color, k_white);
  play(skeleton, 1.0 / 60);
  EXPECT_NEAR(skeleton.pose()->slots[0].color.a, 0, k_tolerance);
}

TEST_F(RigPose, IkAimsTheArmAtItsTarget) {
  SkeletonInstance skeleton(rig4);
  skeleton.set_track("aim");
  const skel::BonePose& arm = skeleton.pose()->bones[1];
  // The target sits 40 right and 40 up from the arm's root.
  EXPECT_NEAR(std::atan2(arm.c, arm.a) * 180 / std::numbers::pi, 45, 1e-3);
}

TEST(SkeletonIk, TwoBonesReachTheTargetBendingTheWayTheyAreTold) {
  const std::string json = R"({
    "skeleton": {"spine": "4.1.0"},
    "bones": [{"name": "root"}, {"name": "upper", "parent": "root", "length": 60},
              {"name": "lower", "parent": "upper", "x": 60, "length": 40},
              {"name": "goal", "parent": "root", "x": 70, "y": 30}],
    "ik": [{"name": "leg", "bones": ["upper", "lower"], "target": "goal", "bendPositive": BEND}]
  })";
  for (bool positive : {true, false}) {
    std::string text = json;
    text.replace(text.find("BEND"), 4, positive ? "true" : "false");
    skel::SkeletonParse parsed = skel::parse_skeleton_json(text);
    ASSERT_TRUE(parsed.data) << parsed.error;
    SkeletonInstance skeleton(std::shared_ptr<SkeletonData>(std::move(parsed.data)));
    const skel::BonePose& lower = skeleton.pose()->bones[2];
    const Vec2 end = lower.to_world({40, 0});
    EXPECT_NEAR(end.x, 70, 1e-3);
    EXPECT_NEAR(end.y, 30, 1e-3);
    // A positive bend turns the lower bone counterclockwise from the upper one.
    const skel::BonePose& upper = skeleton.pose()->bones[1];
    const float turn =
        std::atan2(upper.a * lower.c - upper.c * lower.a, upper.a * lower.a + upper.c * lower.c);
    EXPECT_EQ(turn > 0, positive);
  }
}

TEST_F(RigPose, DrawListIsInScreenSpaceWithTints) {
  SkeletonInstance skeleton(rig4);
  skeleton.set_slot_color("sleeve", {0.5f, 1, 1, 0.5f});
  skel::DrawList list;
  std::vector<Color> tints(2, k_white);
  tints[1] = {0.5f, 1, 1, 0.5f};
  skel::build_draw_list(*rig4, *skeleton.pose(), tints, k_white, {{512, 300}, {2, 2}, 90}, list);
  // One page, one blend mode: one batch of 4 + 4 vertices and 4 triangles.
  ASSERT_EQ(list.batches.size(), 1u);
  EXPECT_EQ(list.batches[0].name, "rig/rig.png");
  EXPECT_EQ(list.vertices.size(), 8u);
  EXPECT_EQ(list.indices.size(), 12u);
  // The box's bottom-left corner (-20, -10), y flipped and doubled is (-40, 20) on screen;
  // turned 90 degrees counterclockwise on a y-down screen it goes to (20, 40).
  EXPECT_NEAR(list.vertices[0].position.x, 532, k_tolerance);
  EXPECT_NEAR(list.vertices[0].position.y, 340, k_tolerance);
  // The sleeve's own colour (ff8080) times the tint from code.
  const Color sleeve = list.vertices[4].color;
  EXPECT_NEAR(sleeve.r, 0.5f, k_tolerance);
  EXPECT_NEAR(sleeve.g, 128 / 255.0f, k_tolerance);
  EXPECT_NEAR(sleeve.a, 0.5f, k_tolerance);
  // The mesh's uv (0, 0) is the image's top-left corner, 1 left of and 2 above the stripped,
  // turned region at (40, 0): on the page that is (38, 11).
  EXPECT_NEAR(list.vertices[4].uv.x, 38 / 64.0f, k_tolerance);
  EXPECT_NEAR(list.vertices[4].uv.y, 11 / 64.0f, k_tolerance);

  // Through the renderer the draw list is recorded under the page's name.
  folder.renderer.begin_frame();
  skeleton.draw(folder.renderer, {512, 300}, {1, 1}, 0, k_white, 1, -3);
  folder.renderer.end_frame();
  ASSERT_EQ(folder.renderer.last_frame().size(), 1u);
  EXPECT_EQ(folder.renderer.last_frame()[0].name, "rig/rig.png");
  EXPECT_TRUE(folder.renderer.last_frame()[0].triangles);
  EXPECT_EQ(folder.renderer.last_frame()[0].depth, -3);

  // Bounds: box and mesh together, y down, around the origin.
  const Rect b = skeleton.bounds();
  EXPECT_NEAR(b.x, -20, k_tolerance);
  EXPECT_NEAR(b.y, -10, k_tolerance);
  EXPECT_NEAR(b.w, 170, k_tolerance);
  EXPECT_NEAR(b.h, 20, k_tolerance);

  // A released skeleton draws nothing.
  release_skeleton(*rig4, folder.pictures);
  folder.renderer.begin_frame();
  skeleton.draw(folder.renderer, {512, 300}, {1, 1}, 0, k_white, 1, 0);
  folder.renderer.end_frame();
  EXPECT_TRUE(folder.renderer.last_frame().empty());
}

TEST(SkeletonKeys, DeformMovesMeshVerticesAndDrawOrderSwapsSlots) {
  skel::SkeletonParse parsed = skel::parse_skeleton_json(R"({
    "skeleton": {"spine": "4.0.64"},
    "bones": [{"name": "root"}],
    "slots": [{"name": "back", "bone": "root", "attachment": "m"},
              {"name": "middle", "bone": "root"}, {"name": "front", "bone": "root"}],
    "skins": [{"name": "default", "attachments": {"back": {"m": {
      "type": "mesh", "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2],
      "vertices": [0, 0, 10, 0, 0, 10]}}}}],
    "animations": {"wobble": {
      "attachments": {"default": {"back": {"m": {"deform": [
        {"time": 0}, {"time": 1, "offset": 2, "vertices": [4, -2]}]}}}},
      "drawOrder": [{"time": 0.5, "offsets": [{"slot": "back", "offset": 2}]}, {"time": 1}]}}
  })");
  ASSERT_TRUE(parsed.data) << parsed.error;
  EXPECT_TRUE(parsed.data->errors.empty());
  SkeletonInstance skeleton(std::shared_ptr<SkeletonData>(std::move(parsed.data)));
  skeleton.set_track("wobble");
  play(skeleton, 0.5);
  // Halfway the second vertex has moved half its offset; the back slot is now drawn last.
  expect_near(vertices_of(skeleton, "back"), {{0, 0}, {12, -1}, {0, 10}});
  EXPECT_EQ(skeleton.pose()->draw_order, (std::vector<int>{1, 2, 0}));
  play(skeleton, 0.5);
  expect_near(vertices_of(skeleton, "back"), {{0, 0}, {14, -2}, {0, 10}});
  EXPECT_EQ(skeleton.pose()->draw_order, (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace wk
