// Persian voice lines: every line of the English table said in Persian, by the same name and in
// the same order, for espeak-ng's "fa" voice. Warm, simple words for three- to five-year-olds.
// Persian letters (ی, ک), never the Arabic look-alikes, and a zero-width non-joiner
// inside words such as اسباب‌بازی.
#pragma once

#include "game/frame/voice_lines_table.h"

namespace wk::game {

// Left to hand layout: clang-format counts the zero-width non-joiner as a column and re-splits
// these strings on every run, so they are split at spaces here.
// clang-format off
inline constexpr std::array<VoiceLineSpec, voice_lines.size()> voice_lines_fa{{
    // The menu: the greetings, the fairy's introduction of the doors, her door hint.
    {"greetings_3", "به کارگاه اسباب‌بازی خوش آمدی!"},
    {"greetings_6", "دوباره سلام! چقدر خوشحالم که می‌بینمت!"},
    {"game_8_enter", "پشت در سمت چپ، اسباب‌بازی‌های چوبی می‌سازیم. پشت در سمت راست، عروسک‌های نرم می‌دوزیم. کدام در را انتخاب می‌کنی؟"},
    {"game_3_and_8_choose_room", "روی یک در بزن، بیا یک اسباب‌بازی بسازیم!"},

    // Solid toy choice: the master presents the toy.
    {"toys_robot_enter", "نگاه کن، یک ربات! بیا با هم درستش کنیم."},
    {"toys_ballerina_enter", "نگاه کن، یک بالرین کوچولو! بیا با هم درستش کنیم."},
    {"toys_car_enter", "نگاه کن، یک ماشین کوچولو! بوق بوق! بیا درستش کنیم."},
    {"game_8_mg1_train", "نگاه کن، یک قطار! چوف چوف! بیا درستش کنیم."},

    // Assembling: the task, then the fairy's hint for each detail.
    {"game_8_mg1_task1_repeat",
     "یک تکه از سینی بردار و آن را جایی بگذار که روی اسباب‌بازی جا "
     "می‌شود!"},
    {"toys_frame", "این بدنه است. آن را روی شکلی ببر که به آن می‌خورد!"},
    {"toys_car_1", "این یک چرخ برای ماشین است! آن را جای چرخ بگذار."},
    {"toys_train_1", "این یک چرخ برای قطار است! آن را جای چرخ بگذار."},
    {"toys_robot_0", "بیا ربات را شروع کنیم! این تکه را روی شکل خودش بگذار."},
    {"toys_robot_1", "این تکهٔ بعدی ربات است. کجا جا می‌شود؟"},
    {"toys_robot_2", "یک تکهٔ دیگر برای ربات! آن را سر جایش ببر."},
    {"toys_robot_3", "این تکه مال ربات است. می‌توانی جایش را پیدا کنی؟"},
    {"toys_robot_5", "آخرین تکه! آن را سر جایش بگذار، و ربات آماده است."},
    {"toys_ballerina_0", "این تکه مال بالرین است. آن را سر جایش ببر!"},
    {"toys_ballerina_2", "این تکهٔ بعدی بالرین است. کجا می‌رود؟"},
    {"toys_ballerina_3", "یک تکهٔ دیگر برای بالرین! آن را روی شکل خودش بگذار."},
    {"toys_ballerina_4", "به شکل‌های روی بالرین نگاه کن. این تکه کجا جا می‌شود؟"},
    {"toys_ballerina_5", "آخرین تکه! آن را سر جایش بگذار، و بالرین آماده است."},
    {"toys_car_3", "این تکهٔ بعدی ماشین است. آن را روی شکل خودش بگذار!"},
    {"toys_car_4", "آخرین تکه! آن را سر جایش بگذار، و ماشین آماده است."},
    {"toys_train_4", "این تکهٔ بعدی قطار است. کجا جا می‌شود؟"},
    {"toys_train_5", "یک تکهٔ دیگر برای قطار! آن را سر جایش ببر."},
    {"toys_train_6", "این تکه مال قطار است. می‌توانی شکلش را پیدا کنی؟"},
    {"toys_train_7", "به شکل‌های روی قطار نگاه کن. این تکه کجا می‌رود؟"},
    {"toys_train_8", "این هم یک تکهٔ دیگر برای قطار. آن را سر جایش بگذار!"},
    {"toys_train_9", "آخرین تکه! آن را سر جایش بگذار، و قطار آماده است."},

    // Painting.
    {"game_8_mg1_task2",
     "حالا بیا رنگ کنیم! روی یک قوطی رنگ بزن، بعد روی اسباب‌بازی "
     "بزن تا رنگش کنی."},
    {"game_8_mg1_task2_repeat",
     "از یک قوطی رنگی انتخاب کن، بعد روی یک قسمت از اسباب‌بازی "
     "بزن."},

    // Packaging, step by step, and the fairy's hint for each step.
    {"game_8_mg1_task3", "بیا اسباب‌بازی را کادو کنیم! یک جعبهٔ کادو روی میز بگذار."},
    {"game_8_mg1_task4", "حالا اسباب‌بازی را توی جعبه بگذار."},
    {"game_8_mg1_task5", "دو بار روی جعبه بزن تا کادو آماده شود!"},
    {"game_8_mg1_task3_repeat", "یک جعبهٔ کادو را روی میز ببر."},
    {"game_8_mg1_task4_repeat", "اسباب‌بازی را توی جعبه بگذار."},
    {"game_8_mg1_task5_repeat", "روی جعبه بزن!"},

    // Stuffed toy choice: the master names the soft toy.
    {"game_8_mg2_bear", "امروز یک خرس عروسکی نرم درست می‌کنیم!"},
    {"game_8_mg2_chicken", "امروز یک مرغ کوچولو درست می‌کنیم! قُدقُد!"},
    {"game_8_mg2_elephant", "امروز یک فیل بزرگ و نرم درست می‌کنیم!"},
    {"game_8_mg2_frog", "امروز یک قورباغهٔ بامزه درست می‌کنیم! قور قور!"},
    {"game_8_mg2_giraffe", "امروز یک زرافهٔ قدبلند درست می‌کنیم!"},
    {"game_8_mg2_hare", "امروز یک خرگوش پشمالو با گوش‌های دراز درست می‌کنیم!"},
    {"game_8_mg2_parrot", "امروز یک طوطی رنگارنگ درست می‌کنیم!"},
    {"game_8_mg2_penguin", "امروز یک پنگوئن کوچولو درست می‌کنیم!"},
    {"game_8_mg2_pig", "امروز یک خوک کوچولوی صورتی درست می‌کنیم! خُرخُر!"},

    // Fabric choice.
    {"game_8_mg2_fabric_selection", "اسباب‌بازی ما چه رنگی باشد؟ بیا یک پارچه انتخاب کنیم!"},
    {"game_8_mg2_fabric_selection_repeat", "روی یک طاقهٔ پارچه بزن تا رنگی انتخاب کنی."},
    {"game_8_mg2_fabric_selection_right", "آره! همان رنگ درست!"},
    {"game_8_mg2_fabric_selection_wrong", "چه رنگ بامزه‌ای! نگهش دار، یا عوضش کن."},

    // Pattern and cutting.
    {"game_8_mg2_pattern_pulling_new", "تکه‌های کاغذی را روی پارچه بگذار. هر تکه جای خودش را دارد."},
    {"game_8_mg2_cut_the_pieces_new", "حالا بیا ببریم! روی یک تکه بزن تا قیچی آن را ببرد."},

    // Sewing.
    {"game_8_mg2_stitch_the_contour",
     "حالا بیا بدوزیم! انگشتت را روی چرخ خیاطی نگه دار تا دور تا "
     "دور اسباب‌بازی دوخته شود."},
    {"game_8_mg2_stitch_the_contour_repeat", "انگشتت را روی چرخ خیاطی نگه دار تا بدوزد."},

    // Filling and decorating.
    {"game_8_mg2_fill_with_filler", "بیا اسباب‌بازی را نرم کنیم! پشم را روی اسباب‌بازی ببر."},
    {"game_8_mg2_fill_with_filler_repeat", "پشم را توی اسباب‌بازی بگذار."},
    {"game_8_mg2_decorate", "حالا بیا اسباب‌بازی را خوشگل کنیم! یک چیز قشنگ رویش بگذار."},
    {"game_8_mg2_decorate_repeat", "این را روی اسباب‌بازی بگذار!"},

    // Praise when a stage is done.
    {"inspiration_yes_1", "آفرین!"},
    {"inspiration_yes_2", "کارت عالی بود!"},
    {"inspiration_yes_3", "فوق‌العاده!"},
    {"inspiration_yes_4", "توانستی! هورا!"},
    {"inspiration_yes_5", "عالی! خیلی قشنگ شده!"},
    {"inspiration_yes_6", "چه کار قشنگی!"},
    {"inspiration_yes_7", "معرکه است!"},
    {"inspiration_yes_8", "تو یک اسباب‌بازی‌ساز واقعی هستی!"},
    {"inspiration_yes_9", "ببین چه ساختی!"},
    {"inspiration_yes_10", "ممنون که کمکم کردی!"},

    // The exit dialog's goodbyes.
    {"goodbye_1", "خداحافظ! زود برگرد!"},
    {"goodbye_2", "بای بای! به زودی می‌بینمت!"},
    {"goodbye_3", "ممنون که بازی کردی! خداحافظ!"},

    // The parents' area.
    {"parent_corner", "به گوشهٔ والدین خوش آمدید."},
}};
// clang-format on

}  // namespace wk::game
