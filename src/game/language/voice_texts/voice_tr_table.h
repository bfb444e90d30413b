// Turkish voice lines: every line of the English table said in Turkish, by the same name and in
// the same order, for espeak-ng's "tr" voice. Warm, simple words for three- to five-year-olds.
#pragma once

#include "game/frame/voice_lines_table.h"

namespace wk::game {

// Provides the Turkish sentences for the game's voice lines as a read-only table of names and
// texts, fixed at compile time. The array itself does no lookup: code that uses it has to find a
// row by name or by its index, and both work only while the rows stay in step with voice_lines.
// The stages follow one another as in play, so the greetings start at index 0, the assembling rows
// at 8, the soft toys at 38, the praise at 59, and parent_corner closes the table at 72. A row
// added in the middle shifts the index of each row after it.
inline constexpr std::array<VoiceLineSpec, voice_lines.size()> voice_lines_tr{{
    // The menu: the greetings, the fairy's introduction of the doors, her door hint.
    {"greetings_3", "Oyuncak atölyesine hoş geldin!"},
    {"greetings_6", "Yine merhaba! Seni gördüğüme çok sevindim!"},
    {"game_8_enter",
     "Sol kapının arkasında tahta oyuncaklar yapıyoruz. Sağ kapının arkasında yumuşak oyuncaklar "
     "dikiyoruz. Hangi kapıyı seçeceksin?"},
    {"game_3_and_8_choose_room", "Bir kapıya dokun, hadi bir oyuncak yapalım!"},

    // Solid toy choice: the master presents the toy.
    {"toys_robot_enter", "Bak, bir robot! Hadi onu birlikte yapalım."},
    {"toys_ballerina_enter", "Bak, küçük bir balerin! Hadi onu birlikte yapalım."},
    {"toys_car_enter", "Bak, küçük bir araba! Vın vın! Hadi yapalım."},
    {"game_8_mg1_train", "Bak, bir tren! Çuf çuf! Hadi yapalım."},

    // Assembling: the task, then the fairy's hint for each detail.
    {"game_8_mg1_task1_repeat", "Tepsiden bir parça al ve oyuncakta uyduğu yere koy!"},
    {"toys_frame", "Bu, temel parça. Onu uyduğu şeklin üstüne taşı!"},
    {"toys_car_1", "İşte araba için bir tekerlek! Onu tekerleğin yerine koy."},
    {"toys_train_1", "İşte tren için bir tekerlek! Onu tekerleğin yerine koy."},
    {"toys_robot_0", "Hadi robota başlayalım! Bu parçayı kendi şeklinin üstüne koy."},
    {"toys_robot_1", "İşte robotun sıradaki parçası. Nereye uyuyor?"},
    {"toys_robot_2", "Robot için bir parça daha! Onu yerine taşı."},
    {"toys_robot_3", "Bu parça robot için. Yerini bulabilir misin?"},
    {"toys_robot_5", "Son parça! Onu yerine koy, robot hazır."},
    {"toys_ballerina_0", "Bu parça balerin için. Onu yerine taşı!"},
    {"toys_ballerina_2", "İşte balerinin sıradaki parçası. Nereye gidiyor?"},
    {"toys_ballerina_3", "Balerin için bir parça daha! Onu kendi şeklinin üstüne koy."},
    {"toys_ballerina_4", "Balerinin üstündeki şekillere bak. Bu parça nereye uyuyor?"},
    {"toys_ballerina_5", "Son parça! Onu yerine koy, balerin hazır."},
    {"toys_car_3", "İşte arabanın sıradaki parçası. Onu kendi şeklinin üstüne koy!"},
    {"toys_car_4", "Son parça! Onu yerine koy, araba hazır."},
    {"toys_train_4", "İşte trenin sıradaki parçası. Nereye uyuyor?"},
    {"toys_train_5", "Tren için bir parça daha! Onu yerine taşı."},
    {"toys_train_6", "Bu parça tren için. Şeklini bulabilir misin?"},
    {"toys_train_7", "Trenin üstündeki şekillere bak. Bu parça nereye gidiyor?"},
    {"toys_train_8", "İşte tren için bir parça daha. Onu yerine koy!"},
    {"toys_train_9", "Son parça! Onu yerine koy, tren hazır."},

    // Painting.
    {"game_8_mg1_task2",
     "Şimdi boyayalım! Bir boya kutusuna dokun, sonra boyamak için oyuncağa dokun."},
    {"game_8_mg1_task2_repeat", "Bir kutudan renk seç, sonra oyuncağın bir parçasına dokun."},

    // Packaging, step by step, and the fairy's hint for each step.
    {"game_8_mg1_task3", "Şimdi oyuncağı paketleyelim! Bir hediye kutusu seç ve onu masaya koy."},
    {"game_8_mg1_task4", "Şimdi oyuncağı kutuya koy."},
    {"game_8_mg1_task5", "Hediyeyi bitirmek için kutuya iki kez dokun!"},
    {"game_8_mg1_task3_repeat", "Bir hediye kutusunu masaya taşı."},
    {"game_8_mg1_task4_repeat", "Oyuncağı kutuya koy."},
    {"game_8_mg1_task5_repeat", "Kutuya dokun!"},

    // Stuffed toy choice: the master names the soft toy.
    {"game_8_mg2_bear", "Bugün yumuşacık bir oyuncak ayı yapıyoruz!"},
    {"game_8_mg2_chicken", "Bugün küçük bir tavuk yapıyoruz! Gıt gıt gıdak!"},
    {"game_8_mg2_elephant", "Bugün kocaman, yumuşacık bir fil yapıyoruz!"},
    {"game_8_mg2_frog", "Bugün neşeli bir kurbağa yapıyoruz! Vırak!"},
    {"game_8_mg2_giraffe", "Bugün uzun boylu bir zürafa yapıyoruz!"},
    {"game_8_mg2_hare", "Bugün uzun kulaklı, pofuduk bir tavşan yapıyoruz!"},
    {"game_8_mg2_parrot", "Bugün rengârenk bir papağan yapıyoruz!"},
    {"game_8_mg2_penguin", "Bugün küçük bir penguen yapıyoruz!"},
    {"game_8_mg2_pig", "Bugün pembe bir domuzcuk yapıyoruz! Hort, hort!"},

    // Fabric choice.
    {"game_8_mg2_fabric_selection", "Oyuncağımız ne renk olsun? Hadi bir kumaş seçelim!"},
    {"game_8_mg2_fabric_selection_repeat", "Renk seçmek için bir kumaş topuna dokun."},
    {"game_8_mg2_fabric_selection_right", "Evet! Tam doğru renk!"},
    {"game_8_mg2_fabric_selection_wrong", "Komik bir renk! Bunu seç ya da başkasını dene."},

    // Pattern and cutting.
    {"game_8_mg2_pattern_pulling_new",
     "Kâğıt parçaları kumaşın üstüne koy. Her parça kendi şeklinin üstüne gider."},
    {"game_8_mg2_cut_the_pieces_new",
     "Şimdi keselim! Bir parçaya dokun, makas onu kesip çıkaracak."},

    // Sewing.
    {"game_8_mg2_stitch_the_contour",
     "Şimdi dikelim! Oyuncağın her yanı dikilene kadar parmağını dikiş makinesinin üstünde tut."},
    {"game_8_mg2_stitch_the_contour_repeat",
     "Dikmek için parmağını dikiş makinesinin üstünde tut."},

    // Filling and decorating.
    {"game_8_mg2_fill_with_filler", "Hadi oyuncağı yumuşacık yapalım! Yünü oyuncağın üstüne taşı."},
    {"game_8_mg2_fill_with_filler_repeat", "Yünü oyuncağın içine koy."},
    {"game_8_mg2_decorate", "Şimdi oyuncağı süsleyelim! Üstüne güzel bir şey koy."},
    {"game_8_mg2_decorate_repeat", "Bunu oyuncağa tak!"},

    // Praise when a stage is done.
    {"inspiration_yes_1", "Aferin!"},
    {"inspiration_yes_2", "Harika iş çıkardın!"},
    {"inspiration_yes_3", "Şahane!"},
    {"inspiration_yes_4", "Başardın! Yaşasın!"},
    {"inspiration_yes_5", "Süper! Çok güzel görünüyor!"},
    {"inspiration_yes_6", "Ne güzel bir iş!"},
    {"inspiration_yes_7", "Fantastik!"},
    {"inspiration_yes_8", "Sen gerçek bir oyuncak ustasısın!"},
    {"inspiration_yes_9", "Bak ne yaptın!"},
    {"inspiration_yes_10", "Yardımın için teşekkürler!"},

    // The exit dialog's goodbyes.
    {"goodbye_1", "Güle güle! Yakında yine gel!"},
    {"goodbye_2", "Bay bay! Yine görüşürüz!"},
    {"goodbye_3", "Teşekkürler! Güle güle!"},

    // The parents' area.
    {"parent_corner", "Ebeveyn köşesine hoş geldiniz."},
}};

}  // namespace wk::game
