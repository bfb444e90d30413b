// Painting: the separately tinted part pictures every solid toy is made of, which of them take
// paint and which are painted together, the eight paints offered per toy, where the pots stand,
// the board and the next-stage button, and where each part stands when the toy is packed.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/workshop/solid/solid_toy_table.h"

namespace wk::game {

// Equal to detail_placed_scale, so a toy keeps its size between assembling and painting; change
// both together. A 200 by 130 picture covers 220 by 143 on the toy.
inline constexpr float part_scale = 1.1f;  // parts stand on the toy at this scale

// One layer of a painted toy. Links, uncounted parts and packing positions all refer to a part by
// its place in the toy's array, so inserting or reordering rows means renumbering those too.
struct SolidPartSpec {
  std::string_view name;     // toy name + "_" + k
  std::string_view picture;  // "games/rm_8/solid_toys/parts/" + name + ".png"
  PictureSize size;
  // Layers of one piece share the same spot and picture size, so they line up without offsets of
  // their own: the robot's body box and its button panel both stand at 635, 344.
  Vec2 at;
  // The lower value is drawn in front. The robot's button panel at -7 therefore covers the body
  // box at -6; a trim must stay below the depth of what it decorates.
  float depth;
  bool
      paintable;  // drawn tinted with its paint and touched on its pixels; else as drawn, untouched
  // Painted pictures are drawn in pale natural wood so that any paint shows true; the others keep
  // their own colours (eyes, tyres, windows, trims).
  std::string_view look;
};

// Five of the eleven parts take paint: 2, 3, 5, 7 and 9. None are linked or left out, so each is
// worth 20 percent of the painted share and four of them make exactly 80.
inline constexpr std::array<SolidPartSpec, 11> robot_parts{{
    {"robot_0",
     "games/rm_8/solid_toys/parts/robot_0.png",
     {150, 170},
     {663, 368},
     -4,
     false,
     "back plate in dark wood with rivets"},
    {"robot_1",
     "games/rm_8/solid_toys/parts/robot_1.png",
     {120, 90},
     {630, 448},
     -4,
     false,
     "the legs' joints and soles"},
    {"robot_2",
     "games/rm_8/solid_toys/parts/robot_2.png",
     {120, 90},
     {630, 448},
     -5,
     true,
     "the two legs"},
    {"robot_3",
     "games/rm_8/solid_toys/parts/robot_3.png",
     {60, 130},
     {552, 340},
     -4,
     true,
     "the left arm"},
    {"robot_4",
     "games/rm_8/solid_toys/parts/robot_4.png",
     {60, 130},
     {552, 340},
     -5,
     false,
     "the left arm's elbow ring and claw"},
    {"robot_5",
     "games/rm_8/solid_toys/parts/robot_5.png",
     {140, 130},
     {635, 344},
     -6,
     true,
     "the body box"},
    {"robot_6",
     "games/rm_8/solid_toys/parts/robot_6.png",
     {140, 130},
     {635, 344},
     -7,
     false,
     "the body's button panel"},
    {"robot_7",
     "games/rm_8/solid_toys/parts/robot_7.png",
     {60, 120},
     {682, 391},
     -7,
     true,
     "the right arm"},
    {"robot_8",
     "games/rm_8/solid_toys/parts/robot_8.png",
     {60, 120},
     {682, 391},
     -8,
     false,
     "the right arm's elbow ring and claw"},
    {"robot_9",
     "games/rm_8/solid_toys/parts/robot_9.png",
     {120, 110},
     {638, 231},
     -7,
     true,
     "the head"},
    {"robot_10",
     "games/rm_8/solid_toys/parts/robot_10.png",
     {120, 110},
     {638, 231},
     -8,
     false,
     "the face: eyes, smile, antenna"},
}};

// Parts 0 and 4 are also used while assembling, where ballerina_stand_pieces repeats their
// pictures, sizes and spot. A change to any of these has to be made there as well, or the stand
// will jump between the two stages.
inline constexpr std::array<SolidPartSpec, 9> ballerina_parts{{
    {"ballerina_0",
     "games/rm_8/solid_toys/parts/ballerina_0.png",
     {200, 130},
     {583, 436},
     -4,
     true,
     "the stand's top"},
    {"ballerina_1",
     "games/rm_8/solid_toys/parts/ballerina_1.png",
     {80, 110},
     {685, 258},
     -4,
     true,
     "the raised arm's sleeve"},
    {"ballerina_2",
     "games/rm_8/solid_toys/parts/ballerina_2.png",
     {200, 130},
     {583, 436},
     -5,
     true,
     "the skirt's lower frill"},
    {"ballerina_3",
     "games/rm_8/solid_toys/parts/ballerina_3.png",
     {80, 110},
     {685, 258},
     -5,
     true,
     "the raised arm's glove"},
    {"ballerina_4",
     "games/rm_8/solid_toys/parts/ballerina_4.png",
     {200, 130},
     {583, 436},
     -6,
     true,
     "the stand's rim"},
    {"ballerina_5",
     "games/rm_8/solid_toys/parts/ballerina_5.png",
     {200, 130},
     {583, 436},
     -7,
     false,
     "the tutu's lace edge"},
    {"ballerina_6",
     "games/rm_8/solid_toys/parts/ballerina_6.png",
     {80, 110},
     {685, 258},
     -6,
     false,
     "the raised hand and its outline"},
    {"ballerina_7",
     "games/rm_8/solid_toys/parts/ballerina_7.png",
     {130, 220},
     {594, 305},
     -8,
     false,
     "the face, the hair bun and the arm on the hip"},
    {"ballerina_8",
     "games/rm_8/solid_toys/parts/ballerina_8.png",
     {130, 220},
     {594, 305},
     -8,
     true,
     "the bodice"},
}};

// Each wheel is two layers, a fixed 76 wide tyre and a paintable 56 wide hub one depth step in
// front of it, so a rim of tyre stays visible around the paint. The back pairs at -4 and -5 lie
// behind the chassis at -6, the front pairs at -8 and -9 before it. The wheel centres match
// car_wheel_spots.
inline constexpr std::array<SolidPartSpec, 12> car_parts{{
    {"car_0",
     "games/rm_8/solid_toys/parts/car_0.png",
     {76, 76},
     {479, 368},
     -4,
     false,
     "back left tyre"},
    {"car_1",
     "games/rm_8/solid_toys/parts/car_1.png",
     {76, 76},
     {623, 293},
     -4,
     false,
     "back right tyre"},
    {"car_2",
     "games/rm_8/solid_toys/parts/car_2.png",
     {56, 56},
     {479, 368},
     -5,
     true,
     "back left hub"},
    {"car_3",
     "games/rm_8/solid_toys/parts/car_3.png",
     {56, 56},
     {623, 293},
     -5,
     true,
     "back right hub"},
    {"car_4",
     "games/rm_8/solid_toys/parts/car_4.png",
     {240, 120},
     {614, 359},
     -6,
     false,
     "the chassis"},
    {"car_5",
     "games/rm_8/solid_toys/parts/car_5.png",
     {110, 80},
     {678, 325},
     -7,
     false,
     "the windows"},
    {"car_6",
     "games/rm_8/solid_toys/parts/car_6.png",
     {220, 150},
     {616, 332},
     -8,
     true,
     "the body with the cabin"},
    {"car_7",
     "games/rm_8/solid_toys/parts/car_7.png",
     {220, 150},
     {616, 332},
     -9,
     false,
     "the body's door lines, headlights and bumper"},
    {"car_8",
     "games/rm_8/solid_toys/parts/car_8.png",
     {76, 76},
     {599, 426},
     -8,
     false,
     "front left tyre"},
    {"car_9",
     "games/rm_8/solid_toys/parts/car_9.png",
     {76, 76},
     {745, 351},
     -8,
     false,
     "front right tyre"},
    {"car_10",
     "games/rm_8/solid_toys/parts/car_10.png",
     {56, 56},
     {599, 426},
     -9,
     true,
     "front left hub"},
    {"car_11",
     "games/rm_8/solid_toys/parts/car_11.png",
     {56, 56},
     {745, 351},
     -9,
     true,
     "front right hub"},
}};

// Every part but the lamp takes paint and none are linked, which gives seven counted parts: five
// painted are about 71 percent, six about 86. The three wheels stand on the near-side spots of the
// assembling table; their far-side copies have no part here.
inline constexpr std::array<SolidPartSpec, 8> train_parts{{
    {"train_0",
     "games/rm_8/solid_toys/parts/train_0.png",
     {240, 130},
     {627, 314},
     -4,
     true,
     "the boiler with its dome"},
    {"train_1",
     "games/rm_8/solid_toys/parts/train_1.png",
     {62, 62},
     {599, 455},
     -8,
     true,
     "the front small wheel"},
    {"train_2",
     "games/rm_8/solid_toys/parts/train_2.png",
     {62, 62},
     {655, 422},
     -7,
     true,
     "the second small wheel"},
    {"train_3",
     "games/rm_8/solid_toys/parts/train_3.png",
     {88, 88},
     {724, 373},
     -6,
     true,
     "the big driving wheel"},
    {"train_4",
     "games/rm_8/solid_toys/parts/train_4.png",
     {50, 40},
     {726, 272},
     -5,
     false,
     "the front lamp"},
    {"train_5",
     "games/rm_8/solid_toys/parts/train_5.png",
     {60, 80},
     {676, 198},
     -5,
     true,
     "the chimney"},
    {"train_6",
     "games/rm_8/solid_toys/parts/train_6.png",
     {120, 110},
     {557, 395},
     -5,
     true,
     "the cabin and its step"},
    {"train_7",
     "games/rm_8/solid_toys/parts/train_7.png",
     {130, 60},
     {541, 288},
     -6,
     true,
     "the cabin roof"},
}};

// Parts that always carry the same paint (indices into the toy's parts).
struct LinkedParts {
  // Unused places hold 0, which is also a valid part index, so only the first `count` entries may
  // be read.
  std::array<int, 4> parts;
  int count;
};
// The stand's top and rim, parts 0 and 4; the last two zeros are filler.
inline constexpr std::array<LinkedParts, 1> ballerina_links{{{{0, 4, 0, 0}, 2}}};
// The four hubs: 2 and 3 at the back, 10 and 11 at the front. Painting one colours the whole set.
inline constexpr std::array<LinkedParts, 1> car_links{{{{2, 3, 10, 11}, 4}}};

// Everything the painting and packing stages need for one toy. The spans only point at the arrays
// above, which live for the whole program, so copying a row is cheap and nothing has to be freed.
struct SolidToyParts {
  std::span<const SolidPartSpec> parts;
  std::span<const LinkedParts> links;
  // Paintable parts left out of the painted share: a set of linked parts counts once.
  std::array<int, 3> not_counted;
  // How many entries of not_counted are real. The filler zeros would otherwise leave out part 0.
  int not_counted_count;
  // The order is the pot order, so swapping two names swaps two pots. A row with fewer than eight
  // names still compiles and leaves the remaining ones empty.
  std::array<std::string_view, 8> paints;  // pot 0 to pot 7
  // Where each part stands in packaging, before the figure is moved; drawn at the figure's scale.
  std::span<const Vec2> packing;
};

// One position per entry of robot_parts, in the same order. The layout is the painting one shrunk
// to about 0.4: from head to back plate is 25 by 137 there and 10 by 55 here. Layers that share a
// spot on the toy must share one here too, or they come apart in the box.
inline constexpr std::array<Vec2, 11> robot_packing{{{658, 297},
                                                     {646, 329},
                                                     {646, 329},
                                                     {616, 283},
                                                     {616, 283},
                                                     {647, 288},
                                                     {647, 288},
                                                     {667, 307},
                                                     {667, 307},
                                                     {648, 242},
                                                     {648, 242}}};
// Nine parts but only three positions: the stand and skirt layers, the raised arm's layers, and
// the upper body.
inline constexpr std::array<Vec2, 9> ballerina_packing{{{627, 333},
                                                        {663, 267},
                                                        {627, 333},
                                                        {663, 267},
                                                        {627, 333},
                                                        {627, 333},
                                                        {663, 267},
                                                        {630, 285},
                                                        {630, 285}}};
// Each hub repeats its tyre's position: entries 0 and 2, 1 and 3, 8 and 10, 9 and 11. Move them in
// pairs.
inline constexpr std::array<Vec2, 12> car_packing{{{598, 335},
                                                   {642, 311},
                                                   {598, 335},
                                                   {642, 311},
                                                   {640, 333},
                                                   {660, 322},
                                                   {640, 324},
                                                   {640, 324},
                                                   {634, 354},
                                                   {681, 331},
                                                   {634, 354},
                                                   {681, 331}}};
// No two train parts share a spot, so all eight positions differ.
inline constexpr std::array<Vec2, 8> train_packing{{{644, 316},
                                                    {637, 355},
                                                    {653, 346},
                                                    {672, 330},
                                                    {672, 305},
                                                    {658, 286},
                                                    {626, 338},
                                                    {621, 310}}};

// Indexed by toy number, so the rows must keep the order of solid_toy_names. For the car, leaving
// out hubs 3, 10 and 11 lets hub 2 stand for the linked set; with the body that makes two counted
// parts, and one of them alone is only 50 percent.
inline constexpr auto solid_toy_parts = std::to_array<SolidToyParts>({
    {robot_parts,
     {},
     {0, 0, 0},
     0,
     {"blue", "red", "green", "black", "orange", "yellow", "lightblue", "white"},
     robot_packing},
    {ballerina_parts,
     ballerina_links,
     {0, 0, 0},
     0,
     {"blue", "red", "green", "yellow", "brown", "pink", "lightblue", "white"},
     ballerina_packing},
    {car_parts,
     car_links,
     {3, 10, 11},
     3,
     {"blue", "red", "green", "orange", "black", "white", "lightblue", "grey"},
     car_packing},
    {train_parts,
     {},
     {0, 0, 0},
     0,
     {"blue", "red", "green", "white", "orange", "black", "yellow", "lightblue"},
     train_packing},
});
// This checks the number of rows only. Row order, and a packing list as long as its parts list,
// have to be kept by hand; a toy with more than 12 parts also needs a larger solid_max_parts.
static_assert(solid_toy_parts.size() == solid_toy_count, "every solid toy needs its row here");
// The most parts any toy has (the size of the stored colours).
inline constexpr int solid_max_parts = 12;

// The paint pots: picture by paint name, the layout on the board (x from the visible area's left
// edge), the pulse of the selected pot and its halo.
inline constexpr std::string_view paint_pot_folder = "games/rm_8/solid_toys/paints/";
inline constexpr PictureSize paint_pot_size{76, 90};
inline constexpr std::string_view paint_pot_look =
    "a small round wooden paint pot, open, full to the brim with its paint (the paint's palette "
    "colour); drawn as it is, never tinted";
// Has to equal the length of the paints array in SolidToyParts, which spells out its own 8.
inline constexpr int paint_pot_count = 8;
inline constexpr float pot_x = 120;
inline constexpr float pot_column_step = 80;
// Both pots of a row have the same shift, and it drops by 30 from row to row, so the block of pots
// slants instead of standing square.
inline constexpr std::array<float, paint_pot_count> pot_shift{90, 90, 60, 60, 30, 30, 0, 0};
inline constexpr float pot_y = 215;
// Pots 0 and 1 stand at 215, 2 and 3 at 215 + 2 * 42 = 299, then 383 and 467. Rows are thus 84
// apart, slightly less than the 90 height of a pot picture.
inline constexpr float pot_row_step = 42;  // per index, minus the same for odd ones: rows of two
inline constexpr float pot_depth = -5;
// The way from the top of the pulse, 1.25, back to the resting 1.05 is four steps. Since 0.05 has
// no exact float value, code that steps towards these limits should clamp or compare by order, not
// test for equality.
inline constexpr float pot_pulse_step = 0.05f;
inline constexpr float pot_pulse_top = 1.25f;
inline constexpr float pot_selected_rest = 1.05f;
inline constexpr float pot_halo_extra = 0.14f;

inline constexpr std::string_view paint_board_picture = "games/rm_8/spr_board.png";
inline constexpr PictureSize paint_board_size{300, 380};
inline constexpr float paint_board_x = 200;  // from the visible area's left edge
inline constexpr float paint_board_y = 380;

// On a scale of 0 to 100, not a fraction, so a share must be multiplied by 100 before it is
// compared.
inline constexpr float paint_share_for_button = 80;  // percent of the counted parts
// Counted in frames: 600, which is ten seconds at 60 frames a second. The later hints use 720, or
// twelve seconds.
inline constexpr int paint_first_hint_frames = 10 * 60;
inline constexpr int paint_hint_frames = 12 * 60;
// Below every part depth, the lowest being -9 on the car, and below the pots at -5, so the fairy
// flies in front of them all.
inline constexpr float paint_fairy_depth = -12;
inline constexpr float paint_fairy_below_button = 40;
inline constexpr std::string_view paint_task_line = "game_8_mg1_task2";
inline constexpr std::string_view paint_hint_line = "game_8_mg1_task2_repeat";

}  // namespace wk::game
