// Romanian voice lines: every line of the English table said in Romanian, by the same name and in
// the same order, for espeak-ng's "ro" voice. Warm, simple words for three- to five-year-olds.
// Comma-below ș and ț.
#pragma once

#include "game/frame/voice_lines_table.h"

namespace wk::game {

// Stores the Romanian speech texts of the game in a constant array, one row per line name. A row
// carries no language tag of its own: the language is known only from which array is used, so the
// names here repeat those of the other language tables and only the texts differ. The array is
// sized by voice_lines and filled by hand, which makes the match between the two a rule for the
// editor to keep. Being inline, it is one shared object however many source files include the
// header, and being constexpr, it is ready before any run-time initialisation starts.
inline constexpr std::array<VoiceLineSpec, voice_lines.size()> voice_lines_ro{{
    // The menu: the greetings, the fairy's introduction of the doors, her door hint.
    {"greetings_3", "Bine ai venit în atelierul de jucării!"},
    {"greetings_6", "Bună din nou! Ce bucurie să te revăd!"},
    {"game_8_enter",
     "În spatele ușii din stânga, construim jucării din lemn. În spatele ușii din dreapta, coasem "
     "jucării de pluș. Ce ușă alegi?"},
    {"game_3_and_8_choose_room", "Atinge o ușă și hai să facem o jucărie!"},

    // Solid toy choice: the master presents the toy.
    {"toys_robot_enter", "Uite, un robot! Hai să-l construim împreună."},
    {"toys_ballerina_enter", "Uite, o balerină mică! Hai s-o construim împreună."},
    {"toys_car_enter", "Uite, o mașinuță! Brum! Hai s-o construim."},
    {"game_8_mg1_train", "Uite, un trenuleț! Ciu, ciu! Hai să-l construim."},

    // Assembling: the task, then the fairy's hint for each detail.
    {"game_8_mg1_task1_repeat",
     "Ia o piesă de pe tavă și pune-o acolo unde se potrivește pe jucărie!"},
    {"toys_frame", "Aceasta este baza. Mut-o pe forma unde se potrivește!"},
    {"toys_car_1", "Iată o roată pentru mașinuță! Pune-o acolo unde trebuie o roată."},
    {"toys_train_1", "Iată o roată pentru trenuleț! Pune-o acolo unde trebuie o roată."},
    {"toys_robot_0", "Hai să începem robotul! Pune piesa aceasta pe forma ei."},
    {"toys_robot_1", "Iată următoarea piesă a robotului. Unde se potrivește?"},
    {"toys_robot_2", "Încă o piesă pentru robot! Mut-o la locul ei."},
    {"toys_robot_3", "Piesa aceasta e pentru robot. Îi găsești locul?"},
    {"toys_robot_5", "Ultima piesă! Pune-o la locul ei, și robotul e gata."},
    {"toys_ballerina_0", "Piesa aceasta e pentru balerină. Mut-o la locul ei!"},
    {"toys_ballerina_2", "Iată următoarea piesă a balerinei. Unde se pune?"},
    {"toys_ballerina_3", "Încă o piesă pentru balerină! Pune-o pe forma ei."},
    {"toys_ballerina_4", "Uită-te la formele de pe balerină. Unde se potrivește piesa aceasta?"},
    {"toys_ballerina_5", "Ultima piesă! Pune-o la locul ei, și balerina e gata."},
    {"toys_car_3", "Iată următoarea piesă a mașinuței. Pune-o pe forma ei!"},
    {"toys_car_4", "Ultima piesă! Pune-o la locul ei, și mașinuța e gata."},
    {"toys_train_4", "Iată următoarea piesă a trenulețului. Unde se potrivește?"},
    {"toys_train_5", "Încă o piesă pentru trenuleț! Mut-o la locul ei."},
    {"toys_train_6", "Piesa aceasta e pentru trenuleț. Îi găsești forma?"},
    {"toys_train_7", "Uită-te la formele de pe trenuleț. Unde se pune piesa aceasta?"},
    {"toys_train_8", "Iată încă o piesă pentru trenuleț. Pune-o la locul ei!"},
    {"toys_train_9", "Ultima piesă! Pune-o la locul ei, și trenulețul e gata."},

    // Painting.
    {"game_8_mg1_task2",
     "Acum hai să pictăm! Atinge un borcănel cu vopsea, apoi atinge jucăria ca s-o colorezi."},
    {"game_8_mg1_task2_repeat",
     "Alege o culoare dintr-un borcănel, apoi atinge o parte a jucăriei."},

    // Packaging, step by step, and the fairy's hint for each step.
    {"game_8_mg1_task3",
     "Acum hai să împachetăm jucăria! Alege o cutie de cadou și pune-o pe masă."},
    {"game_8_mg1_task4", "Acum pune jucăria în cutie."},
    {"game_8_mg1_task5", "Atinge cutia de două ori ca să termini cadoul!"},
    {"game_8_mg1_task3_repeat", "Mută o cutie de cadou pe masă."},
    {"game_8_mg1_task4_repeat", "Pune jucăria în cutie."},
    {"game_8_mg1_task5_repeat", "Atinge cutia!"},

    // Stuffed toy choice: the master names the soft toy.
    {"game_8_mg2_bear", "Astăzi facem un ursuleț moale!"},
    {"game_8_mg2_chicken", "Astăzi facem o găinușă! Cot, cot, cotcodac!"},
    {"game_8_mg2_elephant", "Astăzi facem un elefant mare și moale!"},
    {"game_8_mg2_frog", "Astăzi facem o broscuță veselă! Oac, oac!"},
    {"game_8_mg2_giraffe", "Astăzi facem o girafă înaltă!"},
    {"game_8_mg2_hare", "Astăzi facem un iepuraș pufos cu urechi lungi!"},
    {"game_8_mg2_parrot", "Astăzi facem un papagal colorat!"},
    {"game_8_mg2_penguin", "Astăzi facem un pinguinaș!"},
    {"game_8_mg2_pig", "Astăzi facem un purceluș roz! Groh, groh!"},

    // Fabric choice.
    {"game_8_mg2_fabric_selection",
     "Ce culoare va avea jucăria noastră? Hai să alegem un material!"},
    {"game_8_mg2_fabric_selection_repeat", "Atinge un sul de material ca să alegi o culoare."},
    {"game_8_mg2_fabric_selection_right", "Da! E exact culoarea potrivită!"},
    {"game_8_mg2_fabric_selection_wrong", "Ce culoare amuzantă! Păstreaz-o sau încearcă alta."},

    // Pattern and cutting.
    {"game_8_mg2_pattern_pulling_new",
     "Pune piesele de hârtie pe material. Fiecare piesă merge pe forma ei."},
    {"game_8_mg2_cut_the_pieces_new",
     "Acum hai să tăiem! Atinge o piesă, și foarfeca o va decupa."},

    // Sewing.
    {"game_8_mg2_stitch_the_contour",
     "Acum hai să coasem! Ține degetul pe mașina de cusut până când jucăria e cusută de jur "
     "împrejur."},
    {"game_8_mg2_stitch_the_contour_repeat", "Ține degetul pe mașina de cusut ca să coși."},

    // Filling and decorating.
    {"game_8_mg2_fill_with_filler", "Hai să facem jucăria moale! Mută lâna pe jucărie."},
    {"game_8_mg2_fill_with_filler_repeat", "Pune lâna în jucărie."},
    {"game_8_mg2_decorate", "Acum hai să facem jucăria frumoasă! Pune-i ceva drăguț."},
    {"game_8_mg2_decorate_repeat", "Pune asta pe jucărie!"},

    // Praise when a stage is done.
    {"inspiration_yes_1", "Bravo!"},
    {"inspiration_yes_2", "Ai lucrat grozav!"},
    {"inspiration_yes_3", "Minunat!"},
    {"inspiration_yes_4", "Ai reușit! Ura!"},
    {"inspiration_yes_5", "Super! Arată foarte frumos!"},
    {"inspiration_yes_6", "Ce lucrare frumoasă!"},
    {"inspiration_yes_7", "Fantastic!"},
    {"inspiration_yes_8", "Ești un adevărat meșter de jucării!"},
    {"inspiration_yes_9", "Uite ce ai făcut!"},
    {"inspiration_yes_10", "Mulțumesc că m-ai ajutat!"},

    // The exit dialog's goodbyes.
    {"goodbye_1", "La revedere! Să revii curând!"},
    {"goodbye_2", "Pa, pa! Ne vedem curând!"},
    {"goodbye_3", "Mulțumesc că te-ai jucat! Pa!"},

    // The parents' area.
    {"parent_corner", "Bine ați venit în colțul părinților."},
}};

}  // namespace wk::game
