// The skeleton writer and atlas packer: what the game's skeleton reader will be handed.
#include <gtest/gtest.h>

#include <functional>

#include "atlas_packer.h"
#include "skeleton_json.h"

namespace wk::assetgen {
namespace {

// A small well-formed skeleton: root, arm, one slot with two pictures, one animation.
SkeletonModel small_skeleton() {
  SkeletonModel s;
  s.bones.push_back({"root", "", 0, 0, 0, 0, 1, 1});
  // After the 40 come the arm's place (10, 0) and its rotation, 90 degrees; the setup box expected
  // in WritesThe4xLayout is worked out from these.
  s.bones.push_back({"arm", "root", 40, 10, 0, 90, 1, 1});
  s.slots.push_back({"hand", "arm", "open", k_white});
  s.regions.push_back({"hand", "open", 0, 0, 0, 1, 1, 20, 10});
  s.regions.push_back({"hand", "fist", 0, 0, 0, 1, 1, 12, 10});
  AnimationModel wave;
  wave.name = "wave";
  BoneTimelines arm;
  arm.bone = "arm";
  // Each key holds a time, a value and the curve towards the next key. Bezier handles are given
  // here as fractions of the segment, and the writer must turn them into real times and values.
  arm.rotate = {{0, 0, Curve::bezier(0.25f, 0.5f, 0.75f, 1)},
                {1, -100, Curve::stepped()},
                {2, 0, Curve::linear()}};
  // Over this half second x goes 0 to 10 and y 0 to -20, so the handles (0, 0) and (1, 1) become
  // 0, 0, 0.5, 10 for x and 0, 0, 0.5, -20 for y.
  arm.translate = {{0, 0, 0, Curve::bezier(0, 0, 1, 1)}, {0.5f, 10, -20, Curve::linear()}};
  wave.bones.push_back(arm);
  SlotTimelines hand;
  hand.slot = "hand";
  hand.rgba = {{0, k_white, Curve::bezier(0.5f, 0, 0.5f, 1)},
               {1, Color{1, 0, 0, 0.5f}, Curve::linear()}};
  // An empty name means no picture from that time on.
  hand.attachment = {{0, "fist"}, {1.5f, ""}};
  wave.slots.push_back(hand);
  s.animations.push_back(wave);
  return s;
}

TEST(SkeletonWriter, WritesThe4xLayout) {
  const SkeletonModel s = small_skeleton();
  // The model must pass validation first, so that a failure below points at the writer and not at
  // the sample.
  ASSERT_EQ(validate_skeleton(s), "");
  const auto json = skeleton_json(s);
  EXPECT_EQ(json["skeleton"]["spine"], k_skeleton_format_version);
  EXPECT_EQ(json["bones"][1]["parent"], "root");
  EXPECT_EQ(json["bones"][1]["rotation"], 90);
  ASSERT_TRUE(json["skins"].is_array());
  EXPECT_EQ(json["skins"][0]["name"], "default");
  EXPECT_EQ(json["skins"][0]["attachments"]["hand"]["fist"]["width"], 12);
  // The arm stands 10 units right of the root, turned upright, so the open hand (20 by 10)
  // stands on end around (10, 0): the setup box is 10 wide and 20 tall.
  EXPECT_NEAR(json["skeleton"]["x"].get<double>(), 5, 1e-3);
  // The box is given by its least corner: 10 - 10 / 2 = 5 across and 0 - 20 / 2 = -10 up.
  EXPECT_NEAR(json["skeleton"]["y"].get<double>(), -10, 1e-3);
  EXPECT_NEAR(json["skeleton"]["width"].get<double>(), 10, 1e-3);
  EXPECT_NEAR(json["skeleton"]["height"].get<double>(), 20, 1e-3);
}

TEST(SkeletonWriter, StoresCurvesAsAbsoluteHandlesPerValue) {
  const auto anim = skeleton_json(small_skeleton())["animations"]["wave"];
  // The first segment runs from time 0 to 1 and from 0 to -100 degrees, so the handle (0.25, 0.5)
  // is stored as 0.25, -50 and (0.75, 1) as 0.75, -100.
  const auto& rotate = anim["bones"]["arm"]["rotate"];
  // Handles at a quarter and three quarters of the segment's time, the values eased.
  EXPECT_EQ(rotate[0]["curve"], nlohmann::ordered_json({0.25, -50, 0.75, -100}));
  EXPECT_EQ(rotate[1]["curve"], "stepped");
  EXPECT_FALSE(rotate[2].contains("curve"));  // the last key has nothing to ease towards
  EXPECT_EQ(rotate[1]["value"], -100);

  // Two values (x then y), four handles each.
  EXPECT_EQ(anim["bones"]["arm"]["translate"][0]["curve"],
            nlohmann::ordered_json({0, 0, 0.5, 10, 0, 0, 0.5, -20}));
  // Four colour channels: r, g, b, a.
  const auto& rgba = anim["slots"]["hand"]["rgba"];
  EXPECT_EQ(rgba[0]["curve"].size(), 16u);
  // Half alpha is 0.5 * 255 = 127.5, rounded up to 128, which is 80 in hex.
  EXPECT_EQ(rgba[1]["color"], "ff000080");
  const auto& attachment = anim["slots"]["hand"]["attachment"];
  EXPECT_EQ(attachment[0]["name"], "fist");
  EXPECT_TRUE(attachment[1]["name"].is_null());  // hides the picture
}

TEST(SkeletonWriter, DurationIsTheLastKeyOfAnyTimeline) {
  // The last keys are at 2 for rotate, 0.5 for translate, 1 for colour and 1.5 for the attachment;
  // the greatest counts.
  EXPECT_FLOAT_EQ(small_skeleton().animations[0].duration(), 2.0f);
}

TEST(SkeletonWriter, RejectsMalformedSkeletons) {
  // Each case breaks one rule and names a piece of the message it must give. The time case moves
  // the third rotate key to 0.5, before the second key at 1.
  const std::vector<std::pair<std::function<void(SkeletonModel&)>, std::string>> cases{
      {[](SkeletonModel& s) { s.bones[0].parent = "arm"; }, "root"},
      {[](SkeletonModel& s) { std::swap(s.bones[0], s.bones[1]); }, "root"},
      {[](SkeletonModel& s) { s.bones[1].name = "root"; }, "two bones"},
      {[](SkeletonModel& s) { s.slots[0].bone = "leg"; }, "unknown bone"},
      {[](SkeletonModel& s) { s.slots[0].attachment = "glove"; }, "unknown attachment"},
      {[](SkeletonModel& s) { s.regions[0].width = 0; }, "no size"},
      {[](SkeletonModel& s) { s.animations[0].bones[0].bone = "leg"; }, "unknown bone"},
      {[](SkeletonModel& s) { s.animations[0].slots[0].slot = "foot"; }, "unknown slot"},
      {[](SkeletonModel& s) { s.animations[0].bones[0].rotate[2].time = 0.5f; },
       "out of time order"},
      {[](SkeletonModel& s) { s.animations[0].slots[0].attachment[0].name = "glove"; },
       "unknown attachment"},
      {[](SkeletonModel& s) { s.animations.push_back(s.animations[0]); }, "two animations"},
  };
  for (const auto& [spoil, expected] : cases) {
    // A fresh copy for each case keeps one fault from hiding another.
    SkeletonModel s = small_skeleton();
    spoil(s);
    const std::string problem = validate_skeleton(s);
    // A skeleton wrongly accepted gives an empty message, which contains none of the expected
    // words, so that fails too.
    EXPECT_NE(problem.find(expected), std::string::npos)
        << "got: '" << problem << "', wanted: " << expected;
  }
}

// Opaque to its very edge, so alpha alone tells a part from a gap on the page.
Canvas solid(int w, int h) {
  Canvas c(w, h);
  cairo_set_source_rgba(c.cr(), 1, 0, 0, 1);
  cairo_paint(c.cr());
  return c;
}

TEST(AtlasPacker, PlacesPartsApartInsideThePage) {
  std::vector<AtlasPart> parts;
  // Sizes run from 20 by 90 to 124 by 34, so tall and wide parts must share the page.
  for (int i = 0; i < 9; ++i)
    parts.push_back({"part" + std::to_string(i), solid(20 + 13 * i, 90 - 7 * i)});
  const auto atlas = pack_atlas(parts, 2);
  ASSERT_TRUE(atlas.has_value());
  ASSERT_EQ(atlas->regions.size(), parts.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    const AtlasRegion& a = atlas->regions[i];
    // Regions come back in the order of the parts, so one index serves both lists.
    EXPECT_EQ(a.name, parts[i].name);
    EXPECT_EQ(a.width, parts[i].picture.width());
    EXPECT_TRUE(a.x >= 2 && a.y >= 2 && a.x + a.width + 2 <= atlas->width &&
                a.y + a.height + 2 <= atlas->height);
    for (size_t j = i + 1; j < parts.size(); ++j) {
      const AtlasRegion& b = atlas->regions[j];
      // Two parts are apart when at least one side leaves the full gap of 2; being level in the
      // other direction is fine.
      const bool apart = a.x + a.width + 2 <= b.x || b.x + b.width + 2 <= a.x ||
                         a.y + a.height + 2 <= b.y || b.y + b.height + 2 <= a.y;
      EXPECT_TRUE(apart) << a.name << " touches " << b.name;
    }
  }
  // The page shows each part where the atlas says, and nothing in the gaps.
  const Canvas page = draw_atlas_page(*atlas, parts);
  const AtlasRegion& r = atlas->regions[4];
  EXPECT_EQ(page.alpha_at(r.x, r.y), 255);
  EXPECT_EQ(page.alpha_at(r.x + r.width - 1, r.y + r.height - 1), 255);
  // One pixel left of the part is still on the page, since x is at least 2, and no neighbour may
  // reach into the gap.
  EXPECT_EQ(page.alpha_at(r.x - 1, r.y), 0);

  const std::string text = atlas_text("page.png", *atlas);
  // The text is compared only up to the first bounds, because the numbers after it depend on how
  // the parts were packed.
  EXPECT_TRUE(text.starts_with("page.png\nsize: " + std::to_string(atlas->width) + "," +
                               std::to_string(atlas->height) +
                               "\nfilter: Linear,Linear\npart0\nbounds: "));
}

TEST(AtlasPacker, RefusesDuplicateNamesAndPartsTooBig) {
  // Such small pictures would fit easily, so only the shared name can cause the refusal.
  std::vector<AtlasPart> twins;
  twins.push_back({"a", solid(4, 4)});
  twins.push_back({"a", solid(4, 4)});
  EXPECT_FALSE(pack_atlas(twins).has_value());
  std::vector<AtlasPart> huge;
  // Only the width, 300 against the limit of 256, is too much; the height of 10 would fit.
  huge.push_back({"wide", solid(300, 10)});
  EXPECT_FALSE(pack_atlas(huge, 2, 256).has_value());
}

}  // namespace
}  // namespace wk::assetgen
