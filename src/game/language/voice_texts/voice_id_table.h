// Indonesian voice lines: every line of the English table said in Indonesian, by the same name and
// in the same order, for espeak-ng's "id" voice. Warm, simple words for three- to five-year-olds.
#pragma once

#include "game/frame/voice_lines_table.h"

namespace wk::game {

// Pairs each voice line name with the Indonesian sentence to be spoken, as one compile-time array
// that every including source file shares. The length comes from voice_lines, so a row too many
// stops the build, while a row too few can still compile and leaves a default-filled entry at the
// end. The size check sees neither names nor order, so add, rename or move a row here together
// with its English one. Long sentences are split into adjacent literals that the compiler joins
// with nothing between them: the space closing "kita menjahit " keeps it apart from "mainan yang
// empuk".
inline constexpr std::array<VoiceLineSpec, voice_lines.size()> voice_lines_id{{
    // The menu: the greetings, the fairy's introduction of the doors, her door hint.
    {"greetings_3", "Selamat datang di bengkel mainan!"},
    {"greetings_6", "Halo lagi! Aku senang sekali bertemu kamu!"},
    {"game_8_enter",
     "Di balik pintu kiri, kita membuat mainan dari kayu. Di balik pintu kanan, kita menjahit "
     "mainan yang empuk. Kamu mau pilih pintu yang mana?"},
    {"game_3_and_8_choose_room", "Sentuh sebuah pintu, ayo kita buat mainan!"},

    // Solid toy choice: the master presents the toy.
    {"toys_robot_enter", "Lihat, ada robot! Ayo kita rakit bersama."},
    {"toys_ballerina_enter", "Lihat, ada balerina kecil! Ayo kita rakit bersama."},
    {"toys_car_enter", "Lihat, ada mobil kecil! Brum! Ayo kita rakit."},
    {"game_8_mg1_train", "Lihat, ada kereta api! Tut, tut! Ayo kita rakit."},

    // Assembling: the task, then the fairy's hint for each detail.
    {"game_8_mg1_task1_repeat",
     "Ambil satu bagian dari nampan, lalu taruh di tempat yang pas pada mainan!"},
    {"toys_frame", "Ini rangkanya. Geser ke bentuk yang pas!"},
    {"toys_car_1", "Ini roda untuk mobil! Taruh di tempat roda."},
    {"toys_train_1", "Ini roda untuk kereta api! Taruh di tempat roda."},
    {"toys_robot_0", "Ayo mulai merakit robot! Taruh bagian ini di atas bentuknya."},
    {"toys_robot_1", "Ini bagian robot berikutnya. Di mana tempatnya?"},
    {"toys_robot_2", "Satu bagian lagi untuk robot! Geser ke tempatnya."},
    {"toys_robot_3", "Bagian ini untuk robot. Bisakah kamu menemukan tempatnya?"},
    {"toys_robot_5", "Bagian terakhir! Taruh di tempatnya, dan robotnya selesai."},
    {"toys_ballerina_0", "Bagian ini untuk balerina. Geser ke tempatnya!"},
    {"toys_ballerina_2", "Ini bagian balerina berikutnya. Di mana tempatnya?"},
    {"toys_ballerina_3", "Satu bagian lagi untuk balerina! Taruh di atas bentuknya."},
    {"toys_ballerina_4", "Lihat bentuk-bentuk pada balerina. Bagian ini pas di mana?"},
    {"toys_ballerina_5", "Bagian terakhir! Taruh di tempatnya, dan balerinanya selesai."},
    {"toys_car_3", "Ini bagian mobil berikutnya. Taruh di atas bentuknya!"},
    {"toys_car_4", "Bagian terakhir! Taruh di tempatnya, dan mobilnya selesai."},
    {"toys_train_4", "Ini bagian kereta api berikutnya. Di mana tempatnya?"},
    {"toys_train_5", "Satu bagian lagi untuk kereta api! Geser ke tempatnya."},
    {"toys_train_6", "Bagian ini untuk kereta api. Bisakah kamu menemukan bentuknya?"},
    {"toys_train_7", "Lihat bentuk-bentuk pada kereta api. Bagian ini di mana tempatnya?"},
    {"toys_train_8", "Ini satu bagian lagi untuk kereta api. Taruh di tempatnya!"},
    {"toys_train_9", "Bagian terakhir! Taruh di tempatnya, dan kereta apinya selesai."},

    // Painting.
    {"game_8_mg1_task2",
     "Sekarang ayo mewarnai! Sentuh pot cat, lalu sentuh mainannya untuk mewarnainya."},
    {"game_8_mg1_task2_repeat", "Pilih warna dari pot, lalu sentuh satu bagian mainan."},

    // Packaging, step by step, and the fairy's hint for each step.
    {"game_8_mg1_task3",
     "Sekarang ayo bungkus mainannya! Pilih kotak hadiah, lalu taruh di atas meja."},
    {"game_8_mg1_task4", "Sekarang masukkan mainan ke dalam kotak."},
    {"game_8_mg1_task5", "Sentuh kotaknya dua kali supaya hadiahnya selesai!"},
    {"game_8_mg1_task3_repeat", "Geser kotak hadiah ke atas meja."},
    {"game_8_mg1_task4_repeat", "Masukkan mainan ke dalam kotak."},
    {"game_8_mg1_task5_repeat", "Sentuh kotaknya!"},

    // Stuffed toy choice: the master names the soft toy.
    {"game_8_mg2_bear", "Hari ini kita membuat boneka beruang yang empuk!"},
    {"game_8_mg2_chicken", "Hari ini kita membuat ayam kecil! Petok, petok!"},
    {"game_8_mg2_elephant", "Hari ini kita membuat gajah yang besar dan empuk!"},
    {"game_8_mg2_frog", "Hari ini kita membuat katak yang ceria! Kwok, kwok!"},
    {"game_8_mg2_giraffe", "Hari ini kita membuat jerapah yang tinggi!"},
    {"game_8_mg2_hare", "Hari ini kita membuat kelinci berbulu lembut dengan telinga panjang!"},
    {"game_8_mg2_parrot", "Hari ini kita membuat burung beo yang warna-warni!"},
    {"game_8_mg2_penguin", "Hari ini kita membuat penguin kecil!"},
    {"game_8_mg2_pig", "Hari ini kita membuat anak babi berwarna merah muda! Ngok, ngok!"},

    // Fabric choice.
    {"game_8_mg2_fabric_selection", "Mainan kita mau warna apa? Ayo pilih kain!"},
    {"game_8_mg2_fabric_selection_repeat", "Sentuh gulungan kain untuk memilih warna."},
    {"game_8_mg2_fabric_selection_right", "Ya! Warnanya pas sekali!"},
    {"game_8_mg2_fabric_selection_wrong", "Warnanya lucu! Pakai saja, atau coba yang lain."},

    // Pattern and cutting.
    {"game_8_mg2_pattern_pulling_new",
     "Taruh potongan kertas di atas kain. Setiap potongan punya bentuknya sendiri."},
    {"game_8_mg2_cut_the_pieces_new",
     "Sekarang ayo menggunting! Sentuh satu potongan, dan gunting akan memotongnya."},

    // Sewing.
    {"game_8_mg2_stitch_the_contour",
     "Sekarang ayo menjahit! Tahan jarimu di mesin jahit sampai mainannya terjahit di "
     "sekelilingnya."},
    {"game_8_mg2_stitch_the_contour_repeat", "Tahan jarimu di mesin jahit untuk menjahit."},

    // Filling and decorating.
    {"game_8_mg2_fill_with_filler", "Ayo buat mainannya jadi empuk! Geser wol ke mainan."},
    {"game_8_mg2_fill_with_filler_repeat", "Masukkan wol ke dalam mainan."},
    {"game_8_mg2_decorate", "Sekarang ayo hias mainannya! Pasang sesuatu yang cantik."},
    {"game_8_mg2_decorate_repeat", "Pasang ini di mainan!"},

    // Praise when a stage is done.
    {"inspiration_yes_1", "Bagus sekali!"},
    {"inspiration_yes_2", "Kerja yang hebat!"},
    {"inspiration_yes_3", "Luar biasa!"},
    {"inspiration_yes_4", "Kamu berhasil! Hore!"},
    {"inspiration_yes_5", "Super! Cantik sekali!"},
    {"inspiration_yes_6", "Hasil kerjamu indah!"},
    {"inspiration_yes_7", "Fantastis!"},
    {"inspiration_yes_8", "Kamu pembuat mainan sejati!"},
    {"inspiration_yes_9", "Lihat apa yang kamu buat!"},
    {"inspiration_yes_10", "Terima kasih sudah membantuku!"},

    // The exit dialog's goodbyes.
    {"goodbye_1", "Sampai jumpa! Datang lagi, ya!"},
    {"goodbye_2", "Dadah! Sampai ketemu lagi!"},
    {"goodbye_3", "Terima kasih sudah bermain! Dadah!"},

    // The parents' area.
    {"parent_corner", "Selamat datang di pojok orang tua."},
}};

}  // namespace wk::game
