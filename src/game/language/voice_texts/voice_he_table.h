// Hebrew voice lines: every line of the English table said in Hebrew, by the same name and in
// the same order, for espeak-ng's "he" voice. Warm, simple words for three- to five-year-olds.
// Unpointed Hebrew; the child is spoken to in the plural, the gender-neutral form.
#pragma once

#include "game/frame/voice_lines_table.h"

namespace wk::game {

inline constexpr std::array<VoiceLineSpec, voice_lines.size()> voice_lines_he{{
    // The menu: the greetings, the fairy's introduction of the doors, her door hint.
    {"greetings_3", "ברוכים הבאים לסדנה!"},
    {"greetings_6", "שלום שוב! איזה כיף לראות אתכם!"},
    {"game_8_enter",
     "מאחורי הדלת השמאלית בונים צעצועים מעץ. מאחורי הדלת הימנית תופרים בובות רכות. איזו דלת "
     "תבחרו?"},
    {"game_3_and_8_choose_room", "געו בדלת, ובואו נכין צעצוע!"},

    // Solid toy choice: the master presents the toy.
    {"toys_robot_enter", "תראו, רובוט! בואו נרכיב אותו יחד."},
    {"toys_ballerina_enter", "תראו, בלרינה קטנה! בואו נרכיב אותה יחד."},
    {"toys_car_enter", "תראו, מכונית קטנה! ברום! בואו נרכיב אותה."},
    {"game_8_mg1_train", "תראו, רכבת! טשו טשו! בואו נרכיב אותה."},

    // Assembling: the task, then the fairy's hint for each detail.
    {"game_8_mg1_task1_repeat", "קחו חלק מהמגש, ושימו אותו במקום שמתאים לו על הצעצוע!"},
    {"toys_frame", "זה הבסיס. הזיזו אותו אל הצורה שמתאימה לו!"},
    {"toys_car_1", "הנה גלגל למכונית! שימו אותו במקום של הגלגל."},
    {"toys_train_1", "הנה גלגל לרכבת! שימו אותו במקום של הגלגל."},
    {"toys_robot_0", "בואו נתחיל את הרובוט! שימו את החלק הזה על הצורה שלו."},
    {"toys_robot_1", "הנה החלק הבא של הרובוט. איפה הוא מתאים?"},
    {"toys_robot_2", "עוד חלק לרובוט! הזיזו אותו למקום שלו."},
    {"toys_robot_3", "החלק הזה שייך לרובוט. תמצאו את המקום שלו?"},
    {"toys_robot_5", "החלק האחרון! שימו אותו במקום, והרובוט מוכן."},
    {"toys_ballerina_0", "החלק הזה שייך לבלרינה. הזיזו אותו למקום שלו!"},
    {"toys_ballerina_2", "הנה החלק הבא של הבלרינה. לאן הוא הולך?"},
    {"toys_ballerina_3", "עוד חלק לבלרינה! שימו אותו על הצורה שלו."},
    {"toys_ballerina_4", "הסתכלו על הצורות על הבלרינה. איפה מתאים החלק הזה?"},
    {"toys_ballerina_5", "החלק האחרון! שימו אותו במקום, והבלרינה מוכנה."},
    {"toys_car_3", "הנה החלק הבא של המכונית. שימו אותו על הצורה שלו!"},
    {"toys_car_4", "החלק האחרון! שימו אותו במקום, והמכונית מוכנה."},
    {"toys_train_4", "הנה החלק הבא של הרכבת. איפה הוא מתאים?"},
    {"toys_train_5", "עוד חלק לרכבת! הזיזו אותו למקום שלו."},
    {"toys_train_6", "החלק הזה שייך לרכבת. תמצאו את הצורה שלו?"},
    {"toys_train_7", "הסתכלו על הצורות על הרכבת. לאן הולך החלק הזה?"},
    {"toys_train_8", "הנה עוד חלק לרכבת. שימו אותו במקום שלו!"},
    {"toys_train_9", "החלק האחרון! שימו אותו במקום, והרכבת מוכנה."},

    // Painting.
    {"game_8_mg1_task2", "עכשיו בואו נצבע! געו בצנצנת צבע, ואז געו בצעצוע כדי לצבוע אותו."},
    {"game_8_mg1_task2_repeat", "בחרו צבע מצנצנת, ואז געו בחלק של הצעצוע."},

    // Packaging, step by step, and the fairy's hint for each step.
    {"game_8_mg1_task3", "עכשיו בואו נעטוף את הצעצוע! בחרו קופסת מתנה, ושימו אותה על השולחן."},
    {"game_8_mg1_task4", "עכשיו שימו את הצעצוע בקופסה."},
    {"game_8_mg1_task5", "געו בקופסה פעמיים כדי לסיים את המתנה!"},
    {"game_8_mg1_task3_repeat", "הזיזו קופסת מתנה אל השולחן."},
    {"game_8_mg1_task4_repeat", "שימו את הצעצוע בקופסה."},
    {"game_8_mg1_task5_repeat", "געו בקופסה!"},

    // Stuffed toy choice: the master names the soft toy.
    {"game_8_mg2_bear", "היום אנחנו מכינים דובי רך!"},
    {"game_8_mg2_chicken", "היום אנחנו מכינים תרנגולת קטנה! קו, קו, קו!"},
    {"game_8_mg2_elephant", "היום אנחנו מכינים פיל גדול ורך!"},
    {"game_8_mg2_frog", "היום אנחנו מכינים צפרדע עליזה! קווה, קווה!"},
    {"game_8_mg2_giraffe", "היום אנחנו מכינים ג׳ירפה גבוהה!"},
    {"game_8_mg2_hare", "היום אנחנו מכינים ארנבת רכה עם אוזניים ארוכות!"},
    {"game_8_mg2_parrot", "היום אנחנו מכינים תוכי צבעוני!"},
    {"game_8_mg2_penguin", "היום אנחנו מכינים פינגווין קטן!"},
    {"game_8_mg2_pig", "היום אנחנו מכינים חזרזיר ורוד! אוינק, אוינק!"},

    // Fabric choice.
    {"game_8_mg2_fabric_selection", "באיזה צבע יהיה הצעצוע שלנו? בואו נבחר בד!"},
    {"game_8_mg2_fabric_selection_repeat", "געו בגליל בד כדי לבחור צבע."},
    {"game_8_mg2_fabric_selection_right", "כן! זה בדיוק הצבע!"},
    {"game_8_mg2_fabric_selection_wrong", "צבע מצחיק! להשאיר, או לנסות אחר?"},

    // Pattern and cutting.
    {"game_8_mg2_pattern_pulling_new", "שימו את חלקי הנייר על הבד. לכל חלק יש צורה משלו."},
    {"game_8_mg2_cut_the_pieces_new", "עכשיו בואו נגזור! געו בחלק, והמספריים יגזרו אותו."},

    // Sewing.
    {"game_8_mg2_stitch_the_contour",
     "עכשיו בואו נתפור! השאירו את האצבע על מכונת התפירה עד שהצעצוע ייתפר מסביב."},
    {"game_8_mg2_stitch_the_contour_repeat", "השאירו את האצבע על מכונת התפירה כדי לתפור."},

    // Filling and decorating.
    {"game_8_mg2_fill_with_filler", "בואו נעשה את הצעצוע רך! הזיזו את הצמר אל הצעצוע."},
    {"game_8_mg2_fill_with_filler_repeat", "שימו את הצמר בתוך הצעצוע."},
    {"game_8_mg2_decorate", "עכשיו בואו נקשט את הצעצוע! שימו עליו משהו יפה."},
    {"game_8_mg2_decorate_repeat", "שימו את זה על הצעצוע!"},

    // Praise when a stage is done.
    {"inspiration_yes_1", "כל הכבוד!"},
    {"inspiration_yes_2", "עבודה מצוינת!"},
    {"inspiration_yes_3", "נפלא!"},
    {"inspiration_yes_4", "הצלחתם! הידד!"},
    {"inspiration_yes_5", "סופר! זה נראה מקסים!"},
    {"inspiration_yes_6", "איזו עבודה יפה!"},
    {"inspiration_yes_7", "פנטסטי!"},
    {"inspiration_yes_8", "יוצרי צעצועים אמיתיים!"},
    {"inspiration_yes_9", "תראו מה הכנתם!"},
    {"inspiration_yes_10", "תודה שאתם עוזרים לי!"},

    // The exit dialog's goodbyes.
    {"goodbye_1", "להתראות! תחזרו בקרוב!"},
    {"goodbye_2", "ביי ביי! נתראה בקרוב!"},
    {"goodbye_3", "תודה ששיחקתם! להתראות!"},

    // The parents' area.
    {"parent_corner", "ברוכים הבאים לפינת ההורים."},
}};

}  // namespace wk::game
