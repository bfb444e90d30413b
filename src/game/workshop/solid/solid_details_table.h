// Assembling: every detail of every solid toy, where it goes on the toy, its outline, the group it
// is offered in, the wheel spots, the extra pieces that replace some details once placed, and the
// stage's timings. The asset kit draws each detail and its outline from these numbers.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/workshop/solid/solid_toy_table.h"

namespace wk::game {

// Details stand on the toy at this scale; the picture sizes below are at scale 1.
inline constexpr float detail_placed_scale = 1.1f;

struct SolidDetailSpec {
  std::string_view name;     // toy name + "_" + k
  std::string_view picture;  // "games/rm_8/solid_toys/details/" + name + ".png"
  std::string_view outline;  // "games/rm_8/solid_toys/outlines/" + name + ".png", same size
  PictureSize size;
  Vec2 target;            // centre of the detail on the built toy
  float depth;            // on the toy
  int group;              // details of one group are offered together, groups in order
  std::string_view hint;  // the fairy's line when she carries it to its place
  std::string_view look;  // what the picture shows
};

inline constexpr std::array<SolidDetailSpec, 6> robot_details{{
    {"robot_0",
     "games/rm_8/solid_toys/details/robot_0.png",
     "games/rm_8/solid_toys/outlines/robot_0.png",
     {150, 170},
     {663, 368},
     -5,
     0,
     "toys_robot_0",
     "back plate: a rounded wooden box behind the body, a row of rivets"},
    {"robot_1",
     "games/rm_8/solid_toys/details/robot_1.png",
     "games/rm_8/solid_toys/outlines/robot_1.png",
     {120, 90},
     {630, 448},
     -4,
     1,
     "toys_robot_1",
     "legs: two short legs with round feet"},
    {"robot_2",
     "games/rm_8/solid_toys/details/robot_2.png",
     "games/rm_8/solid_toys/outlines/robot_2.png",
     {140, 130},
     {635, 344},
     -6,
     2,
     "toys_robot_2",
     "body: a box with a panel of three round buttons"},
    {"robot_3",
     "games/rm_8/solid_toys/details/robot_3.png",
     "games/rm_8/solid_toys/outlines/robot_3.png",
     {60, 130},
     {552, 340},
     -4,
     3,
     "toys_robot_3",
     "left arm raised a little, ending in a round claw"},
    {"robot_4",
     "games/rm_8/solid_toys/details/robot_4.png",
     "games/rm_8/solid_toys/outlines/robot_4.png",
     {60, 120},
     {682, 391},
     -7,
     3,
     "toys_robot_3",
     "right arm hanging down, ending in a round claw"},
    {"robot_5",
     "games/rm_8/solid_toys/details/robot_5.png",
     "games/rm_8/solid_toys/outlines/robot_5.png",
     {120, 110},
     {638, 231},
     -7,
     4,
     "toys_robot_5",
     "head: rounded square with two round eyes, a smile and an antenna"},
}};

inline constexpr std::array<SolidDetailSpec, 6> ballerina_details{{
    {"ballerina_0",
     "games/rm_8/solid_toys/details/ballerina_0.png",
     "games/rm_8/solid_toys/outlines/ballerina_0.png",
     {200, 120},
     {583, 436},
     -4,
     0,
     "toys_ballerina_0",
     "round stand with a wide rim, like a music box"},
    {"ballerina_1",
     "games/rm_8/solid_toys/details/ballerina_1.png",
     "games/rm_8/solid_toys/outlines/ballerina_1.png",
     {80, 110},
     {685, 258},
     -4,
     0,
     "toys_ballerina_0",
     "arm raised up and out to the right, open hand"},
    {"ballerina_2",
     "games/rm_8/solid_toys/details/ballerina_2.png",
     "games/rm_8/solid_toys/outlines/ballerina_2.png",
     {90, 100},
     {622, 445},
     -6,
     1,
     "toys_ballerina_2",
     "right half of the skirt's lower frill"},
    {"ballerina_3",
     "games/rm_8/solid_toys/details/ballerina_3.png",
     "games/rm_8/solid_toys/outlines/ballerina_3.png",
     {90, 100},
     {562, 430},
     -5,
     2,
     "toys_ballerina_3",
     "left half of the skirt's lower frill"},
    {"ballerina_4",
     "games/rm_8/solid_toys/details/ballerina_4.png",
     "games/rm_8/solid_toys/outlines/ballerina_4.png",
     {190, 120},
     {583, 436},
     -7,
     3,
     "toys_ballerina_4",
     "the tutu: a wide layered skirt"},
    {"ballerina_5",
     "games/rm_8/solid_toys/details/ballerina_5.png",
     "games/rm_8/solid_toys/outlines/ballerina_5.png",
     {130, 220},
     {594, 305},
     -10,
     4,
     "toys_ballerina_5",
     "bodice, head with a bun and a smile, the left arm on the hip"},
}};

inline constexpr std::array<SolidDetailSpec, 5> car_details{{
    {"car_0",
     "games/rm_8/solid_toys/details/car_0.png",
     "games/rm_8/solid_toys/outlines/car_0.png",
     {240, 120},
     {614, 359},
     -5,
     0,
     "toys_frame",
     "the frame: a flat chassis with both axles"},
    {"car_1",
     "games/rm_8/solid_toys/details/car_1.png",
     "games/rm_8/solid_toys/outlines/car_1.png",
     {76, 76},
     {599, 426},
     -6,
     1,
     "toys_car_1",
     "a round wheel: dark tyre, light hub"},
    {"car_2",
     "games/rm_8/solid_toys/details/car_2.png",
     "games/rm_8/solid_toys/outlines/car_2.png",
     {76, 76},
     {745, 351},
     -6,
     1,
     "toys_car_1",
     "a round wheel: dark tyre, light hub"},
    {"car_3",
     "games/rm_8/solid_toys/details/car_3.png",
     "games/rm_8/solid_toys/outlines/car_3.png",
     {200, 110},
     {654, 348},
     -7,
     2,
     "toys_car_3",
     "the lower body with the bonnet"},
    {"car_4",
     "games/rm_8/solid_toys/details/car_4.png",
     "games/rm_8/solid_toys/outlines/car_4.png",
     {220, 150},
     {616, 332},
     -8,
     3,
     "toys_car_4",
     "the whole upper body with the cabin and its windows"},
}};

inline constexpr std::array<SolidDetailSpec, 10> train_details{{
    {"train_0",
     "games/rm_8/solid_toys/details/train_0.png",
     "games/rm_8/solid_toys/outlines/train_0.png",
     {280, 80},
     {620, 378},
     -4,
     0,
     "toys_frame",
     "the frame: a long chassis with buffers at both ends"},
    {"train_1",
     "games/rm_8/solid_toys/details/train_1.png",
     "games/rm_8/solid_toys/outlines/train_1.png",
     {62, 62},
     {599, 455},
     -10,
     1,
     "toys_train_1",
     "a small wheel with spokes"},
    {"train_2",
     "games/rm_8/solid_toys/details/train_2.png",
     "games/rm_8/solid_toys/outlines/train_2.png",
     {62, 62},
     {655, 422},
     -9,
     1,
     "toys_train_1",
     "a small wheel with spokes"},
    {"train_3",
     "games/rm_8/solid_toys/details/train_3.png",
     "games/rm_8/solid_toys/outlines/train_3.png",
     {88, 88},
     {724, 373},
     -8,
     1,
     "toys_train_1",
     "the big driving wheel with spokes"},
    {"train_4",
     "games/rm_8/solid_toys/details/train_4.png",
     "games/rm_8/solid_toys/outlines/train_4.png",
     {120, 60},
     {577, 402},
     -5,
     2,
     "toys_train_4",
     "the cabin floor with a step"},
    {"train_5",
     "games/rm_8/solid_toys/details/train_5.png",
     "games/rm_8/solid_toys/outlines/train_5.png",
     {170, 90},
     {663, 348},
     -6,
     3,
     "toys_train_5",
     "the boiler: a round barrel lying on the chassis"},
    {"train_6",
     "games/rm_8/solid_toys/details/train_6.png",
     "games/rm_8/solid_toys/outlines/train_6.png",
     {150, 70},
     {627, 314},
     -7,
     4,
     "toys_train_6",
     "the boiler top with a steam dome and the chimney"},
    {"train_7",
     "games/rm_8/solid_toys/details/train_7.png",
     "games/rm_8/solid_toys/outlines/train_7.png",
     {100, 120},
     {563, 352},
     -8,
     5,
     "toys_train_7",
     "the cabin walls with a round window"},
    {"train_8",
     "games/rm_8/solid_toys/details/train_8.png",
     "games/rm_8/solid_toys/outlines/train_8.png",
     {110, 60},
     {557, 395},
     -9,
     6,
     "toys_train_8",
     "the cabin front panel"},
    {"train_9",
     "games/rm_8/solid_toys/details/train_9.png",
     "games/rm_8/solid_toys/outlines/train_9.png",
     {130, 44},
     {541, 288},
     -10,
     7,
     "toys_train_9",
     "the cabin roof"},
}};

// One spot a wheel can go to. Placing a wheel there puts a copy of it on the partner spot, at the
// copy depth. Spots are tested in the order listed.
struct WheelSpot {
  Vec2 at;
  float depth;
  int partner;  // index of the partner spot in the family
  float copy_depth;
};

struct WheelFamily {
  std::array<std::string_view, 3> members;  // empty names are unused
  std::span<const WheelSpot> spots;
};

inline constexpr std::array<WheelSpot, 4> car_wheel_spots{{
    {{599, 426}, -6, 2, -4},  // A, front left; partner C
    {{745, 351}, -6, 3, -4},  // B, front right; partner D
    {{479, 368}, -3, 0, -7},  // C, back left; partner A
    {{623, 293}, -3, 1, -7},  // D, back right; partner B
}};
inline constexpr std::array<WheelSpot, 4> train_small_wheel_spots{{
    {{599, 455}, -10, 2, -4},
    {{655, 422}, -9, 3, -4},
    {{511, 408}, -3, 0, -10},
    {{569, 376}, -3, 1, -9},
}};
inline constexpr std::array<WheelSpot, 2> train_big_wheel_spots{{
    {{724, 373}, -8, 1, -4},
    {{641, 335}, -3, 0, -8},
}};

inline constexpr std::array<WheelFamily, 3> wheel_families{{
    {{"car_1", "car_2", ""}, car_wheel_spots},
    {{"train_1", "train_2", ""}, train_small_wheel_spots},
    {{"train_3", "", ""}, train_big_wheel_spots},
}};
// A wheel's copy and the second outline carry the wheel's name with this appended.
inline constexpr std::string_view wheel_copy_suffix = "_1";
inline constexpr float wheel_partner_outline_depth = -3;

// Pictures that stand in for details once they are placed.
struct ExtraPieceSpec {
  std::string_view picture;
  PictureSize size;
  Vec2 at;  // where it stands on the toy
  float depth;
  std::string_view look;
};
// "ballerina_0" placed: these three replace it at its spot. The first two are the ballerina's
// painting parts 4 and 0 (their sizes are in the painting table).
inline constexpr std::array<ExtraPieceSpec, 3> ballerina_stand_pieces{{
    {"games/rm_8/solid_toys/parts/ballerina_4.png", {200, 130}, {583, 436}, -8, "the stand's rim"},
    {"games/rm_8/solid_toys/parts/ballerina_0.png", {200, 130}, {583, 436}, -4, "the stand's top"},
    {"games/rm_8/solid_toys/spr_0.png",
     {200, 130},
     {583, 436},
     -9,
     "the stand's golden trim and shine, drawn over the rim"},
}};
// "car_3" placed: its picture becomes this one (the body with room for the cabin).
inline constexpr ExtraPieceSpec car_body_piece{"games/rm_8/solid_toys/spr_1.png",
                                               {200, 110},
                                               {654, 348},
                                               -7,
                                               "the lower body with a hollow where the cabin sits"};
// "car_4" placed: this is added and the placed "car_3" goes (the cabin covers it).
inline constexpr ExtraPieceSpec car_front_piece{"games/rm_8/solid_toys/spr_2.png",
                                                {110, 80},
                                                {698, 372},
                                                -9,
                                                "the bonnet front with two round headlights"};

struct SolidToyDetails {
  std::span<const SolidDetailSpec> details;
  int group_count;
};
inline constexpr auto solid_toy_details = std::to_array<SolidToyDetails>({
    {robot_details, 5},
    {ballerina_details, 5},
    {car_details, 4},
    {train_details, 8},
});
static_assert(solid_toy_details.size() == solid_toy_count, "every solid toy needs its row here");

// The tray along the left edge: the x of every detail from the visible area's left edge, and the
// y of each place for a group of one, two or three details.
inline constexpr float detail_tray_x = 100;
inline constexpr std::array<float, 1> tray_y_of_one{287};
inline constexpr std::array<float, 2> tray_y_of_two{173, 430};
inline constexpr std::array<float, 3> tray_y_of_three{96, 288, 480};
inline constexpr float detail_tray_depth = -4;
inline constexpr float detail_held_depth = -11;
// A detail whose picture, at the placed scale, is this wide or this tall waits in the tray at the
// small scale; others at the placed scale.
inline constexpr float tray_big_width = 187;
inline constexpr float tray_big_height = 201;
inline constexpr float tray_small_scale = 0.6f;
// Every detail in the tray is touched by the same square, whatever its picture (drawn at the
// placed scale), so small details are as easy to pick up as big ones.
inline constexpr float detail_mask_side = 150;
inline constexpr float tray_width = 200;
inline constexpr float tray_opacity = 0.7f;

inline constexpr float detail_fade_in_step = 0.1f;
inline constexpr float outline_fade_in_step = 0.06f;
inline constexpr float detail_grow_step = 0.1f;
inline constexpr float detail_return_shrink_step = 0.2f;
inline constexpr float detail_near_tray = 100;  // horizontal distance
inline constexpr float snap_distance = 50;      // a drop nearer than this snaps
inline constexpr float return_base_speed = 15;  // plus the distance / return_speed_divisor
inline constexpr float return_speed_divisor = 20;

inline constexpr int assemble_first_hint_frames = 15 * 60;
inline constexpr int assemble_hint_frames = 20 * 60;
inline constexpr int assemble_after_release_frames = 10 * 60;
inline constexpr float assemble_fairy_depth = -12;
inline constexpr std::string_view assemble_task_line = "game_8_mg1_task1_repeat";

}  // namespace wk::game
