// Spanish voice lines: every line of the English table said in Spanish, by the same name and in
// the same order, for espeak-ng's "es" voice. Warm, simple words for three- to five-year-olds.
#pragma once

#include "game/frame/voice_lines_table.h"

namespace wk::game {

// Supplies the Spanish wording for the game's named voice lines as a constant array, running from
// the menu through both kinds of toy making to the goodbyes and the parents' area. Its size comes
// from voice_lines, so a line added to or removed from the English table needs the same change at
// the same position here. Similar rows can't be copied between toys unchanged, because endings
// follow gender: construirlo and listo for the robot, construirla and lista for the bailarina. A
// sentence split over two literals is one string, and the space closing "esté " keeps it apart
// from "cosido". Opening ¡ and ¿ belong to the text.
inline constexpr std::array<VoiceLineSpec, voice_lines.size()> voice_lines_es{{
    // The menu: the greetings, the fairy's introduction of the doors, her door hint.
    {"greetings_3", "¡Bienvenidos al taller de juguetes!"},
    {"greetings_6", "¡Hola otra vez! ¡Qué alegría verte!"},
    {"game_8_enter",
     "Detrás de la puerta izquierda, construimos juguetes de madera. Detrás de la puerta derecha, "
     "cosemos juguetes de peluche. ¿Qué puerta vas a elegir?"},
    {"game_3_and_8_choose_room", "¡Toca una puerta y hagamos un juguete!"},

    // Solid toy choice: the master presents the toy.
    {"toys_robot_enter", "¡Mira, un robot! Vamos a construirlo juntos."},
    {"toys_ballerina_enter", "¡Mira, una pequeña bailarina! Vamos a construirla juntos."},
    {"toys_car_enter", "¡Mira, un cochecito! ¡Brum! Vamos a construirlo."},
    {"game_8_mg1_train", "¡Mira, un tren! ¡Chu, chu! Vamos a construirlo."},

    // Assembling: the task, then the fairy's hint for each detail.
    {"game_8_mg1_task1_repeat",
     "¡Toma una pieza de la bandeja y ponla donde encaje en el juguete!"},
    {"toys_frame", "Esta es la base. ¡Muévela a la forma donde encaja!"},
    {"toys_car_1", "¡Aquí tienes una rueda para el coche! Ponla donde va una rueda."},
    {"toys_train_1", "¡Aquí tienes una rueda para el tren! Ponla donde va una rueda."},
    {"toys_robot_0", "¡Empecemos el robot! Pon esta pieza sobre su forma."},
    {"toys_robot_1", "Aquí está la siguiente pieza del robot. ¿Dónde encaja?"},
    {"toys_robot_2", "¡Otra pieza para el robot! Muévela a su sitio."},
    {"toys_robot_3", "Esta pieza es para el robot. ¿Puedes encontrar su sitio?"},
    {"toys_robot_5", "¡La última pieza! Ponla en su sitio, y el robot estará listo."},
    {"toys_ballerina_0", "Esta pieza es para la bailarina. ¡Muévela a su sitio!"},
    {"toys_ballerina_2", "Aquí está la siguiente pieza de la bailarina. ¿Dónde va?"},
    {"toys_ballerina_3", "¡Otra pieza para la bailarina! Ponla sobre su forma."},
    {"toys_ballerina_4", "Mira las formas de la bailarina. ¿Dónde encaja esta pieza?"},
    {"toys_ballerina_5", "¡La última pieza! Ponla en su sitio, y la bailarina estará lista."},
    {"toys_car_3", "Aquí está la siguiente pieza del coche. ¡Ponla sobre su forma!"},
    {"toys_car_4", "¡La última pieza! Ponla en su sitio, y el coche estará listo."},
    {"toys_train_4", "Aquí está la siguiente pieza del tren. ¿Dónde encaja?"},
    {"toys_train_5", "¡Otra pieza para el tren! Muévela a su sitio."},
    {"toys_train_6", "Esta pieza es para el tren. ¿Puedes encontrar su forma?"},
    {"toys_train_7", "Mira las formas del tren. ¿Dónde va esta pieza?"},
    {"toys_train_8", "Aquí tienes una pieza más para el tren. ¡Ponla en su sitio!"},
    {"toys_train_9", "¡La última pieza! Ponla en su sitio, y el tren estará listo."},

    // Painting.
    {"game_8_mg1_task2",
     "¡Ahora vamos a pintar! Toca un bote de pintura y luego toca el juguete para pintarlo."},
    {"game_8_mg1_task2_repeat", "Elige un color de un bote y luego toca una parte del juguete."},

    // Packaging, step by step, and the fairy's hint for each step.
    {"game_8_mg1_task3",
     "¡Ahora vamos a envolver el juguete! Elige una caja de regalo y ponla en la mesa."},
    {"game_8_mg1_task4", "Ahora mete el juguete en la caja."},
    {"game_8_mg1_task5", "¡Toca la caja dos veces para terminar el regalo!"},
    {"game_8_mg1_task3_repeat", "Mueve una caja de regalo a la mesa."},
    {"game_8_mg1_task4_repeat", "Mete el juguete en la caja."},
    {"game_8_mg1_task5_repeat", "¡Toca la caja!"},

    // Stuffed toy choice: the master names the soft toy.
    {"game_8_mg2_bear", "¡Hoy vamos a hacer un osito de peluche muy suave!"},
    {"game_8_mg2_chicken", "¡Hoy vamos a hacer una gallinita! ¡Co, co, co!"},
    {"game_8_mg2_elephant", "¡Hoy vamos a hacer un elefante grande y suave!"},
    {"game_8_mg2_frog", "¡Hoy vamos a hacer una rana muy alegre! ¡Croac!"},
    {"game_8_mg2_giraffe", "¡Hoy vamos a hacer una jirafa muy alta!"},
    {"game_8_mg2_hare", "¡Hoy vamos a hacer una liebre suavecita de orejas largas!"},
    {"game_8_mg2_parrot", "¡Hoy vamos a hacer un loro de colores!"},
    {"game_8_mg2_penguin", "¡Hoy vamos a hacer un pingüino pequeñito!"},
    {"game_8_mg2_pig", "¡Hoy vamos a hacer un cerdito rosa! ¡Oink, oink!"},

    // Fabric choice.
    {"game_8_mg2_fabric_selection",
     "¿De qué color será nuestro juguete? ¡Vamos a elegir una tela!"},
    {"game_8_mg2_fabric_selection_repeat", "Toca un rollo de tela para elegir un color."},
    {"game_8_mg2_fabric_selection_right", "¡Sí! ¡Es justo su color!"},
    {"game_8_mg2_fabric_selection_wrong", "¡Qué color tan gracioso! Quédatelo o prueba otro."},

    // Pattern and cutting.
    {"game_8_mg2_pattern_pulling_new",
     "Pon las piezas de papel sobre la tela. Cada pieza va sobre su propia forma."},
    {"game_8_mg2_cut_the_pieces_new",
     "¡Ahora vamos a cortar! Toca una pieza y las tijeras la recortarán."},

    // Sewing.
    {"game_8_mg2_stitch_the_contour",
     "¡Ahora vamos a coser! Mantén el dedo sobre la máquina de coser hasta que el juguete esté "
     "cosido."},
    {"game_8_mg2_stitch_the_contour_repeat",
     "Mantén el dedo sobre la máquina de coser para coser."},

    // Filling and decorating.
    {"game_8_mg2_fill_with_filler",
     "¡Vamos a hacer el juguete blandito! Mueve la lana al juguete."},
    {"game_8_mg2_fill_with_filler_repeat", "Mete la lana en el juguete."},
    {"game_8_mg2_decorate", "¡Ahora vamos a decorar el juguete! Ponle algo bonito."},
    {"game_8_mg2_decorate_repeat", "¡Pon esto en el juguete!"},

    // Praise when a stage is done.
    {"inspiration_yes_1", "¡Muy bien!"},
    {"inspiration_yes_2", "¡Buen trabajo!"},
    {"inspiration_yes_3", "¡Maravilloso!"},
    {"inspiration_yes_4", "¡Lo conseguiste! ¡Hurra!"},
    {"inspiration_yes_5", "¡Súper! ¡Qué bonito queda!"},
    {"inspiration_yes_6", "¡Qué trabajo tan bonito!"},
    {"inspiration_yes_7", "¡Fantástico!"},
    {"inspiration_yes_8", "¡Qué bien haces juguetes!"},
    {"inspiration_yes_9", "¡Mira lo que has hecho!"},
    {"inspiration_yes_10", "¡Gracias por ayudarme!"},

    // The exit dialog's goodbyes.
    {"goodbye_1", "¡Adiós! ¡Vuelve pronto!"},
    {"goodbye_2", "¡Adiós! ¡Hasta pronto!"},
    {"goodbye_3", "¡Gracias por jugar! ¡Adiós!"},

    // The parents' area.
    {"parent_corner", "Te damos la bienvenida al rincón de los padres."},
}};

}  // namespace wk::game
