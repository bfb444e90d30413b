// Italian voice lines: every line of the English table said in Italian, by the same name and in
// the same order, for espeak-ng's "it" voice. Warm, simple words for three- to five-year-olds.
#pragma once

#include "game/frame/voice_lines_table.h"

namespace wk::game {

// Holds the Italian wording for each voice line name in a constant array sized by voice_lines,
// where position as well as name has to match the English table. Rows swapped or misnamed still
// compile, since only a surplus row breaks the build. Endings follow the noun they refer to, so a
// sentence can't be reused for another toy by changing the noun alone: in toys_car_4 "Mettilo"
// agrees with "pezzo" but "pronta" with "macchinina", while toys_train_9 needs "pronto" for
// "trenino". Instructions address one child, as in "Tocca" and "scegli", though the two welcomes
// use the plural "Benvenuti".
inline constexpr std::array<VoiceLineSpec, voice_lines.size()> voice_lines_it{{
    // The menu: the greetings, the fairy's introduction of the doors, her door hint.
    {"greetings_3", "Benvenuti nel laboratorio!"},
    {"greetings_6", "Ciao di nuovo! Che bello rivederti!"},
    {"game_8_enter",
     "Dietro la porta di sinistra costruiamo giocattoli di legno. Dietro la porta di destra "
     "cuciamo pupazzi morbidi. Quale porta scegli?"},
    {"game_3_and_8_choose_room", "Tocca una porta, e facciamo un giocattolo!"},

    // Solid toy choice: the master presents the toy.
    {"toys_robot_enter", "Guarda, un robot! Costruiamolo insieme."},
    {"toys_ballerina_enter", "Guarda, una piccola ballerina! Costruiamola insieme."},
    {"toys_car_enter", "Guarda, una macchinina! Brum! Costruiamola."},
    {"game_8_mg1_train", "Guarda, un trenino! Ciuf, ciuf! Costruiamolo."},

    // Assembling: the task, then the fairy's hint for each detail.
    {"game_8_mg1_task1_repeat",
     "Prendi un pezzo dal vassoio e mettilo dove si incastra sul giocattolo!"},
    {"toys_frame", "Questa è la base. Spostala sulla forma giusta!"},
    {"toys_car_1", "Ecco una ruota per la macchinina! Mettila dove va una ruota."},
    {"toys_train_1", "Ecco una ruota per il trenino! Mettila dove va una ruota."},
    {"toys_robot_0", "Cominciamo il robot! Metti questo pezzo sulla sua forma."},
    {"toys_robot_1", "Ecco il prossimo pezzo del robot. Dove va?"},
    {"toys_robot_2", "Un altro pezzo per il robot! Spostalo al suo posto."},
    {"toys_robot_3", "Questo pezzo è per il robot. Riesci a trovare il suo posto?"},
    {"toys_robot_5", "L’ultimo pezzo! Mettilo al suo posto, e il robot è pronto."},
    {"toys_ballerina_0", "Questo pezzo è per la ballerina. Spostalo al suo posto!"},
    {"toys_ballerina_2", "Ecco il prossimo pezzo della ballerina. Dove va?"},
    {"toys_ballerina_3", "Un altro pezzo per la ballerina! Mettilo sulla sua forma."},
    {"toys_ballerina_4", "Guarda le forme sulla ballerina. Dove va questo pezzo?"},
    {"toys_ballerina_5", "L’ultimo pezzo! Mettilo al suo posto, e la ballerina è pronta."},
    {"toys_car_3", "Ecco il prossimo pezzo della macchinina. Mettilo sulla sua forma!"},
    {"toys_car_4", "L’ultimo pezzo! Mettilo al suo posto, e la macchinina è pronta."},
    {"toys_train_4", "Ecco il prossimo pezzo del trenino. Dove si incastra?"},
    {"toys_train_5", "Un altro pezzo per il trenino! Spostalo al suo posto."},
    {"toys_train_6", "Questo pezzo è per il trenino. Riesci a trovare la sua forma?"},
    {"toys_train_7", "Guarda le forme sul trenino. Dove va questo pezzo?"},
    {"toys_train_8", "Ecco ancora un pezzo per il trenino. Mettilo al suo posto!"},
    {"toys_train_9", "L’ultimo pezzo! Mettilo al suo posto, e il trenino è pronto."},

    // Painting.
    {"game_8_mg1_task2",
     "Adesso coloriamo! Tocca un barattolo di colore, poi tocca il giocattolo per colorarlo."},
    {"game_8_mg1_task2_repeat",
     "Scegli un colore da un barattolo, poi tocca una parte del giocattolo."},

    // Packaging, step by step, and the fairy's hint for each step.
    {"game_8_mg1_task3",
     "Adesso incartiamo il giocattolo! Scegli una scatola regalo e mettila sul tavolo."},
    {"game_8_mg1_task4", "Adesso metti il giocattolo nella scatola."},
    {"game_8_mg1_task5", "Tocca la scatola due volte per finire il regalo!"},
    {"game_8_mg1_task3_repeat", "Sposta una scatola regalo sul tavolo."},
    {"game_8_mg1_task4_repeat", "Metti il giocattolo nella scatola."},
    {"game_8_mg1_task5_repeat", "Tocca la scatola!"},

    // Stuffed toy choice: the master names the soft toy.
    {"game_8_mg2_bear", "Oggi facciamo un orsacchiotto morbido!"},
    {"game_8_mg2_chicken", "Oggi facciamo una piccola gallina! Coccodè!"},
    {"game_8_mg2_elephant", "Oggi facciamo un elefante grande e morbido!"},
    {"game_8_mg2_frog", "Oggi facciamo una rana allegra! Cra, cra!"},
    {"game_8_mg2_giraffe", "Oggi facciamo una giraffa alta alta!"},
    {"game_8_mg2_hare", "Oggi facciamo una lepre soffice con le orecchie lunghe!"},
    {"game_8_mg2_parrot", "Oggi facciamo un pappagallo coloratissimo!"},
    {"game_8_mg2_penguin", "Oggi facciamo un piccolo pinguino!"},
    {"game_8_mg2_pig", "Oggi facciamo un maialino rosa! Oink, oink!"},

    // Fabric choice.
    {"game_8_mg2_fabric_selection",
     "Di che colore sarà il nostro giocattolo? Scegliamo una stoffa!"},
    {"game_8_mg2_fabric_selection_repeat", "Tocca un rotolo di stoffa per scegliere un colore."},
    {"game_8_mg2_fabric_selection_right", "Sì! È proprio il colore giusto!"},
    {"game_8_mg2_fabric_selection_wrong", "Che colore buffo! Tienilo, o provane un altro."},

    // Pattern and cutting.
    {"game_8_mg2_pattern_pulling_new",
     "Metti i pezzi di carta sulla stoffa. Ogni pezzo va sulla sua forma."},
    {"game_8_mg2_cut_the_pieces_new",
     "Adesso tagliamo! Tocca un pezzo, e le forbici lo ritaglieranno."},

    // Sewing.
    {"game_8_mg2_stitch_the_contour",
     "Adesso cuciamo! Tieni il dito sulla macchina da cucire finché il giocattolo non è cucito "
     "tutto intorno."},
    {"game_8_mg2_stitch_the_contour_repeat", "Tieni il dito sulla macchina da cucire per cucire."},

    // Filling and decorating.
    {"game_8_mg2_fill_with_filler",
     "Rendiamo morbido il giocattolo! Sposta la lana sul giocattolo."},
    {"game_8_mg2_fill_with_filler_repeat", "Metti la lana nel giocattolo."},
    {"game_8_mg2_decorate", "Adesso facciamo bello il giocattolo! Mettigli qualcosa di carino."},
    {"game_8_mg2_decorate_repeat", "Metti questo sul giocattolo!"},

    // Praise when a stage is done.
    {"inspiration_yes_1", "Ben fatto!"},
    {"inspiration_yes_2", "Ottimo lavoro!"},
    {"inspiration_yes_3", "Meraviglioso!"},
    {"inspiration_yes_4", "Ce l’hai fatta! Evviva!"},
    {"inspiration_yes_5", "Super! È bellissimo!"},
    {"inspiration_yes_6", "Che bel lavoro!"},
    {"inspiration_yes_7", "Fantastico!"},
    {"inspiration_yes_8", "Sai proprio fare i giocattoli!"},
    {"inspiration_yes_9", "Guarda che cosa hai fatto!"},
    {"inspiration_yes_10", "Grazie del tuo aiuto!"},

    // The exit dialog's goodbyes.
    {"goodbye_1", "Ciao! Torna presto!"},
    {"goodbye_2", "Ciao ciao! A presto!"},
    {"goodbye_3", "Grazie per aver giocato! Ciao!"},

    // The parents' area.
    {"parent_corner", "Benvenuti nell’angolo dei genitori."},
}};

}  // namespace wk::game
