// Reading exports and atlases: both atlas layouts, rotated and stripped regions, what the JSON
// reader keeps, skips and refuses.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "runtime/skeleton/atlas.h"
#include "runtime/skeleton/json_reader.h"
#include "skeleton_test_rig.h"

namespace wk {
namespace {

// The same two pages in the old layout (indented, xy/size/orig/offset) and the 4.x one.
constexpr std::string_view old_atlas = R"(
hero.png
size: 256,128
format: RGBA8888
filter: Linear,Linear
repeat: none
head
  rotate: true
  xy: 2, 4
  size: 30, 50
  orig: 34, 56
  offset: 1, 2
  index: -1
hand
  rotate: false
  xy: 60, 4
  size: 10, 12
  orig: 10, 12
  offset: 0, 0
  index: -1

hero2.png
size: 64,64
format: RGBA8888
filter: Nearest,Nearest
repeat: none
shoe
  rotate: false
  xy: 0, 0
  size: 8, 8
  orig: 8, 8
  offset: 0, 0
  index: -1
)";

constexpr std::string_view new_atlas =
    "hero.png\r\nsize:256,128\r\nfilter:Linear,Linear\r\n"
    "head\r\nbounds:2,4,30,50\r\noffsets:1,2,34,56\r\nrotate:90\r\n"
    "hand\r\nbounds:60,4,10,12\r\n\r\n"
    "hero2.png\r\nsize:64,64\r\npma:true\r\nshoe\r\nbounds:0,0,8,8\r\n";

TEST(SkeletonAtlas, OldAnd4xLayoutsReadAlike) {
  skel::AtlasParse a = skel::parse_atlas(old_atlas);
  skel::AtlasParse b = skel::parse_atlas(new_atlas);
  ASSERT_TRUE(a.error.empty() && b.error.empty());
  EXPECT_TRUE(a.warnings.empty());
  EXPECT_TRUE(b.warnings.empty());
  for (const skel::AtlasParse* p : {&a, &b}) {
    const skel::Atlas& atlas = p->atlas;
    ASSERT_EQ(atlas.pages.size(), 2u);
    EXPECT_EQ(atlas.pages[1].name, "hero2.png");
    EXPECT_EQ(atlas.pages[0].width, 256);
    ASSERT_EQ(atlas.regions.size(), 3u);
    const skel::AtlasRegion* head = atlas.find("head");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->page, 0);
    EXPECT_EQ(head->degrees, 90);
    EXPECT_EQ(head->width, 30);
    EXPECT_EQ(head->original_height, 56);
    EXPECT_EQ(head->offset_y, 2);
    const skel::AtlasRegion* hand = atlas.find("hand");
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->original_width, 10);  // no offsets: the region is its own original
    EXPECT_EQ(atlas.find("shoe")->page, 1);
  }
  EXPECT_FALSE(a.atlas.pages[1].pma);
  EXPECT_TRUE(b.atlas.pages[1].pma);
}

TEST(SkeletonAtlas, RotatedAndStrippedRegionsMapToTheirPixels) {
  skel::AtlasParse p = skel::parse_atlas(new_atlas);
  const skel::AtlasRegion& head = *p.atlas.find("head");
  const skel::AtlasPage& page = p.atlas.pages[0];
  // Turned 90 degrees counterclockwise: the packed part's top-left corner (image pixel (1, 4),
  // 1 from the left, 56 - 2 - 50 from the top) lies at the page's bottom-left of the 50 x 30
  // area, its top-right corner at the area's top-left.
  const Vec2 top_left = skel::region_uv(head, page, 1, 4);
  EXPECT_FLOAT_EQ(top_left.x * 256, 2);
  EXPECT_FLOAT_EQ(top_left.y * 128, 34);
  const Vec2 top_right = skel::region_uv(head, page, 31, 4);
  EXPECT_FLOAT_EQ(top_right.x * 256, 2);
  EXPECT_FLOAT_EQ(top_right.y * 128, 4);
  const Vec2 bottom_left = skel::region_uv(head, page, 1, 54);
  EXPECT_FLOAT_EQ(bottom_left.x * 256, 52);
  EXPECT_FLOAT_EQ(bottom_left.y * 128, 34);
}

TEST(SkeletonAtlas, DamagedLinesAreReportedNotFatal) {
  skel::AtlasParse p =
      skel::parse_atlas("page.png\nsize: x, 4\nok\nbounds: 0,0,4,4\nbad\nbounds: 1,2\n");
  EXPECT_TRUE(p.error.empty());
  EXPECT_EQ(p.atlas.regions.size(), 1u);  // "bad" has no usable size and is dropped
  EXPECT_EQ(p.warnings.size(), 3u);       // the page size, the short bounds, the dropped region
  EXPECT_FALSE(skel::parse_atlas("").error.empty());
  EXPECT_FALSE(skel::parse_atlas("size: 4, 4").error.empty());
}

TEST(SkeletonReader, ReadsTheRigAndNamesWhatItSkips) {
  std::string json = test::rig_file("rig_4x.json");
  // Constraints and attachments the game does not play are read past, and named.
  json.insert(json.rfind('}'),
              R"(, "transform": [{"name": "t", "bones": ["arm"], "target": "root"}],
     "physics": [{"name": "p", "bone": "arm"}])");
  skel::SkeletonParse parsed = skel::parse_skeleton_json(json);
  ASSERT_TRUE(parsed.data) << parsed.error;
  const SkeletonInfo info = describe_skeleton(*parsed.data);
  EXPECT_EQ(info.version, "4.1.17");
  EXPECT_EQ(info.bones, 3);
  EXPECT_EQ(info.slots, 2);
  EXPECT_EQ(info.skins, std::vector<std::string>{"default"});
  ASSERT_EQ(info.animations.size(), 3u);
  EXPECT_EQ(info.animations[1], (std::pair<std::string, double>{"lift", 0.5}));
  EXPECT_TRUE(info.errors.empty()) << info.errors.front();
  EXPECT_EQ(info.skipped,
            (std::vector<std::string>{"physics constraints (1)", "transform constraints (1)"}));
  const skel::Attachment& mesh =
      parsed.data->attachments[parsed.data->find_attachment(0, 1, "strip")];
  EXPECT_TRUE(mesh.weighted);
  EXPECT_EQ(mesh.weight_start, (std::vector<std::uint32_t>{0, 1, 2, 3, 5}));
}

TEST(SkeletonReader, RefusesWhatIsNoSkeletonAndLeavesOutDamagedParts) {
  for (const char* bad :
       {"", "[1, 2]", "{\"bones\": []}", "{\"bones\": [{\"name\": \"a\", \"parent\": \"b\"}]}",
        "{\"bones\": [{\"x\": 1}]}"}) {
    skel::SkeletonParse parsed = skel::parse_skeleton_json(bad);
    EXPECT_FALSE(parsed.data) << bad;
    EXPECT_FALSE(parsed.error.empty()) << bad;
  }
  skel::SkeletonParse parsed = skel::parse_skeleton_json(R"({
    "bones": [{"name": "root", "x": "not a number"}],
    "slots": [{"name": "s", "bone": "nobody"}, {"name": "t", "bone": "root"}],
    "skins": [{"name": "default", "attachments": {"t": {
      "m": {"type": "mesh", "uvs": [0, 0, 1, 1], "triangles": [0, 1, 7], "vertices": [0, 0, 1, 1]},
      "w": {"type": "mesh", "uvs": [0, 0], "triangles": [], "vertices": [3, 0, 1, 1, 1]}}}}],
    "animations": {"a": {"bones": {"ghost": {"rotate": [{"time": 1}]}},
                         "slots": {"t": {"rgba": [{"time": 2, "color": "zz"}]}}}}
  })");
  ASSERT_TRUE(parsed.data) << parsed.error;
  EXPECT_EQ(parsed.data->bones[0].x, 0);  // a mistyped value takes its default
  EXPECT_EQ(parsed.data->slots.size(), 1u);
  EXPECT_EQ(parsed.data->attachments.size(), 0u);
  EXPECT_EQ(parsed.data->errors.size(), 4u);  // the slot, both meshes, the bone of the timeline
  EXPECT_EQ(parsed.data->animations[0].duration, 2);
}

// Numbers from the file are clamped before they are converted or waited on: an IK order or an
// event value of 1e30 and keys an absurd time away.
TEST(SkeletonReader, ExtremeNumbersAreClampedAndKeyTimesBounded) {
  skel::SkeletonParse parsed = skel::parse_skeleton_json(R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}, {"name": "goal"}],
    "ik": [{"name": "reach", "order": 1e30, "bones": ["arm"], "target": "goal"},
           {"name": "low", "order": -1e30, "bones": ["arm"], "target": "goal"}],
    "events": {"hit": {"int": 1e30}, "miss": {"int": -9223372036854775808}},
    "animations": {"far": {"bones": {"arm": {"rotate": [{"time": 0}, {"time": 1e30}]}},
                           "events": [{"time": 4611686018427387904, "name": "hit", "int": -1e30}]}}
  })");
  ASSERT_TRUE(parsed.data) << parsed.error;
  const SkeletonData& d = *parsed.data;
  ASSERT_EQ(d.ik.size(), 2u);
  EXPECT_EQ(d.ik[0].order, INT_MIN);  // sorted by order
  EXPECT_EQ(d.ik[1].order, INT_MAX);
  EXPECT_EQ(d.events[static_cast<size_t>(d.find_event("hit"))].int_value, INT_MAX);
  EXPECT_EQ(d.events[static_cast<size_t>(d.find_event("miss"))].int_value, INT_MIN);
  ASSERT_EQ(d.animations.size(), 1u);
  EXPECT_EQ(d.animations[0].duration, skel::k_max_key_time);
  EXPECT_EQ(d.animations[0].events.keys.at(0).int_value, INT_MIN);
  ASSERT_EQ(d.errors.size(), 1u);
  EXPECT_NE(d.errors[0].find("taken as at 60 s"), std::string::npos) << d.errors[0];
}

// Sizes, places and offsets far outside any page (at the edges of int) are refused line by line
// with a warning, so nothing later sums them; a region keeps what was sane.
TEST(SkeletonAtlas, NumbersAtTheEdgesOfIntAreRefusedWithAWarning) {
  const skel::AtlasParse p = skel::parse_atlas(
      "rig.png\nsize: 64, 64\n"
      "box\nbounds: 2147483647, -2147483648, 2147483647, 2147483647\n"
      "strip\nbounds: 40, 0, 10, 20\noffsets: -2147483648, 2147483647, 2147483647, 1\n"
      "wide\nbounds: 0, 0, 65537, 4\n"
      "edge\nbounds: 1, 2, 65536, 3\noffset: -65536, 65536\n");
  ASSERT_TRUE(p.error.empty()) << p.error;
  // Regions left without a size go, with a line of their own.
  const char* expected[] = {"bad bounds of box", "box has no size", "bad offsets of strip",
                            "bad bounds of wide", "wide has no size"};
  ASSERT_EQ(p.warnings.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i)
    EXPECT_NE(p.warnings[i].find(expected[i]), std::string::npos) << p.warnings[i];
  EXPECT_EQ(p.atlas.find("box"), nullptr);
  EXPECT_EQ(p.atlas.find("wide"), nullptr);
  const skel::AtlasRegion* strip = p.atlas.find("strip");
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->x, 40);
  EXPECT_EQ(strip->offset_x, 0);
  const skel::AtlasRegion* edge = p.atlas.find("edge");
  ASSERT_NE(edge, nullptr);
  EXPECT_EQ(edge->width, 65536);
  EXPECT_EQ(edge->offset_x, -65536);
  EXPECT_EQ(edge->offset_y, 65536);
}

// Bones, slots and the rest are found by name in constant time while reading; a file with more
// than a skeleton may have is refused at once.
TEST(SkeletonReader, ManyBonesReadByNameAndTooManyAreRefused) {
  auto rig = [](size_t bones) {
    std::string text = R"({"bones": [{"name": "b0"})";
    for (size_t i = 1; i < bones; ++i)
      text += R"(, {"name": "b)" + std::to_string(i) + R"(", "parent": "b)" +
              std::to_string(i - 1) + "\"}";
    text += R"(], "slots": [)";
    for (size_t i = 0; i < bones; ++i)
      text += (i ? ", " : "") + std::string(R"({"name": "s)") + std::to_string(i) +
              R"(", "bone": "b)" + std::to_string(bones - 1 - i) + "\"}";
    return text + "]}";
  };
  skel::SkeletonParse most = skel::parse_skeleton_json(rig(skel::k_max_bones));
  ASSERT_TRUE(most.data) << most.error;
  EXPECT_EQ(most.data->bones.back().parent, static_cast<int>(skel::k_max_bones) - 2);
  EXPECT_EQ(most.data->slots.front().bone, static_cast<int>(skel::k_max_bones) - 1);
  EXPECT_TRUE(most.data->errors.empty());
  skel::SkeletonParse too_many = skel::parse_skeleton_json(rig(200000));
  EXPECT_FALSE(too_many.data);
  EXPECT_NE(too_many.error.find("200000 bones"), std::string::npos) << too_many.error;
}

}  // namespace
}  // namespace wk
