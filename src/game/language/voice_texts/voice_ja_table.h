// Japanese voice lines: every line of the English table said in Japanese, by the same name and in
// the same order, for espeak-ng's "ja" voice. Warm, simple words for three- to five-year-olds.
// Kana only, in the spaced style of picture books: espeak-ng reads kanji aloud as
// their English description, and the particles は and へ as "ha" and "he", so sentences avoid them.
#pragma once

#include "game/frame/voice_lines_table.h"

namespace wk::game {

inline constexpr std::array<VoiceLineSpec, voice_lines.size()> voice_lines_ja{{
    // The menu: the greetings, the fairy's introduction of the doors, her door hint.
    {"greetings_3", "おもちゃこうぼうに ようこそ！"},
    {"greetings_6", "また あえたね！ あえて とっても うれしいよ！"},
    {"game_8_enter",
     "ひだりの ドアの むこうで、きの おもちゃを つくるよ。みぎの ドアの むこうで、ふわふわの "
     "ぬいぐるみを ぬうよ。どっちの ドアに する？"},
    {"game_3_and_8_choose_room", "ドアを タッチして、おもちゃを つくろう！"},

    // Solid toy choice: the master presents the toy.
    {"toys_robot_enter", "みて、ロボットだよ！ いっしょに くみたてよう。"},
    {"toys_ballerina_enter", "みて、ちいさな バレリーナだよ！ いっしょに くみたてよう。"},
    {"toys_car_enter", "みて、くるまだよ！ ブーブー！ くみたてよう。"},
    {"game_8_mg1_train", "みて、きしゃだよ！ シュッシュッ！ くみたてよう。"},

    // Assembling: the task, then the fairy's hint for each detail.
    {"game_8_mg1_task1_repeat",
     "トレイから パーツを ひとつ とって、おもちゃの ぴったりな ところに おいてね！"},
    {"toys_frame", "これが どだいだよ。ぴったりの かたちの ところまで うごかしてね！"},
    {"toys_car_1", "くるまの タイヤだよ！ タイヤの ところに おいてね。"},
    {"toys_train_1", "きしゃの しゃりんだよ！ しゃりんの ところに おいてね。"},
    {"toys_robot_0", "ロボットを つくろう！ この パーツを おなじ かたちの ところに おいてね。"},
    {"toys_robot_1", "ロボットの つぎの パーツだよ。どこに ぴったりかな？"},
    {"toys_robot_2", "ロボットの パーツ、もう ひとつ！ ばしょまで うごかしてね。"},
    {"toys_robot_3", "これ、ロボットの パーツだよ。ばしょを みつけられるかな？"},
    {"toys_robot_5", "さいごの パーツだよ！ ばしょに おいたら、ロボットの できあがり！"},
    {"toys_ballerina_0", "これ、バレリーナの パーツだよ。ばしょまで うごかしてね！"},
    {"toys_ballerina_2", "バレリーナの つぎの パーツだよ。どこに おくのかな？"},
    {"toys_ballerina_3", "バレリーナの パーツ、もう ひとつ！ おなじ かたちの ところに おいてね。"},
    {"toys_ballerina_4", "バレリーナの かたちを よく みてね。この パーツ、どこに ぴったりかな？"},
    {"toys_ballerina_5", "さいごの パーツだよ！ ばしょに おいたら、バレリーナの できあがり！"},
    {"toys_car_3", "くるまの つぎの パーツだよ。おなじ かたちの ところに おいてね！"},
    {"toys_car_4", "さいごの パーツだよ！ ばしょに おいたら、くるまの できあがり！"},
    {"toys_train_4", "きしゃの つぎの パーツだよ。どこに ぴったりかな？"},
    {"toys_train_5", "きしゃの パーツ、もう ひとつ！ ばしょまで うごかしてね。"},
    {"toys_train_6", "これ、きしゃの パーツだよ。おなじ かたち、みつけられるかな？"},
    {"toys_train_7", "きしゃの かたちを よく みてね。この パーツ、どこに おくのかな？"},
    {"toys_train_8", "きしゃの パーツが もう ひとつ あるよ。ばしょに おいてね！"},
    {"toys_train_9", "さいごの パーツだよ！ ばしょに おいたら、きしゃの できあがり！"},

    // Painting.
    {"game_8_mg1_task2",
     "さあ、いろを ぬろう！ えのぐの びんを タッチして、それから おもちゃを タッチしてね。"},
    {"game_8_mg1_task2_repeat", "びんの いろを えらんで、おもちゃの どこかを タッチしてね。"},

    // Packaging, step by step, and the fairy's hint for each step.
    {"game_8_mg1_task3",
     "さあ、おもちゃを つつもう！ プレゼントの はこを えらんで、テーブルに おいてね。"},
    {"game_8_mg1_task4", "つぎに、おもちゃを はこに いれてね。"},
    {"game_8_mg1_task5", "はこを にかい タッチして、プレゼントを しあげよう！"},
    {"game_8_mg1_task3_repeat", "プレゼントの はこを テーブルまで うごかしてね。"},
    {"game_8_mg1_task4_repeat", "おもちゃを はこに いれてね。"},
    {"game_8_mg1_task5_repeat", "はこを タッチしてね！"},

    // Stuffed toy choice: the master names the soft toy.
    {"game_8_mg2_bear", "きょう、ふわふわの くまさんを つくるよ！"},
    {"game_8_mg2_chicken", "きょう、ちいさな にわとりさんを つくるよ！ コッコッコッ！"},
    {"game_8_mg2_elephant", "きょう、おおきくて ふわふわの ぞうさんを つくるよ！"},
    {"game_8_mg2_frog", "きょう、げんきな カエルさんを つくるよ！ ケロケロ！"},
    {"game_8_mg2_giraffe", "きょう、せの たかい キリンさんを つくるよ！"},
    {"game_8_mg2_hare", "きょう、みみの ながい ふわふわの うさぎさんを つくるよ！"},
    {"game_8_mg2_parrot", "きょう、カラフルな オウムさんを つくるよ！"},
    {"game_8_mg2_penguin", "きょう、ちいさな ペンギンさんを つくるよ！"},
    {"game_8_mg2_pig", "きょう、ピンクの こぶたさんを つくるよ！ ブーブー！"},

    // Fabric choice.
    {"game_8_mg2_fabric_selection", "おもちゃ、なにいろに しようかな？ ぬのを えらぼう！"},
    {"game_8_mg2_fabric_selection_repeat", "ぬのの ロールを タッチして、いろを えらんでね。"},
    {"game_8_mg2_fabric_selection_right", "そう！ ぴったりの いろだね！"},
    {"game_8_mg2_fabric_selection_wrong",
     "おもしろい いろだね！ この ままでも、ほかのでも いいよ。"},

    // Pattern and cutting.
    {"game_8_mg2_pattern_pulling_new",
     "かみの パーツを ぬのの うえに おいてね。パーツごとに おく ばしょが あるよ。"},
    {"game_8_mg2_cut_the_pieces_new",
     "さあ、きろう！ パーツを タッチすると、はさみが きりぬいてくれるよ。"},

    // Sewing.
    {"game_8_mg2_stitch_the_contour",
     "さあ、ぬおう！ おもちゃの まわりが ぜんぶ ぬえるまで、ミシンに ゆびを おいたままに してね。"},
    {"game_8_mg2_stitch_the_contour_repeat", "ミシンに ゆびを おいたままに すると、ぬえるよ。"},

    // Filling and decorating.
    {"game_8_mg2_fill_with_filler",
     "おもちゃを ふわふわに しよう！ わたを おもちゃの ところまで うごかしてね。"},
    {"game_8_mg2_fill_with_filler_repeat", "わたを おもちゃに いれてね。"},
    {"game_8_mg2_decorate", "さあ、おもちゃを かわいく しよう！ すてきな ものを つけてあげてね。"},
    {"game_8_mg2_decorate_repeat", "これを おもちゃに つけてね！"},

    // Praise when a stage is done.
    {"inspiration_yes_1", "よく できました！"},
    {"inspiration_yes_2", "じょうずに できたね！"},
    {"inspiration_yes_3", "すばらしい！"},
    {"inspiration_yes_4", "できたね！ やったー！"},
    {"inspiration_yes_5", "すごーい！ とっても かわいいね！"},
    {"inspiration_yes_6", "きれいに できたね！"},
    {"inspiration_yes_7", "さいこう！"},
    {"inspiration_yes_8", "ほんものの しょくにんさんだね！"},
    {"inspiration_yes_9", "つくった おもちゃを みて！"},
    {"inspiration_yes_10", "てつだってくれて ありがとう！"},

    // The exit dialog's goodbyes.
    {"goodbye_1", "さようなら！ また すぐ きてね！"},
    {"goodbye_2", "バイバイ！ また あおうね！"},
    {"goodbye_3", "あそんでくれて ありがとう！ さようなら！"},

    // The parents' area.
    {"parent_corner", "おうちの かたの コーナーに ようこそ。"},
}};

}  // namespace wk::game
