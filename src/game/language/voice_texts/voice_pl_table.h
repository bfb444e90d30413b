// Polish voice lines: every line of the English table said in Polish, by the same name and in
// the same order, for espeak-ng's "pl" voice. Warm, simple words for three- to five-year-olds.
#pragma once

#include "game/frame/voice_lines_table.h"

namespace wk::game {

// Supplies the Polish wording of the game's spoken lines as a compile-time array of name and text
// pairs. The name ties a row to its counterpart in voice_lines, and only the second string is
// Polish, so a text can be reworded while its name has to stay as it is. The array takes its
// length from voice_lines, which couples the two tables through the included header as well as
// through their order. The rows run from the menu through the wooden toy and the soft toy to
// praise and goodbyes, with the parents' greeting last. Nothing here is computed or changed at run
// time.
inline constexpr std::array<VoiceLineSpec, voice_lines.size()> voice_lines_pl{{
    // The menu: the greetings, the fairy's introduction of the doors, her door hint.
    {"greetings_3", "Witaj w warsztacie zabawek!"},
    {"greetings_6", "Cześć, to znowu ty! Jak miło cię widzieć!"},
    {"game_8_enter",
     "Za lewymi drzwiami budujemy drewniane zabawki. Za prawymi drzwiami szyjemy miękkie zabawki. "
     "Które drzwi wybierzesz?"},
    {"game_3_and_8_choose_room", "Dotknij drzwi i zróbmy zabawkę!"},

    // Solid toy choice: the master presents the toy.
    {"toys_robot_enter", "Popatrz, robot! Zbudujmy go razem."},
    {"toys_ballerina_enter", "Popatrz, mała baletnica! Zbudujmy ją razem."},
    {"toys_car_enter", "Popatrz, samochodzik! Brum! Zbudujmy go."},
    {"game_8_mg1_train", "Popatrz, pociąg! Ciuch, ciuch! Zbudujmy go."},

    // Assembling: the task, then the fairy's hint for each detail.
    {"game_8_mg1_task1_repeat", "Weź część z tacy i połóż ją tam, gdzie pasuje na zabawce!"},
    {"toys_frame", "To jest podstawa. Przesuń ją na kształt, do którego pasuje!"},
    {"toys_car_1", "Oto koło do samochodzika! Połóż je tam, gdzie jest miejsce na koło."},
    {"toys_train_1", "Oto koło do pociągu! Połóż je tam, gdzie jest miejsce na koło."},
    {"toys_robot_0", "Zaczynamy robota! Połóż tę część na jej kształcie."},
    {"toys_robot_1", "Oto następna część robota. Gdzie pasuje?"},
    {"toys_robot_2", "Jeszcze jedna część do robota! Przesuń ją na jej miejsce."},
    {"toys_robot_3", "Ta część jest do robota. Znajdziesz jej miejsce?"},
    {"toys_robot_5", "Ostatnia część! Połóż ją na miejsce i robot gotowy."},
    {"toys_ballerina_0", "Ta część jest do baletnicy. Przesuń ją na jej miejsce!"},
    {"toys_ballerina_2", "Oto następna część baletnicy. Gdzie ją położyć?"},
    {"toys_ballerina_3", "Jeszcze jedna część do baletnicy! Połóż ją na jej kształcie."},
    {"toys_ballerina_4", "Popatrz na kształty na baletnicy. Gdzie pasuje ta część?"},
    {"toys_ballerina_5", "Ostatnia część! Połóż ją na miejsce i baletnica gotowa."},
    {"toys_car_3", "Oto następna część samochodzika. Połóż ją na jej kształcie!"},
    {"toys_car_4", "Ostatnia część! Połóż ją na miejsce i samochodzik gotowy."},
    {"toys_train_4", "Oto następna część pociągu. Gdzie pasuje?"},
    {"toys_train_5", "Jeszcze jedna część do pociągu! Przesuń ją na jej miejsce."},
    {"toys_train_6", "Ta część jest do pociągu. Znajdziesz jej kształt?"},
    {"toys_train_7", "Popatrz na kształty na pociągu. Gdzie pasuje ta część?"},
    {"toys_train_8", "Oto jeszcze jedna część do pociągu. Połóż ją na miejsce!"},
    {"toys_train_9", "Ostatnia część! Połóż ją na miejsce i pociąg gotowy."},

    // Painting.
    {"game_8_mg1_task2",
     "A teraz malujemy! Dotknij słoiczka z farbą, a potem dotknij zabawki, żeby ją pomalować."},
    {"game_8_mg1_task2_repeat", "Wybierz kolor ze słoiczka, a potem dotknij części zabawki."},

    // Packaging, step by step, and the fairy's hint for each step.
    {"game_8_mg1_task3",
     "A teraz zapakujmy zabawkę! Wybierz pudełko na prezent i postaw je na stole."},
    {"game_8_mg1_task4", "Teraz włóż zabawkę do pudełka."},
    {"game_8_mg1_task5", "Dotknij pudełka dwa razy, żeby skończyć prezent!"},
    {"game_8_mg1_task3_repeat", "Przesuń pudełko na prezent na stół."},
    {"game_8_mg1_task4_repeat", "Włóż zabawkę do pudełka."},
    {"game_8_mg1_task5_repeat", "Dotknij pudełka!"},

    // Stuffed toy choice: the master names the soft toy.
    {"game_8_mg2_bear", "Dzisiaj robimy miękkiego misia!"},
    {"game_8_mg2_chicken", "Dzisiaj robimy małą kurkę! Ko, ko, ko!"},
    {"game_8_mg2_elephant", "Dzisiaj robimy dużego, miękkiego słonia!"},
    {"game_8_mg2_frog", "Dzisiaj robimy wesołą żabkę! Kum, kum!"},
    {"game_8_mg2_giraffe", "Dzisiaj robimy wysoką żyrafę!"},
    {"game_8_mg2_hare", "Dzisiaj robimy puszystego zajączka z długimi uszami!"},
    {"game_8_mg2_parrot", "Dzisiaj robimy kolorową papugę!"},
    {"game_8_mg2_penguin", "Dzisiaj robimy małego pingwinka!"},
    {"game_8_mg2_pig", "Dzisiaj robimy różową świnkę! Chrum, chrum!"},

    // Fabric choice.
    {"game_8_mg2_fabric_selection", "Jakiego koloru będzie nasza zabawka? Wybierzmy materiał!"},
    {"game_8_mg2_fabric_selection_repeat", "Dotknij rolki materiału, żeby wybrać kolor."},
    {"game_8_mg2_fabric_selection_right", "Tak! To dobry kolor!"},
    {"game_8_mg2_fabric_selection_wrong", "Zabawny kolor! Zostaw go albo spróbuj innego."},

    // Pattern and cutting.
    {"game_8_mg2_pattern_pulling_new",
     "Połóż papierowe części na materiale. Każda część ma swój kształt."},
    {"game_8_mg2_cut_the_pieces_new", "A teraz wycinamy! Dotknij części, a nożyczki ją wytną."},

    // Sewing.
    {"game_8_mg2_stitch_the_contour",
     "A teraz szyjemy! Trzymaj palec na maszynie do szycia, aż zabawka będzie zszyta dookoła."},
    {"game_8_mg2_stitch_the_contour_repeat", "Trzymaj palec na maszynie do szycia, żeby szyć."},

    // Filling and decorating.
    {"game_8_mg2_fill_with_filler", "Niech zabawka będzie mięciutka! Przesuń wełnę na zabawkę."},
    {"game_8_mg2_fill_with_filler_repeat", "Włóż wełnę do zabawki."},
    {"game_8_mg2_decorate", "A teraz ozdóbmy zabawkę! Daj jej coś ładnego."},
    {"game_8_mg2_decorate_repeat", "Załóż to zabawce!"},

    // Praise when a stage is done.
    {"inspiration_yes_1", "Brawo!"},
    {"inspiration_yes_2", "Świetna robota!"},
    {"inspiration_yes_3", "Cudownie!"},
    {"inspiration_yes_4", "Udało się! Hura!"},
    {"inspiration_yes_5", "Super! Ślicznie to wygląda!"},
    {"inspiration_yes_6", "Piękna praca!"},
    {"inspiration_yes_7", "Fantastycznie!"},
    {"inspiration_yes_8", "Jesteś prawdziwym mistrzem zabawek!"},
    {"inspiration_yes_9", "Jaka piękna zabawka!"},
    {"inspiration_yes_10", "Dziękuję za pomoc!"},

    // The exit dialog's goodbyes.
    {"goodbye_1", "Do widzenia! Wracaj szybko!"},
    {"goodbye_2", "Pa, pa! Do zobaczenia!"},
    {"goodbye_3", "Dzięki za zabawę! Do widzenia!"},

    // The parents' area.
    {"parent_corner", "Witamy w kąciku dla rodziców."},
}};

}  // namespace wk::game
