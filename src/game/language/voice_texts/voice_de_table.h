// German voice lines: every line of the English table said in German, by the same name and in
// the same order, for espeak-ng's "de" voice. Warm, simple words for three- to five-year-olds.
#pragma once

#include "game/frame/voice_lines_table.h"

namespace wk::game {

// Pairs the name of each voice line with the German sentence to be spoken for it, fixed at compile
// time and shared by all files that include it. The array takes its length from voice_lines, so
// one row too many stops the build, while a missing row can pass and leave an empty entry at the
// end. A dropped row also shifts those after it: without greetings_6, game_8_enter would move from
// index 2 to 1. Adjacent literals join with nothing between them, so "nähen wir " needs its final
// space before "Kuscheltiere". Pronouns follow the toy's gender: ihn for Roboter, sie for
// Ballerina, es for Auto.
inline constexpr std::array<VoiceLineSpec, voice_lines.size()> voice_lines_de{{
    // The menu: the greetings, the fairy's introduction of the doors, her door hint.
    {"greetings_3", "Willkommen in der Spielzeugwerkstatt!"},
    {"greetings_6", "Hallo, da bist du ja wieder! Wie schön, dich zu sehen!"},
    {"game_8_enter",
     "Hinter der linken Tür bauen wir Spielzeug aus Holz. Hinter der rechten Tür nähen wir "
     "Kuscheltiere. Welche Tür nimmst du?"},
    {"game_3_and_8_choose_room", "Tippe auf eine Tür, und wir machen ein Spielzeug!"},

    // Solid toy choice: the master presents the toy.
    {"toys_robot_enter", "Schau mal, ein Roboter! Komm, wir bauen ihn zusammen."},
    {"toys_ballerina_enter", "Schau mal, eine kleine Ballerina! Komm, wir bauen sie zusammen."},
    {"toys_car_enter", "Schau mal, ein kleines Auto! Brumm! Wir bauen es."},
    {"game_8_mg1_train", "Schau mal, ein Zug! Tschu-tschu! Wir bauen ihn."},

    // Assembling: the task, then the fairy's hint for each detail.
    {"game_8_mg1_task1_repeat",
     "Nimm ein Teil vom Tablett und setz es dort hin, wo es auf das Spielzeug passt!"},
    {"toys_frame", "Das ist der Rahmen. Schieb ihn auf die Form, wo er hinpasst!"},
    {"toys_car_1", "Hier ist ein Rad für das Auto! Setz es dort hin, wo ein Rad hingehört."},
    {"toys_train_1", "Hier ist ein Rad für den Zug! Setz es dort hin, wo ein Rad hingehört."},
    {"toys_robot_0", "Wir fangen mit dem Roboter an! Leg dieses Teil auf seine Form."},
    {"toys_robot_1", "Hier ist das nächste Teil vom Roboter. Wo passt es hin?"},
    {"toys_robot_2", "Noch ein Teil für den Roboter! Schieb es an seinen Platz."},
    {"toys_robot_3", "Dieses Teil ist für den Roboter. Findest du seinen Platz?"},
    {"toys_robot_5", "Das letzte Teil! Setz es an seinen Platz, und der Roboter ist fertig."},
    {"toys_ballerina_0", "Dieses Teil ist für die Ballerina. Schieb es an seinen Platz!"},
    {"toys_ballerina_2", "Hier ist das nächste Teil von der Ballerina. Wo gehört es hin?"},
    {"toys_ballerina_3", "Noch ein Teil für die Ballerina! Leg es auf seine Form."},
    {"toys_ballerina_4", "Schau dir die Formen an der Ballerina an. Wo passt dieses Teil hin?"},
    {"toys_ballerina_5", "Das letzte Teil! Setz es an seinen Platz, und die Ballerina ist fertig."},
    {"toys_car_3", "Hier ist das nächste Teil vom Auto. Leg es auf seine Form!"},
    {"toys_car_4", "Das letzte Teil! Setz es an seinen Platz, und das Auto ist fertig."},
    {"toys_train_4", "Hier ist das nächste Teil vom Zug. Wo passt es hin?"},
    {"toys_train_5", "Noch ein Teil für den Zug! Schieb es an seinen Platz."},
    {"toys_train_6", "Dieses Teil ist für den Zug. Findest du seine Form?"},
    {"toys_train_7", "Schau dir die Formen am Zug an. Wo gehört dieses Teil hin?"},
    {"toys_train_8", "Hier ist noch ein Teil für den Zug. Setz es an seinen Platz!"},
    {"toys_train_9", "Das letzte Teil! Setz es an seinen Platz, und der Zug ist fertig."},

    // Painting.
    {"game_8_mg1_task2",
     "Jetzt malen wir an! Tippe auf einen Farbtopf und dann auf das Spielzeug."},
    {"game_8_mg1_task2_repeat",
     "Nimm eine Farbe aus einem Topf und tippe dann auf einen Teil vom Spielzeug."},

    // Packaging, step by step, and the fairy's hint for each step.
    {"game_8_mg1_task3",
     "Wir packen das Spielzeug ein! Stell eine Geschenkschachtel auf den Tisch."},
    {"game_8_mg1_task4", "Jetzt leg das Spielzeug in die Schachtel."},
    {"game_8_mg1_task5", "Tippe zweimal auf die Schachtel, dann ist das Geschenk fertig!"},
    {"game_8_mg1_task3_repeat", "Schieb eine Geschenkschachtel auf den Tisch."},
    {"game_8_mg1_task4_repeat", "Leg das Spielzeug in die Schachtel."},
    {"game_8_mg1_task5_repeat", "Tippe auf die Schachtel!"},

    // Stuffed toy choice: the master names the soft toy.
    {"game_8_mg2_bear", "Heute machen wir einen weichen Teddybären!"},
    {"game_8_mg2_chicken", "Heute machen wir ein kleines Hühnchen! Gack, gack!"},
    {"game_8_mg2_elephant", "Heute machen wir einen großen, weichen Elefanten!"},
    {"game_8_mg2_frog", "Heute machen wir einen lustigen Frosch! Quak!"},
    {"game_8_mg2_giraffe", "Heute machen wir eine große Giraffe!"},
    {"game_8_mg2_hare", "Heute machen wir einen flauschigen Hasen mit langen Ohren!"},
    {"game_8_mg2_parrot", "Heute machen wir einen bunten Papagei!"},
    {"game_8_mg2_penguin", "Heute machen wir einen kleinen Pinguin!"},
    {"game_8_mg2_pig", "Heute machen wir ein rosa Schweinchen! Grunz, grunz!"},

    // Fabric choice.
    {"game_8_mg2_fabric_selection",
     "Welche Farbe soll unser Spielzeug haben? Komm, wir suchen einen Stoff aus!"},
    {"game_8_mg2_fabric_selection_repeat", "Tippe auf eine Stoffrolle, um eine Farbe auszusuchen."},
    {"game_8_mg2_fabric_selection_right", "Ja! Genau die richtige Farbe!"},
    {"game_8_mg2_fabric_selection_wrong",
     "Eine lustige Farbe! Behalte sie, oder probier eine andere."},

    // Pattern and cutting.
    {"game_8_mg2_pattern_pulling_new",
     "Leg die Papierteile auf den Stoff. Jedes Teil kommt auf seine eigene Form."},
    {"game_8_mg2_cut_the_pieces_new",
     "Jetzt schneiden wir! Tippe auf ein Teil, und die Schere schneidet es aus."},

    // Sewing.
    {"game_8_mg2_stitch_the_contour",
     "Jetzt nähen wir! Halte deinen Finger auf der Nähmaschine, bis das Spielzeug ringsherum "
     "genäht ist."},
    {"game_8_mg2_stitch_the_contour_repeat",
     "Lass deinen Finger auf der Nähmaschine, dann näht sie."},

    // Filling and decorating.
    {"game_8_mg2_fill_with_filler",
     "Jetzt machen wir das Spielzeug schön weich! Schieb die Wolle auf das Spielzeug."},
    {"game_8_mg2_fill_with_filler_repeat", "Steck die Wolle in das Spielzeug."},
    {"game_8_mg2_decorate", "Jetzt machen wir das Spielzeug hübsch! Gib ihm etwas Schönes."},
    {"game_8_mg2_decorate_repeat", "Setz das auf das Spielzeug!"},

    // Praise when a stage is done.
    {"inspiration_yes_1", "Gut gemacht!"},
    {"inspiration_yes_2", "Prima gemacht!"},
    {"inspiration_yes_3", "Wunderbar!"},
    {"inspiration_yes_4", "Du hast es geschafft! Hurra!"},
    {"inspiration_yes_5", "Super! Das sieht toll aus!"},
    {"inspiration_yes_6", "Schöne Arbeit!"},
    {"inspiration_yes_7", "Fantastisch!"},
    {"inspiration_yes_8", "Du bist ein echter Spielzeugprofi!"},
    {"inspiration_yes_9", "Schau mal, was du gemacht hast!"},
    {"inspiration_yes_10", "Danke, dass du mir hilfst!"},

    // The exit dialog's goodbyes.
    {"goodbye_1", "Tschüss! Komm bald wieder!"},
    {"goodbye_2", "Winke, winke! Bis bald!"},
    {"goodbye_3", "Danke fürs Spielen! Tschüss!"},

    // The parents' area.
    {"parent_corner", "Willkommen in der Elternecke."},
}};

}  // namespace wk::game
