// French voice lines: every line of the English table said in French, by the same name and in
// the same order, for espeak-ng's "fr-fr" voice. Warm, simple words for three- to five-year-olds.
#pragma once

#include "game/frame/voice_lines_table.h"

namespace wk::game {

// Holds the French sentences as name and text pairs, built at compile time, with one shared object
// however many source files include the header. The outer braces initialize std::array and the
// inner ones the array inside it, so new rows go within the inner pair. Rows are matched to
// voice_lines by size only; the compiler doesn't compare names, so a misspelled or swapped name
// still builds. Wording follows the toy's gender: Construisons-le and prêt for the robot,
// Construisons-la and prête for the ballerine. Accents and the curly apostrophe take several bytes
// each in UTF-8, so a string's byte length exceeds its letter count.
inline constexpr std::array<VoiceLineSpec, voice_lines.size()> voice_lines_fr{{
    // The menu: the greetings, the fairy's introduction of the doors, her door hint.
    {"greetings_3", "Bienvenue à l’atelier de jouets !"},
    {"greetings_6", "Te revoilà ! Quel plaisir de te voir !"},
    {"game_8_enter",
     "Derrière la porte de gauche, on fabrique des jouets en bois. Derrière la porte de droite, on "
     "coud des peluches. Quelle porte vas-tu choisir ?"},
    {"game_3_and_8_choose_room", "Touche une porte, et fabriquons un jouet !"},

    // Solid toy choice: the master presents the toy.
    {"toys_robot_enter", "Regarde, un robot ! Construisons-le ensemble."},
    {"toys_ballerina_enter", "Regarde, une petite ballerine ! Construisons-la ensemble."},
    {"toys_car_enter", "Regarde, une petite voiture ! Vroum ! Construisons-la."},
    {"game_8_mg1_train", "Regarde, un train ! Tchou, tchou ! Construisons-le."},

    // Assembling: the task, then the fairy's hint for each detail.
    {"game_8_mg1_task1_repeat",
     "Prends une pièce sur le plateau, et pose-la là où elle va sur le jouet !"},
    {"toys_frame", "Voici la base. Fais-la glisser sur la forme qui lui correspond !"},
    {"toys_car_1", "Voici une roue pour la voiture ! Pose-la là où va une roue."},
    {"toys_train_1", "Voici une roue pour le train ! Pose-la là où va une roue."},
    {"toys_robot_0", "Commençons le robot ! Pose cette pièce sur sa forme."},
    {"toys_robot_1", "Voici la pièce suivante du robot. Où va-t-elle ?"},
    {"toys_robot_2", "Encore une pièce pour le robot ! Fais-la glisser à sa place."},
    {"toys_robot_3", "Cette pièce est pour le robot. Tu trouves sa place ?"},
    {"toys_robot_5", "La dernière pièce ! Pose-la à sa place, et le robot est prêt."},
    {"toys_ballerina_0", "Cette pièce est pour la ballerine. Fais-la glisser à sa place !"},
    {"toys_ballerina_2", "Voici la pièce suivante de la ballerine. Où va-t-elle ?"},
    {"toys_ballerina_3", "Encore une pièce pour la ballerine ! Pose-la sur sa forme."},
    {"toys_ballerina_4", "Regarde les formes sur la ballerine. Où va cette pièce ?"},
    {"toys_ballerina_5", "La dernière pièce ! Pose-la à sa place, et la ballerine est prête."},
    {"toys_car_3", "Voici la pièce suivante de la voiture. Pose-la sur sa forme !"},
    {"toys_car_4", "La dernière pièce ! Pose-la à sa place, et la voiture est prête."},
    {"toys_train_4", "Voici la pièce suivante du train. Où va-t-elle ?"},
    {"toys_train_5", "Encore une pièce pour le train ! Fais-la glisser à sa place."},
    {"toys_train_6", "Cette pièce est pour le train. Tu trouves sa forme ?"},
    {"toys_train_7", "Regarde les formes sur le train. Où va cette pièce ?"},
    {"toys_train_8", "Voici encore une pièce pour le train. Pose-la à sa place !"},
    {"toys_train_9", "La dernière pièce ! Pose-la à sa place, et le train est prêt."},

    // Painting.
    {"game_8_mg1_task2",
     "Maintenant, on peint ! Touche un pot de peinture, puis touche le jouet pour le peindre."},
    {"game_8_mg1_task2_repeat",
     "Choisis une couleur dans un pot, puis touche une partie du jouet."},

    // Packaging, step by step, and the fairy's hint for each step.
    {"game_8_mg1_task3",
     "Maintenant, on emballe le jouet ! Choisis une boîte cadeau, et pose-la sur la table."},
    {"game_8_mg1_task4", "Maintenant, mets le jouet dans la boîte."},
    {"game_8_mg1_task5", "Touche la boîte deux fois pour finir le cadeau !"},
    {"game_8_mg1_task3_repeat", "Fais glisser une boîte cadeau sur la table."},
    {"game_8_mg1_task4_repeat", "Mets le jouet dans la boîte."},
    {"game_8_mg1_task5_repeat", "Touche la boîte !"},

    // Stuffed toy choice: the master names the soft toy.
    {"game_8_mg2_bear", "Aujourd’hui, on fabrique un nounours tout doux !"},
    {"game_8_mg2_chicken", "Aujourd’hui, on fabrique une petite poule ! Cot, cot !"},
    {"game_8_mg2_elephant", "Aujourd’hui, on fabrique un gros éléphant tout doux !"},
    {"game_8_mg2_frog", "Aujourd’hui, on fabrique une grenouille rigolote ! Coa, coa !"},
    {"game_8_mg2_giraffe", "Aujourd’hui, on fabrique une grande girafe !"},
    {"game_8_mg2_hare",
     "Aujourd’hui, on fabrique un petit lièvre tout doux aux longues oreilles !"},
    {"game_8_mg2_parrot", "Aujourd’hui, on fabrique un perroquet tout coloré !"},
    {"game_8_mg2_penguin", "Aujourd’hui, on fabrique un petit pingouin !"},
    {"game_8_mg2_pig", "Aujourd’hui, on fabrique un petit cochon rose ! Groin, groin !"},

    // Fabric choice.
    {"game_8_mg2_fabric_selection", "De quelle couleur sera notre jouet ? Choisissons un tissu !"},
    {"game_8_mg2_fabric_selection_repeat", "Touche un rouleau de tissu pour choisir une couleur."},
    {"game_8_mg2_fabric_selection_right", "Oui ! C’est la bonne couleur !"},
    {"game_8_mg2_fabric_selection_wrong",
     "Quelle couleur rigolote ! Garde-la, ou essaie une autre."},

    // Pattern and cutting.
    {"game_8_mg2_pattern_pulling_new",
     "Pose les pièces en papier sur le tissu. Chaque pièce va sur sa forme."},
    {"game_8_mg2_cut_the_pieces_new",
     "Maintenant, on découpe ! Touche une pièce, et les ciseaux vont la découper."},

    // Sewing.
    {"game_8_mg2_stitch_the_contour",
     "Maintenant, on coud ! Garde ton doigt sur la machine à coudre jusqu’à ce que le jouet soit "
     "cousu tout autour."},
    {"game_8_mg2_stitch_the_contour_repeat",
     "Garde ton doigt sur la machine à coudre pour coudre."},

    // Filling and decorating.
    {"game_8_mg2_fill_with_filler",
     "Rendons le jouet tout doux ! Fais glisser la laine sur le jouet."},
    {"game_8_mg2_fill_with_filler_repeat", "Mets la laine dans le jouet."},
    {"game_8_mg2_decorate", "Maintenant, décorons le jouet ! Mets-lui quelque chose de joli."},
    {"game_8_mg2_decorate_repeat", "Mets ça sur le jouet !"},

    // Praise when a stage is done.
    {"inspiration_yes_1", "Bravo !"},
    {"inspiration_yes_2", "Excellent travail !"},
    {"inspiration_yes_3", "Merveilleux !"},
    {"inspiration_yes_4", "Tu as réussi ! Hourra !"},
    {"inspiration_yes_5", "Super ! C’est très joli !"},
    {"inspiration_yes_6", "Quel beau travail !"},
    {"inspiration_yes_7", "Fantastique !"},
    {"inspiration_yes_8", "Quel talent pour les jouets !"},
    {"inspiration_yes_9", "Regarde ce que tu as fait !"},
    {"inspiration_yes_10", "Merci de m’aider !"},

    // The exit dialog's goodbyes.
    {"goodbye_1", "Au revoir ! Reviens vite !"},
    {"goodbye_2", "À bientôt à l’atelier !"},
    {"goodbye_3", "Merci d’avoir joué ! Au revoir !"},

    // The parents' area.
    {"parent_corner", "Bienvenue dans l’espace parents."},
}};

}  // namespace wk::game
