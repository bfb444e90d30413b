// Portuguese voice lines: every line of the English table said in Portuguese, by the same name and
// in the same order, for espeak-ng's "pt-br" voice. Warm, simple words for three- to
// five-year-olds. Brazilian Portuguese.
#pragma once

#include "game/frame/voice_lines_table.h"

namespace wk::game {

// Gives the Brazilian Portuguese sentence for each named voice line, as constant rows that pair a
// name with its text. The sentences are written to be heard: espeak-ng takes pauses and intonation
// from punctuation, so a comma, question mark or exclamation mark changes how a line sounds. Both
// the element type and the array length come from the included header, so a new line has to exist
// in voice_lines before there is room for it here. Related rows sit together by stage of play,
// with the task first and its hint after it where a stage has both.
inline constexpr std::array<VoiceLineSpec, voice_lines.size()> voice_lines_pt{{
    // The menu: the greetings, the fairy's introduction of the doors, her door hint.
    {"greetings_3", "Boas-vindas à oficina de brinquedos!"},
    {"greetings_6", "Oi de novo! Que alegria ver você!"},
    {"game_8_enter",
     "Atrás da porta da esquerda, construímos brinquedos de madeira. Atrás da porta da direita, "
     "costuramos bichinhos de pelúcia. Qual porta você vai escolher?"},
    {"game_3_and_8_choose_room", "Toque em uma porta, e vamos fazer um brinquedo!"},

    // Solid toy choice: the master presents the toy.
    {"toys_robot_enter", "Olha, um robô! Vamos montá-lo juntos."},
    {"toys_ballerina_enter", "Olha, uma bailarina pequenininha! Vamos montá-la juntos."},
    {"toys_car_enter", "Olha, um carrinho! Vrum! Vamos montá-lo."},
    {"game_8_mg1_train", "Olha, um trem! Piuí! Vamos montá-lo."},

    // Assembling: the task, then the fairy's hint for each detail.
    {"game_8_mg1_task1_repeat",
     "Pegue uma peça da bandeja e coloque onde ela encaixa no brinquedo!"},
    {"toys_frame", "Esta é a base. Leve-a até a forma onde ela encaixa!"},
    {"toys_car_1", "Aqui está uma roda para o carrinho! Coloque onde vai uma roda."},
    {"toys_train_1", "Aqui está uma roda para o trem! Coloque onde vai uma roda."},
    {"toys_robot_0", "Vamos começar o robô! Coloque esta peça na forma dela."},
    {"toys_robot_1", "Aqui está a próxima peça do robô. Onde ela encaixa?"},
    {"toys_robot_2", "Mais uma peça para o robô! Leve-a para o lugar dela."},
    {"toys_robot_3", "Esta peça é do robô. Você consegue achar o lugar dela?"},
    {"toys_robot_5", "A última peça! Coloque-a no lugar, e o robô está pronto."},
    {"toys_ballerina_0", "Esta peça é da bailarina. Leve-a para o lugar dela!"},
    {"toys_ballerina_2", "Aqui está a próxima peça da bailarina. Onde ela vai?"},
    {"toys_ballerina_3", "Mais uma peça para a bailarina! Coloque-a na forma dela."},
    {"toys_ballerina_4", "Olhe as formas na bailarina. Onde esta peça encaixa?"},
    {"toys_ballerina_5", "A última peça! Coloque-a no lugar, e a bailarina está pronta."},
    {"toys_car_3", "Aqui está a próxima peça do carrinho. Coloque-a na forma dela!"},
    {"toys_car_4", "A última peça! Coloque-a no lugar, e o carrinho está pronto."},
    {"toys_train_4", "Aqui está a próxima peça do trem. Onde ela encaixa?"},
    {"toys_train_5", "Mais uma peça para o trem! Leve-a para o lugar dela."},
    {"toys_train_6", "Esta peça é do trem. Você consegue achar a forma dela?"},
    {"toys_train_7", "Olhe as formas no trem. Onde esta peça vai?"},
    {"toys_train_8", "Aqui está mais uma peça para o trem. Coloque-a no lugar!"},
    {"toys_train_9", "A última peça! Coloque-a no lugar, e o trem está pronto."},

    // Painting.
    {"game_8_mg1_task2",
     "Agora vamos pintar! Toque em um pote de tinta, depois toque no brinquedo para pintar."},
    {"game_8_mg1_task2_repeat",
     "Escolha uma cor em um pote, depois toque em uma parte do brinquedo."},

    // Packaging, step by step, and the fairy's hint for each step.
    {"game_8_mg1_task3", "Vamos embrulhar o brinquedo! Coloque uma caixa de presente na mesa."},
    {"game_8_mg1_task4", "Agora coloque o brinquedo na caixa."},
    {"game_8_mg1_task5", "Toque na caixa duas vezes para terminar o presente!"},
    {"game_8_mg1_task3_repeat", "Leve uma caixa de presente até a mesa."},
    {"game_8_mg1_task4_repeat", "Coloque o brinquedo na caixa."},
    {"game_8_mg1_task5_repeat", "Toque na caixa!"},

    // Stuffed toy choice: the master names the soft toy.
    {"game_8_mg2_bear", "Hoje vamos fazer um ursinho de pelúcia bem macio!"},
    {"game_8_mg2_chicken", "Hoje vamos fazer uma galinha pequenininha! Có, có, có!"},
    {"game_8_mg2_elephant", "Hoje vamos fazer um elefante grande e macio!"},
    {"game_8_mg2_frog", "Hoje vamos fazer um sapinho bem alegre! Croac, croac!"},
    {"game_8_mg2_giraffe", "Hoje vamos fazer uma girafa bem alta!"},
    {"game_8_mg2_hare", "Hoje vamos fazer uma lebre fofinha de orelhas compridas!"},
    {"game_8_mg2_parrot", "Hoje vamos fazer um papagaio bem colorido!"},
    {"game_8_mg2_penguin", "Hoje vamos fazer um pinguinzinho!"},
    {"game_8_mg2_pig", "Hoje vamos fazer um porquinho cor-de-rosa! Oinc, oinc!"},

    // Fabric choice.
    {"game_8_mg2_fabric_selection",
     "De que cor vai ser o nosso brinquedo? Vamos escolher um tecido!"},
    {"game_8_mg2_fabric_selection_repeat", "Toque em um rolo de tecido para escolher uma cor."},
    {"game_8_mg2_fabric_selection_right", "Isso! É a cor certinha!"},
    {"game_8_mg2_fabric_selection_wrong", "Que cor engraçada! Fique com ela, ou troque."},

    // Pattern and cutting.
    {"game_8_mg2_pattern_pulling_new",
     "Coloque as peças de papel no tecido. Cada peça vai na sua própria forma."},
    {"game_8_mg2_cut_the_pieces_new",
     "Agora vamos cortar! Toque em uma peça, e a tesoura vai recortá-la."},

    // Sewing.
    {"game_8_mg2_stitch_the_contour",
     "Agora vamos costurar! Deixe o dedo na máquina de costura até costurar o brinquedo todo em "
     "volta."},
    {"game_8_mg2_stitch_the_contour_repeat", "Deixe o dedo na máquina de costura para costurar."},

    // Filling and decorating.
    {"game_8_mg2_fill_with_filler", "Vamos deixar o brinquedo fofinho! Leve a lã até o brinquedo."},
    {"game_8_mg2_fill_with_filler_repeat", "Coloque a lã dentro do brinquedo."},
    {"game_8_mg2_decorate", "Agora vamos enfeitar o brinquedo! Coloque algo bonito nele."},
    {"game_8_mg2_decorate_repeat", "Coloque isto no brinquedo!"},

    // Praise when a stage is done.
    {"inspiration_yes_1", "Muito bem!"},
    {"inspiration_yes_2", "Ótimo trabalho!"},
    {"inspiration_yes_3", "Maravilha!"},
    {"inspiration_yes_4", "Você conseguiu! Viva!"},
    {"inspiration_yes_5", "Super! Ficou lindo!"},
    {"inspiration_yes_6", "Que trabalho lindo!"},
    {"inspiration_yes_7", "Fantástico!"},
    {"inspiration_yes_8", "Você sabe mesmo fazer brinquedos!"},
    {"inspiration_yes_9", "Olha o que você fez!"},
    {"inspiration_yes_10", "Obrigado pela ajuda!"},

    // The exit dialog's goodbyes.
    {"goodbye_1", "Tchau! Volte logo!"},
    {"goodbye_2", "Tchau, tchau! Até a próxima!"},
    {"goodbye_3", "Obrigado por jogar! Até logo!"},

    // The parents' area.
    {"parent_corner", "Boas-vindas ao cantinho dos pais."},
}};

}  // namespace wk::game
