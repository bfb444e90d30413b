// The nine stuffed toys and their finished figure: names, pictures and their sizes, natural
// fabrics, the accessory catalogue (every accessory picture, its size and its spot on the toy), and
// the toy choice screen. The asset kit draws every picture named here at exactly the size given.
#pragma once

#include <array>
#include <string_view>

#include "game/workshop/common/workshop_table.h"
#include "platform/geometry.h"

namespace wk::game {

inline constexpr int stuffed_toy_count = 9;
// The position in this list is the toy number (`toy_type`).
inline constexpr std::array<std::string_view, stuffed_toy_count> stuffed_toy_names{
    "bear", "chicken", "elephant", "frog", "giraffe", "hare", "parrot", "penguin", "pig"};
inline constexpr int stuf_bear = 0;
inline constexpr int stuf_chicken = 1;
inline constexpr int stuf_elephant = 2;
inline constexpr int stuf_frog = 3;
inline constexpr int stuf_giraffe = 4;
inline constexpr int stuf_hare = 5;
inline constexpr int stuf_parrot = 6;
inline constexpr int stuf_penguin = 7;
inline constexpr int stuf_pig = 8;

// Every toy has four choice accessories (pictures 0-3), of which it wears exactly one at its
// choice spot; pictures from 4 on are extras, each with its own spot, all worn by a finished toy.
inline constexpr int choice_accessory_count = 4;
inline constexpr int max_extras = 6;
inline constexpr int max_accessory_pictures = 11;

// One accessory picture: "games/rm_8/accessories/a_" + toy + "_" + j + ".png".
struct AccessoryPicture {
  std::string_view path;
  PictureSize size;
  std::string_view look;  // what it is, for the asset kit
};

// A finished stuffed toy. The fill pictures are the toy's body in grey-white cloth so the fabric
// tint colours it: step 0 the sewn, flat, empty toy; step 1 half filled; step 2 full and round
// (the body every later screen shows). All three share `body_size`, centred on the toy's centre,
// and offsets of accessories are measured from that centre at scale 1.
struct StuffedToySpec {
  std::string_view name;
  std::string_view ready_picture;  // "games/rm_8/ready_toys/toy_" + number + ".png"
  PictureSize ready_size;          // natural colours, wearing choice accessory 0 and all extras
  std::array<std::string_view, 3> fill_pictures;  // "games/rm_8/filling/" + name + "_" + i
  PictureSize body_size;
  std::string_view natural_fabric;  // a name of the fabric palette
  std::string_view presentation_line;
  Vec2 choice_spot;  // where the worn choice accessory sits
  int extra_count;   // extras are pictures 4 .. 4 + extra_count - 1
  std::array<Vec2, max_extras> extra_spots;
  int behind_count;  // the last extras, drawn behind the body
  // A picture shown in the decorating tray in place of one extra until it is placed; -1 none.
  int tray_picture;
  int tray_stands_for;
  int picture_count;  // accessory picture files
  std::string_view look;
  std::array<AccessoryPicture, max_accessory_pictures> accessories;
};

// Worn accessories: the choice one plus every extra.
constexpr int worn_count(const StuffedToySpec& toy) {
  return 1 + toy.extra_count;
}
// Accessories the decorating stage offers: every picture but the tray picture.
constexpr int offerable_count(const StuffedToySpec& toy) {
  return toy.tray_picture >= 0 ? toy.picture_count - 1 : toy.picture_count;
}
// The spot of accessory picture j on the toy (pictures 0-3 share the choice spot).
constexpr Vec2 accessory_spot(const StuffedToySpec& toy, int j) {
  if (j < choice_accessory_count) return toy.choice_spot;
  const int extra = j - choice_accessory_count;
  if (extra < toy.extra_count) return toy.extra_spots[extra];
  return toy.choice_spot;
}
// Extras drawn behind the body on the decorating screen once placed.
constexpr bool accessory_behind(const StuffedToySpec& toy, int j) {
  return j >= choice_accessory_count + toy.extra_count - toy.behind_count &&
         j < choice_accessory_count + toy.extra_count;
}

// Two extras that look the same (one picture drawn twice, like a pair of feet): the same
// description at the same size. A child may put either on either spot.
constexpr bool extras_alike(const StuffedToySpec& toy, int a, int b) {
  const auto extra = [&](int j) {
    return j >= choice_accessory_count && j < choice_accessory_count + toy.extra_count &&
           j != toy.tray_stands_for;
  };
  if (!extra(a) || !extra(b)) return false;
  const AccessoryPicture &pa = toy.accessories[static_cast<size_t>(a)],
                         &pb = toy.accessories[static_cast<size_t>(b)];
  return pa.look == pb.look && pa.size.w == pb.size.w && pa.size.h == pb.size.h;
}

inline constexpr PictureSize choice_acc_size{96, 64};

inline constexpr std::array<StuffedToySpec, stuffed_toy_count> stuffed_toys{{
    {"bear",
     "games/rm_8/ready_toys/toy_0.png",
     {400, 440},
     {"games/rm_8/filling/bear_0.png", "games/rm_8/filling/bear_1.png",
      "games/rm_8/filling/bear_2.png"},
     {300, 374},
     "brown",
     "game_8_mg2_bear",
     {-2, -76},
     2,
     {{{0, -30}, {0, 24}}},
     0,
     -1,
     -1,
     6,
     "a sitting teddy bear: big round head with round ears (head centre at (0, -110)), round "
     "tummy, short arms and legs; the neck at (0, -76)",
     {{{"games/rm_8/accessories/a_0_0.png", choice_acc_size, "a red bow tie"},
       {"games/rm_8/accessories/a_0_1.png", choice_acc_size, "a blue bow tie with white dots"},
       {"games/rm_8/accessories/a_0_2.png", choice_acc_size, "a necklace of coloured beads"},
       {"games/rm_8/accessories/a_0_3.png", choice_acc_size, "a little yellow scarf knot"},
       {"games/rm_8/accessories/a_0_4.png", {70, 44}, "a round light-brown chest patch"},
       {"games/rm_8/accessories/a_0_5.png", {110, 90}, "a heart-shaped tummy patch"}}}},
    {"chicken",
     "games/rm_8/ready_toys/toy_1.png",
     {380, 440},
     {"games/rm_8/filling/chicken_0.png", "games/rm_8/filling/chicken_1.png",
      "games/rm_8/filling/chicken_2.png"},
     {260, 340},
     "yellow",
     "game_8_mg2_chicken",
     {-2, -60},
     4,
     {{{-3, -135}, {0, -28}, {-1, -26}, {-1, 138}}},
     0,
     -1,
     -1,
     8,
     "a round chick, head and body in one egg shape, two small wings; the neck at (0, -60), the "
     "top of the head at (0, -150)",
     {{{"games/rm_8/accessories/a_1_0.png", choice_acc_size, "a red bow tie"},
       {"games/rm_8/accessories/a_1_1.png", choice_acc_size, "a pink ribbon bow"},
       {"games/rm_8/accessories/a_1_2.png", choice_acc_size, "a necklace of coloured beads"},
       {"games/rm_8/accessories/a_1_3.png", choice_acc_size, "a little blue scarf knot"},
       {"games/rm_8/accessories/a_1_4.png", {70, 50}, "a red comb"},
       {"games/rm_8/accessories/a_1_5.png", {90, 40}, "two round black button eyes"},
       {"games/rm_8/accessories/a_1_6.png", {44, 34}, "a small orange beak"},
       {"games/rm_8/accessories/a_1_7.png", {120, 44}, "two orange feet"}}}},
    {"elephant",
     "games/rm_8/ready_toys/toy_2.png",
     {420, 420},
     {"games/rm_8/filling/elephant_0.png", "games/rm_8/filling/elephant_1.png",
      "games/rm_8/filling/elephant_2.png"},
     {340, 340},
     "gray",
     "game_8_mg2_elephant",
     {-1, -78},
     0,
     {},
     0,
     -1,
     -1,
     4,
     "a sitting elephant with big floppy ears, a curled trunk and round feet; the top of the "
     "head at (0, -78)",
     {{{"games/rm_8/accessories/a_2_0.png", choice_acc_size, "a little red party hat"},
       {"games/rm_8/accessories/a_2_1.png", choice_acc_size, "a golden crown"},
       {"games/rm_8/accessories/a_2_2.png", choice_acc_size, "a blue cap"},
       {"games/rm_8/accessories/a_2_3.png", choice_acc_size, "a big pink hair bow"}}}},
    {"frog",
     "games/rm_8/ready_toys/toy_3.png",
     {400, 400},
     {"games/rm_8/filling/frog_0.png", "games/rm_8/filling/frog_1.png",
      "games/rm_8/filling/frog_2.png"},
     {344, 296},
     "green",
     "game_8_mg2_frog",
     {-3, -112},
     0,
     {},
     0,
     -1,
     -1,
     4,
     "a sitting frog, wide smile, two big eyes on top, long folded legs; the top of the head at "
     "(0, -112)",
     {{{"games/rm_8/accessories/a_3_0.png", choice_acc_size, "a golden crown"},
       {"games/rm_8/accessories/a_3_1.png", choice_acc_size, "a little red party hat"},
       {"games/rm_8/accessories/a_3_2.png", choice_acc_size, "a straw hat"},
       {"games/rm_8/accessories/a_3_3.png", choice_acc_size, "a big pink hair bow"}}}},
    {"giraffe",
     "games/rm_8/ready_toys/toy_4.png",
     {420, 460},
     {"games/rm_8/filling/giraffe_0.png", "games/rm_8/filling/giraffe_1.png",
      "games/rm_8/filling/giraffe_2.png"},
     {280, 380},
     "orange",
     "game_8_mg2_giraffe",
     {-32, -86},
     4,
     {{{-30, -152}, {-81, -38}, {7, -66}, {110, 62}}},
     2,
     -1,
     -1,
     8,
     "a sitting giraffe with a long neck leaning a little left, head at (-30, -130), round body "
     "below; the neck's middle at (-32, -86)",
     {{{"games/rm_8/accessories/a_4_0.png", choice_acc_size, "a red scarf around the neck"},
       {"games/rm_8/accessories/a_4_1.png", choice_acc_size, "a blue bow tie"},
       {"games/rm_8/accessories/a_4_2.png", choice_acc_size, "a necklace of coloured beads"},
       // The neck's middle lies just under the muzzle: the flower is pinned lower down.
       {"games/rm_8/accessories/a_4_3.png", {96, 120}, "a yellow flower pinned low on the neck"},
       {"games/rm_8/accessories/a_4_4.png", {70, 50}, "two little horns with round tips"},
       {"games/rm_8/accessories/a_4_5.png", {60, 60}, "brown spots"},
       {"games/rm_8/accessories/a_4_6.png", {60, 120}, "a dark brown mane"},
       {"games/rm_8/accessories/a_4_7.png", {80, 60}, "a tail with a tuft"}}}},
    {"hare",
     "games/rm_8/ready_toys/toy_5.png",
     {380, 500},
     {"games/rm_8/filling/hare_0.png", "games/rm_8/filling/hare_1.png",
      "games/rm_8/filling/hare_2.png"},
     {260, 420},
     "gray",
     "game_8_mg2_hare",
     {-1, -30},
     2,
     {{{0, 12}, {62, 72}}},
     0,
     6,
     5,
     7,
     "a standing hare with two long ears, the head round, the neck at (0, -30), arms at the "
     "sides, the right paw at (62, 72)",
     {{{"games/rm_8/accessories/a_5_0.png", choice_acc_size, "a red bow tie"},
       {"games/rm_8/accessories/a_5_1.png", choice_acc_size, "a blue bow tie with white dots"},
       {"games/rm_8/accessories/a_5_2.png", choice_acc_size, "a necklace of coloured beads"},
       {"games/rm_8/accessories/a_5_3.png", choice_acc_size, "a little green scarf knot"},
       {"games/rm_8/accessories/a_5_4.png", {60, 60}, "a white round tummy patch"},
       {"games/rm_8/accessories/a_5_5.png", {60, 80}, "a carrot held in the paw"},
       {"games/rm_8/accessories/a_5_6.png", {50, 100}, "a whole carrot lying on its own"}}}},
    {"parrot",
     "games/rm_8/ready_toys/toy_6.png",
     {400, 480},
     {"games/rm_8/filling/parrot_0.png", "games/rm_8/filling/parrot_1.png",
      "games/rm_8/filling/parrot_2.png"},
     {288, 382},
     "red",
     "game_8_mg2_parrot",
     {-47, -48},
     3,
     {{{-114, -33}, {-42, 4}, {-56, 158}}},
     1,
     -1,
     -1,
     7,
     "a standing parrot facing left, head at (-60, -100), the neck at (-47, -48), a wing on the "
     "body's side, the tail hanging down below",
     {{{"games/rm_8/accessories/a_6_0.png", choice_acc_size, "a red bow tie"},
       {"games/rm_8/accessories/a_6_1.png", choice_acc_size, "a yellow flower"},
       {"games/rm_8/accessories/a_6_2.png", choice_acc_size, "a necklace of coloured beads"},
       {"games/rm_8/accessories/a_6_3.png", choice_acc_size, "a little purple scarf knot"},
       {"games/rm_8/accessories/a_6_4.png", {60, 50}, "a curved yellow beak"},
       {"games/rm_8/accessories/a_6_5.png", {90, 110}, "a blue and green wing"},
       {"games/rm_8/accessories/a_6_6.png", {80, 140}, "long blue and yellow tail feathers"}}}},
    {"penguin",
     "games/rm_8/ready_toys/toy_7.png",
     {400, 480},
     {"games/rm_8/filling/penguin_0.png", "games/rm_8/filling/penguin_1.png",
      "games/rm_8/filling/penguin_2.png"},
     {260, 360},
     "purple",
     "game_8_mg2_penguin",
     {-4, -78},
     6,
     {{{-2, -40}, {-52, 168}, {52, 168}, {-4, -54}, {0, 80}, {-84, 48}}},
     0,
     10,
     9,
     11,
     "a standing penguin, round body, flippers at the sides, the neck at (0, -78), feet at "
     "(+-52, 168), the left flipper at (-84, 48)",
     {{{"games/rm_8/accessories/a_7_0.png", choice_acc_size, "a red bow tie"},
       {"games/rm_8/accessories/a_7_1.png", choice_acc_size, "a striped winter scarf"},
       {"games/rm_8/accessories/a_7_2.png", choice_acc_size, "a necklace of coloured beads"},
       {"games/rm_8/accessories/a_7_3.png", choice_acc_size, "a blue bow tie with white dots"},
       {"games/rm_8/accessories/a_7_4.png", {44, 34}, "a small orange beak"},
       // The left and the right foot are one picture: either may go on either spot.
       {"games/rm_8/accessories/a_7_5.png", {70, 36}, "an orange foot"},
       {"games/rm_8/accessories/a_7_6.png", {70, 36}, "an orange foot"},
       {"games/rm_8/accessories/a_7_7.png", {90, 40}, "two round black button eyes"},
       {"games/rm_8/accessories/a_7_8.png", {120, 150}, "a white oval belly"},
       {"games/rm_8/accessories/a_7_9.png", {70, 60}, "a little blue fish held in the flipper"},
       {"games/rm_8/accessories/a_7_10.png", {90, 50}, "a little blue fish lying on its own"}}}},
    {"pig",
     "games/rm_8/ready_toys/toy_8.png",
     {420, 400},
     {"games/rm_8/filling/pig_0.png", "games/rm_8/filling/pig_1.png",
      "games/rm_8/filling/pig_2.png"},
     {340, 300},
     "pink",
     "game_8_mg2_pig",
     {-43, -78},
     1,
     {{{-11, 31}}},
     0,
     -1,
     -1,
     5,
     "a sitting piglet facing a little left, big head at (-40, -60) with floppy ears, round "
     "body, curly tail; the top of the head at (-43, -78)",
     {{{"games/rm_8/accessories/a_8_0.png", choice_acc_size, "a little red party hat"},
       {"games/rm_8/accessories/a_8_1.png", choice_acc_size, "a big blue hair bow"},
       {"games/rm_8/accessories/a_8_2.png", choice_acc_size, "a flower wreath"},
       {"games/rm_8/accessories/a_8_3.png", choice_acc_size, "a golden crown"},
       {"games/rm_8/accessories/a_8_4.png", {80, 60}, "a round snout with two nostrils"}}}},
}};

// Each toy's picture files: its worn accessories plus its tray picture, if any.
static_assert([] {
  for (const StuffedToySpec& toy : stuffed_toys) {
    const int files = worn_count(toy) + choice_accessory_count - 1 + (toy.tray_picture >= 0);
    if (files != toy.picture_count) return false;
    for (int j = 0; j < toy.picture_count; ++j)
      if (toy.accessories[j].path.empty()) return false;
  }
  return true;
}());

// The toy choice screen: the finished toy stands on the table.
inline constexpr Vec2 stuf_choice_master_position{870, 540};
inline constexpr float stuf_choice_master_depth = -1;
inline constexpr Vec2 stuf_choice_table_position{460, 460};
inline constexpr Vec2 stuf_choice_toy_position{460, 290};
inline constexpr float stuf_choice_hare_y = 280;  // the hare stands 10 units higher
inline constexpr float stuf_choice_toy_scale = 0.7f;
inline constexpr float stuf_choice_toy_depth = -3;
inline constexpr Vec2 stuf_choice_fairy_position{170, 330};
inline constexpr float stuf_choice_fairy_depth = -5;
inline constexpr int stuf_choice_first_wait_frames = 10;  // timer 0, then once a second
inline constexpr int stuf_choice_wait_frames = 60;
inline constexpr int stuf_choice_accessory_draws = 4;  // toy_acces_n: uniform 0-3

// The finished toy in packaging: start (640, 290 + shift), target (464, same y).
inline constexpr std::array<float, stuffed_toy_count> stuf_pack_shift{0,  0,   -4,  0, 0,
                                                                      -8, -10, -14, 0};
inline constexpr float stuf_pack_x = 640;
inline constexpr float stuf_pack_y = 290;
inline constexpr float stuf_pack_target_x = 464;
// In the box a toy stands this much lower than on the table, where its head or an accessory
// would otherwise reach above the closed lid; the rest keep their height and show over the front.
inline constexpr std::array<float, stuffed_toy_count> stuf_pack_box_drop{10, 0,  0, 0, 8,
                                                                         20, 10, 0, 0};
inline constexpr float stuf_pack_scale = 0.45f;
inline constexpr float stuf_pack_hare_scale = 0.4f;

}  // namespace wk::game
