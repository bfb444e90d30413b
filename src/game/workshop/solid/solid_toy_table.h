// The four solid toys, in the workshop's fixed order, and the toy choice screen: the finished-toy
// pictures on the table, where they stand and how the master presents each toy.
#pragma once

#include <array>
#include <string_view>

#include "game/workshop/common/workshop_table.h"
#include "platform/geometry.h"

namespace wk::game {

// The position in this list is the toy number (`solid_toy_type`). Every per-toy table is sized
// from its own rows and checked against this list, so a new toy fails to compile until each table
// has its row (docs/tables.md lists them).
inline constexpr auto solid_toy_names =
    std::to_array<std::string_view>({"robot", "ballerina", "car", "train"});
inline constexpr int solid_toy_count = static_cast<int>(solid_toy_names.size());
inline constexpr int solid_robot = 0;
inline constexpr int solid_ballerina = 1;
inline constexpr int solid_car = 2;
inline constexpr int solid_train = 3;

// What a toy looks like once built: the asset kit composes the finished-toy picture from the
// painting parts, and the toy's box on the assembling and painting screens (design units) is where
// those parts stand. Centre and size bound every detail target and painting part of the toy.
struct SolidToyLook {
  std::string_view ready_picture;  // "ready_toys/toy_" + toy number
  PictureSize ready_size;
  Vec2 choice_position;  // on the toy choice screen
  float choice_scale;
  std::string_view presentation_line;
  Vec2 assembled_centre;  // the built toy on the assembling and painting screens
  PictureSize assembled_size;
  std::string_view look;  // what the toy is, for the asset kit
};

inline constexpr auto solid_toys = std::to_array<SolidToyLook>({
    {"games/rm_8/solid_toys/ready_toys/toy_0.png",
     {420, 400},
     {460, 270},
     0.6f,
     "toys_robot_enter",
     {632, 338},
     {260, 300},
     "a friendly wooden robot: square head with round eyes and an antenna, box body with "
     "buttons, two arms, short legs"},
    {"games/rm_8/solid_toys/ready_toys/toy_1.png",
     {420, 400},
     {480, 275},
     0.6f,
     "toys_ballerina_enter",
     {610, 346},
     {250, 320},
     "a wooden ballerina doll on a round stand: bell-shaped tutu, bodice, head with a bun, one "
     "arm raised high"},
    {"games/rm_8/solid_toys/ready_toys/toy_2.png",
     {420, 400},
     {460, 340},
     0.6f,
     "toys_car_enter",
     {612, 360},
     {340, 200},
     "a chunky wooden car seen from the front left: body, cabin with windows, four round wheels"},
    {"games/rm_8/solid_toys/ready_toys/toy_3.png",
     {420, 400},
     {460, 320},
     0.5f,
     "game_8_mg1_train",
     {630, 340},
     {300, 300},
     "a wooden steam engine facing right: long chassis, boiler with chimney, cabin with a roof at "
     "the back, small front wheels and one big driving wheel"},
});
static_assert(solid_toys.size() == solid_toy_count, "every solid toy needs its row here");

// The toy choice screen.
inline constexpr Vec2 choice_table_position{460, 430};
inline constexpr std::string_view choice_table_picture = "games/rm_8/spr_table_3.png";
inline constexpr Vec2 choice_master_position{870, 540};
inline constexpr float choice_master_depth = -1;
inline constexpr float choice_toy_depth = -3;
inline constexpr int choice_wait_frames = 60;  // timer 0: the curtain check

// The table prop: its default picture (packaging, stuffed toy choice) and its look.

}  // namespace wk::game
