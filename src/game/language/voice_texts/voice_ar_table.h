// Arabic voice lines: every line of the English table said in Arabic, by the same name and in
// the same order, for espeak-ng's "ar" voice. Warm, simple words for three- to five-year-olds.
// Modern Standard Arabic; the child is spoken to in the masculine singular, the
// usual generic form in Arabic for children.
#pragma once

#include "game/frame/voice_lines_table.h"

namespace wk::game {

inline constexpr std::array<VoiceLineSpec, voice_lines.size()> voice_lines_ar{{
    // The menu: the greetings, the fairy's introduction of the doors, her door hint.
    {"greetings_3", "أهلًا بك في ورشة الألعاب!"},
    {"greetings_6", "مرحبًا من جديد! كم يسعدني أن أراك!"},
    {"game_8_enter",
     "خلف الباب الأيسر نصنع ألعابًا من الخشب. وخلف الباب الأيمن نخيط ألعابًا ناعمة. أيَّ باب ستختار؟"},
    {"game_3_and_8_choose_room", "المس بابًا، وهيا نصنع لعبة!"},

    // Solid toy choice: the master presents the toy.
    {"toys_robot_enter", "انظر، روبوت! هيا نركّبه معًا."},
    {"toys_ballerina_enter", "انظر، راقصة باليه صغيرة! هيا نركّبها معًا."},
    {"toys_car_enter", "انظر، سيارة صغيرة! برررم! هيا نركّبها."},
    {"game_8_mg1_train", "انظر، قطار! تشو تشو! هيا نركّبه."},

    // Assembling: the task, then the fairy's hint for each detail.
    {"game_8_mg1_task1_repeat", "خذ قطعة من الصينية، وضعها في مكانها المناسب على اللعبة!"},
    {"toys_frame", "هذا هو الهيكل. حرّكه إلى الشكل الذي يناسبه!"},
    {"toys_car_1", "هذه عجلة للسيارة! ضعها في مكان العجلة."},
    {"toys_train_1", "هذه عجلة للقطار! ضعها في مكان العجلة."},
    {"toys_robot_0", "هيا نبدأ الروبوت! ضع هذه القطعة على شكلها."},
    {"toys_robot_1", "هذه القطعة التالية من الروبوت. أين مكانها؟"},
    {"toys_robot_2", "قطعة أخرى للروبوت! حرّكها إلى مكانها."},
    {"toys_robot_3", "هذه القطعة للروبوت. هل تجد مكانها؟"},
    {"toys_robot_5", "القطعة الأخيرة! ضعها في مكانها، وسيصبح الروبوت جاهزًا."},
    {"toys_ballerina_0", "هذه القطعة لراقصة الباليه. حرّكها إلى مكانها!"},
    {"toys_ballerina_2", "هذه القطعة التالية من راقصة الباليه. أين مكانها؟"},
    {"toys_ballerina_3", "قطعة أخرى لراقصة الباليه! ضعها على شكلها."},
    {"toys_ballerina_4", "انظر إلى الأشكال على راقصة الباليه. أين تناسب هذه القطعة؟"},
    {"toys_ballerina_5", "القطعة الأخيرة! ضعها في مكانها، وستصبح راقصة الباليه جاهزة."},
    {"toys_car_3", "هذه القطعة التالية من السيارة. ضعها على شكلها!"},
    {"toys_car_4", "القطعة الأخيرة! ضعها في مكانها، وستصبح السيارة جاهزة."},
    {"toys_train_4", "هذه القطعة التالية من القطار. أين مكانها؟"},
    {"toys_train_5", "قطعة أخرى للقطار! حرّكها إلى مكانها."},
    {"toys_train_6", "هذه القطعة للقطار. هل تجد شكلها؟"},
    {"toys_train_7", "انظر إلى الأشكال على القطار. أين توضع هذه القطعة؟"},
    {"toys_train_8", "هذه قطعة أخرى للقطار. ضعها في مكانها!"},
    {"toys_train_9", "القطعة الأخيرة! ضعها في مكانها، وسيصبح القطار جاهزًا."},

    // Painting.
    {"game_8_mg1_task2", "والآن هيا نلوّن! المس علبة ألوان، ثم المس اللعبة لتلوّنها."},
    {"game_8_mg1_task2_repeat", "اختر لونًا من علبة، ثم المس جزءًا من اللعبة."},

    // Packaging, step by step, and the fairy's hint for each step.
    {"game_8_mg1_task3", "والآن هيا نغلّف اللعبة! اختر علبة هدايا، وضعها على الطاولة."},
    {"game_8_mg1_task4", "والآن ضع اللعبة في العلبة."},
    {"game_8_mg1_task5", "المس العلبة مرتين لتنتهي الهدية!"},
    {"game_8_mg1_task3_repeat", "حرّك علبة هدايا إلى الطاولة."},
    {"game_8_mg1_task4_repeat", "ضع اللعبة في العلبة."},
    {"game_8_mg1_task5_repeat", "المس العلبة!"},

    // Stuffed toy choice: the master names the soft toy.
    {"game_8_mg2_bear", "اليوم نصنع دبدوبًا ناعمًا!"},
    {"game_8_mg2_chicken", "اليوم نصنع دجاجة صغيرة! كو، كو!"},
    {"game_8_mg2_elephant", "اليوم نصنع فيلًا كبيرًا وناعمًا!"},
    {"game_8_mg2_frog", "اليوم نصنع ضفدعًا مرحًا! نق، نق!"},
    {"game_8_mg2_giraffe", "اليوم نصنع زرافة طويلة!"},
    {"game_8_mg2_hare", "اليوم نصنع أرنبًا ناعم الفرو بأذنين طويلتين!"},
    {"game_8_mg2_parrot", "اليوم نصنع ببغاءً زاهي الألوان!"},
    {"game_8_mg2_penguin", "اليوم نصنع بطريقًا صغيرًا!"},
    {"game_8_mg2_pig", "اليوم نصنع خنزيرًا صغيرًا ورديًّا! أوينك!"},

    // Fabric choice.
    {"game_8_mg2_fabric_selection", "ما لون لعبتنا؟ هيا نختار قماشًا!"},
    {"game_8_mg2_fabric_selection_repeat", "المس لفّة قماش لتختار لونًا."},
    {"game_8_mg2_fabric_selection_right", "نعم! هذا هو اللون المناسب!"},
    {"game_8_mg2_fabric_selection_wrong", "لون مضحك! احتفظ به، أو جرّب غيره."},

    // Pattern and cutting.
    {"game_8_mg2_pattern_pulling_new", "ضع القطع الورقية على القماش. كل قطعة لها شكلها الخاص."},
    {"game_8_mg2_cut_the_pieces_new", "والآن هيا نقصّ! المس قطعة، وسيقصّها المقص."},

    // Sewing.
    {"game_8_mg2_stitch_the_contour",
     "والآن هيا نخيط! أبقِ إصبعك على ماكينة الخياطة حتى تُخاط اللعبة."},
    {"game_8_mg2_stitch_the_contour_repeat", "أبقِ إصبعك على ماكينة الخياطة لتخيط."},

    // Filling and decorating.
    {"game_8_mg2_fill_with_filler", "هيا نجعل اللعبة ناعمة! حرّك الصوف إلى اللعبة."},
    {"game_8_mg2_fill_with_filler_repeat", "ضع الصوف داخل اللعبة."},
    {"game_8_mg2_decorate", "والآن هيا نزيّن اللعبة! ضع عليها شيئًا جميلًا."},
    {"game_8_mg2_decorate_repeat", "ضع هذا على اللعبة!"},

    // Praise when a stage is done.
    {"inspiration_yes_1", "أحسنت!"},
    {"inspiration_yes_2", "عمل رائع!"},
    {"inspiration_yes_3", "مدهش!"},
    {"inspiration_yes_4", "لقد نجحت! يا سلام!"},
    {"inspiration_yes_5", "رائع جدًا! تبدو جميلة!"},
    {"inspiration_yes_6", "عمل جميل!"},
    {"inspiration_yes_7", "مذهل!"},
    {"inspiration_yes_8", "أنت صانع ألعاب حقيقي!"},
    {"inspiration_yes_9", "انظر ماذا صنعت!"},
    {"inspiration_yes_10", "شكرًا لأنك ساعدتني!"},

    // The exit dialog's goodbyes.
    {"goodbye_1", "مع السلامة! عد إلينا قريبًا!"},
    {"goodbye_2", "إلى اللقاء! نراك قريبًا!"},
    {"goodbye_3", "شكرًا لأنك لعبت! مع السلامة!"},

    // The parents' area.
    {"parent_corner", "مرحبًا بك في ركن الوالدين."},
}};

}  // namespace wk::game
