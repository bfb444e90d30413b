// Every English voice line the game speaks, by the name the screens play it under, with what is
// said. The asset kit speaks each one into en/<name>.ogg; other languages' packs use the same
// names.
#pragma once

#include <array>
#include <string_view>

namespace wk::game {

struct VoiceLineSpec {
  std::string_view name;
  std::string_view text;
};

// Spoken to children of three to five by the workshop master or the fairy: short sentences,
// simple words, always kind (a "wrong" fabric is funny, never bad).
inline constexpr std::array<VoiceLineSpec, 73> voice_lines{{
    // The menu: the greeting (first start ever, then later starts and after a language change),
    // the fairy's introduction of the two doors, and her door hint.
    {"greetings_3", "Welcome to the toy workshop!"},
    {"greetings_6", "Hello again! I am so happy to see you!"},
    {"game_8_enter",
     "Behind the left door, we build wooden toys. Behind the right door, we sew soft toys. Which "
     "door will you choose?"},
    {"game_3_and_8_choose_room", "Tap a door, and let's make a toy!"},

    // Solid toy choice: the master presents the toy that will be built.
    {"toys_robot_enter", "Look, a robot! Let's build it together."},
    {"toys_ballerina_enter", "Look, a little ballerina! Let's build her together."},
    {"toys_car_enter", "Look, a little car! Vroom! Let's build it."},
    {"game_8_mg1_train", "Look, a train! Choo-choo! Let's build it."},

    // Assembling: the task, then the fairy's hint for the detail she carries to its place.
    {"game_8_mg1_task1_repeat", "Take a piece from the tray, and put it where it fits on the toy!"},
    {"toys_frame", "This is the frame. Move it to the shape where it fits!"},
    {"toys_car_1", "Here is a wheel for the car! Put it where a wheel goes."},
    {"toys_train_1", "Here is a wheel for the train! Put it where a wheel goes."},
    {"toys_robot_0", "Let's start the robot! Put this piece on its shape."},
    {"toys_robot_1", "Here is the next piece of the robot. Where does it fit?"},
    {"toys_robot_2", "Another piece for the robot! Move it to its place."},
    {"toys_robot_3", "This piece is for the robot. Can you find its place?"},
    {"toys_robot_5", "The last piece! Put it in its place, and the robot is ready."},
    {"toys_ballerina_0", "This piece is for the ballerina. Move it to its place!"},
    {"toys_ballerina_2", "Here is the next piece of the ballerina. Where does it go?"},
    {"toys_ballerina_3", "Another piece for the ballerina! Put it on its shape."},
    {"toys_ballerina_4", "Look at the shapes on the ballerina. Where does this piece fit?"},
    {"toys_ballerina_5", "The last piece! Put it in its place, and the ballerina is ready."},
    {"toys_car_3", "Here is the next piece of the car. Put it on its shape!"},
    {"toys_car_4", "The last piece! Put it in its place, and the car is ready."},
    {"toys_train_4", "Here is the next piece of the train. Where does it fit?"},
    {"toys_train_5", "Another piece for the train! Move it to its place."},
    {"toys_train_6", "This piece is for the train. Can you find its shape?"},
    {"toys_train_7", "Look at the shapes on the train. Where does this piece go?"},
    {"toys_train_8", "Here is one more piece for the train. Put it in its place!"},
    {"toys_train_9", "The last piece! Put it in its place, and the train is ready."},

    // Painting: the task when the pots appear, and the fairy's hint at a pot or an unpainted part.
    {"game_8_mg1_task2", "Now let's paint! Tap a paint pot, then tap the toy to paint it."},
    {"game_8_mg1_task2_repeat", "Pick a colour from a pot, then tap a part of the toy."},

    // Packaging, spoken by the master step by step, and the fairy's hint for each step.
    {"game_8_mg1_task3", "Let's wrap up the toy! Put a gift box on the table."},
    {"game_8_mg1_task4", "Now put the toy into the box."},
    {"game_8_mg1_task5", "Tap the box two times to finish the present!"},
    {"game_8_mg1_task3_repeat", "Move a gift box onto the table."},
    {"game_8_mg1_task4_repeat", "Put the toy into the box."},
    {"game_8_mg1_task5_repeat", "Tap the box!"},

    // Stuffed toy choice: the master names the soft toy that will be sewn.
    {"game_8_mg2_bear", "Today we are making a soft teddy bear!"},
    {"game_8_mg2_chicken", "Today we are making a little chicken! Cluck, cluck!"},
    {"game_8_mg2_elephant", "Today we are making a big, soft elephant!"},
    {"game_8_mg2_frog", "Today we are making a jolly frog! Ribbit!"},
    {"game_8_mg2_giraffe", "Today we are making a tall giraffe!"},
    {"game_8_mg2_hare", "Today we are making a fluffy hare with long ears!"},
    {"game_8_mg2_parrot", "Today we are making a bright parrot!"},
    {"game_8_mg2_penguin", "Today we are making a little penguin!"},
    {"game_8_mg2_pig", "Today we are making a pink piggy! Oink, oink!"},

    // Fabric choice: the task before the rolls appear, the hint at a roll, and whether the chosen
    // fabric is the toy's own colour.
    {"game_8_mg2_fabric_selection", "What colour shall our toy be? Let's choose a fabric!"},
    {"game_8_mg2_fabric_selection_repeat", "Tap a roll of fabric to pick a colour."},
    {"game_8_mg2_fabric_selection_right", "Yes! Just the right colour!"},
    {"game_8_mg2_fabric_selection_wrong", "A funny colour! Keep it, or try another."},

    // Pattern and cutting, spoken by the master and given again as the fairy's hints.
    {"game_8_mg2_pattern_pulling_new",
     "Put the paper pieces on the fabric. Each piece goes on its own shape."},
    {"game_8_mg2_cut_the_pieces_new",
     "Now let's cut! Tap a piece, and the scissors will cut it out."},

    // Sewing: the task and the fairy's hint at the machine.
    {"game_8_mg2_stitch_the_contour",
     "Now let's sew! Hold your finger on the sewing machine until the toy is sewn all around."},
    {"game_8_mg2_stitch_the_contour_repeat", "Keep your finger on the sewing machine to sew."},

    // Filling and decorating: the two tasks and the fairy's hints for them.
    {"game_8_mg2_fill_with_filler", "Let's make the toy soft! Move the wool onto the toy."},
    {"game_8_mg2_fill_with_filler_repeat", "Put the wool into the toy."},
    {"game_8_mg2_decorate", "Now let's make the toy pretty! Put something nice on it."},
    {"game_8_mg2_decorate_repeat", "Put this on the toy!"},

    // Praise when a stage is done; a screen picks one of the ten at random.
    {"inspiration_yes_1", "Well done!"},
    {"inspiration_yes_2", "Great job!"},
    {"inspiration_yes_3", "Wonderful!"},
    {"inspiration_yes_4", "You did it! Hooray!"},
    {"inspiration_yes_5", "Super! That looks lovely!"},
    {"inspiration_yes_6", "Beautiful work!"},
    {"inspiration_yes_7", "Fantastic!"},
    {"inspiration_yes_8", "You are a real toymaker!"},
    {"inspiration_yes_9", "Look what you made!"},
    {"inspiration_yes_10", "Thank you for helping me!"},

    // The exit dialog: one of three goodbyes before the game closes.
    {"goodbye_1", "Goodbye! Come back soon!"},
    {"goodbye_2", "Bye-bye! See you soon!"},
    {"goodbye_3", "Thanks for playing! Bye!"},

    // The parents' area, entered past the arithmetic gate.
    {"parent_corner", "Welcome to the parents' corner."},
}};

// Where a language's line lives in the data folder: <language>/<name>.ogg.
inline constexpr std::string_view voice_line_extension = ".ogg";

}  // namespace wk::game
