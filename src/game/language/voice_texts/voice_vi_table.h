// Vietnamese voice lines: every line of the English table said in Vietnamese, by the same name and
// in the same order, for espeak-ng's "vi" voice. Warm, simple words for three- to five-year-olds.
#pragma once

#include "game/frame/voice_lines_table.h"

namespace wk::game {

// Holds the Vietnamese text of the voice lines as a compile-time array of name and text pairs,
// grouped by the moment of play. Its length comes from the English table, so one row too many
// stops the build, but one row too few still compiles and leaves a value-initialized entry at the
// end. A line added to the English table therefore needs a row here too, at the same place and
// under the same name. Long texts are split into neighbouring literals that the compiler joins
// with nothing between them: "may " keeps its last space so that it meets "thú bông" as two words.
inline constexpr std::array<VoiceLineSpec, voice_lines.size()> voice_lines_vi{{
    // The menu: the greetings, the fairy's introduction of the doors, her door hint.
    {"greetings_3", "Chào mừng bé đến xưởng đồ chơi!"},
    {"greetings_6", "Chào bé, mình lại gặp nhau rồi! Thật vui khi được gặp bé!"},
    {"game_8_enter",
     "Sau cánh cửa bên trái, chúng mình làm đồ chơi bằng gỗ. Sau cánh cửa bên phải, chúng mình may "
     "thú bông. Bé sẽ chọn cửa nào?"},
    {"game_3_and_8_choose_room", "Bé chạm vào một cánh cửa, rồi mình cùng làm đồ chơi nhé!"},

    // Solid toy choice: the master presents the toy.
    {"toys_robot_enter", "Nhìn kìa, một chú rô-bốt! Mình cùng lắp nhé."},
    {"toys_ballerina_enter", "Nhìn kìa, một cô vũ công ba-lê nhỏ! Mình cùng lắp nhé."},
    {"toys_car_enter", "Nhìn kìa, một chiếc ô tô nhỏ! Bim bim! Mình cùng lắp nhé."},
    {"game_8_mg1_train", "Nhìn kìa, một đoàn tàu! Xình xịch! Mình cùng lắp nhé."},

    // Assembling: the task, then the fairy's hint for each detail.
    {"game_8_mg1_task1_repeat",
     "Bé lấy một mảnh ghép trên khay, rồi đặt vào chỗ vừa với đồ chơi nhé!"},
    {"toys_frame", "Đây là khung. Bé kéo nó vào hình vừa với nó nhé!"},
    {"toys_car_1", "Đây là bánh xe cho ô tô! Bé đặt vào chỗ của bánh xe nhé."},
    {"toys_train_1", "Đây là bánh xe cho đoàn tàu! Bé đặt vào chỗ của bánh xe nhé."},
    {"toys_robot_0", "Mình bắt đầu lắp rô-bốt nào! Bé đặt mảnh này lên hình của nó nhé."},
    {"toys_robot_1", "Đây là mảnh tiếp theo của rô-bốt. Nó vừa ở chỗ nào nhỉ?"},
    {"toys_robot_2", "Thêm một mảnh cho rô-bốt! Bé kéo nó về đúng chỗ nhé."},
    {"toys_robot_3", "Mảnh này là của rô-bốt. Bé có tìm được chỗ của nó không?"},
    {"toys_robot_5", "Mảnh cuối cùng rồi! Bé đặt vào đúng chỗ, thế là rô-bốt xong!"},
    {"toys_ballerina_0", "Mảnh này là của cô vũ công ba-lê. Bé kéo nó về đúng chỗ nhé!"},
    {"toys_ballerina_2", "Đây là mảnh tiếp theo của cô vũ công. Nó đặt ở đâu nhỉ?"},
    {"toys_ballerina_3", "Thêm một mảnh cho cô vũ công! Bé đặt nó lên hình của nó nhé."},
    {"toys_ballerina_4", "Bé nhìn các hình trên cô vũ công nhé. Mảnh này vừa ở chỗ nào?"},
    {"toys_ballerina_5", "Mảnh cuối cùng rồi! Bé đặt vào đúng chỗ, thế là cô vũ công xong!"},
    {"toys_car_3", "Đây là mảnh tiếp theo của ô tô. Bé đặt nó lên hình của nó nhé!"},
    {"toys_car_4", "Mảnh cuối cùng rồi! Bé đặt vào đúng chỗ, thế là ô tô xong!"},
    {"toys_train_4", "Đây là mảnh tiếp theo của đoàn tàu. Nó vừa ở chỗ nào nhỉ?"},
    {"toys_train_5", "Thêm một mảnh cho đoàn tàu! Bé kéo nó về đúng chỗ nhé."},
    {"toys_train_6", "Mảnh này là của đoàn tàu. Bé có tìm được hình của nó không?"},
    {"toys_train_7", "Bé nhìn các hình trên đoàn tàu nhé. Mảnh này đặt ở đâu?"},
    {"toys_train_8", "Đây là thêm một mảnh cho đoàn tàu. Bé đặt vào đúng chỗ nhé!"},
    {"toys_train_9", "Mảnh cuối cùng rồi! Bé đặt vào đúng chỗ, thế là đoàn tàu xong!"},

    // Painting.
    {"game_8_mg1_task2",
     "Bây giờ mình cùng tô màu nào! Bé chạm vào một hũ sơn, rồi chạm vào đồ chơi để tô nhé."},
    {"game_8_mg1_task2_repeat", "Bé chọn một màu trong hũ, rồi chạm vào một phần của đồ chơi."},

    // Packaging, step by step, and the fairy's hint for each step.
    {"game_8_mg1_task3",
     "Bây giờ mình cùng gói đồ chơi nào! Bé chọn một hộp quà, rồi đặt lên bàn nhé."},
    {"game_8_mg1_task4", "Bây giờ bé đặt đồ chơi vào hộp nhé."},
    {"game_8_mg1_task5", "Bé chạm vào hộp hai lần để gói xong món quà nhé!"},
    {"game_8_mg1_task3_repeat", "Bé kéo một hộp quà lên bàn nhé."},
    {"game_8_mg1_task4_repeat", "Bé đặt đồ chơi vào hộp nhé."},
    {"game_8_mg1_task5_repeat", "Bé chạm vào hộp nào!"},

    // Stuffed toy choice: the master names the soft toy.
    {"game_8_mg2_bear", "Hôm nay mình làm một chú gấu bông thật mềm!"},
    {"game_8_mg2_chicken", "Hôm nay mình làm một chú gà nhỏ! Cục tác, cục tác!"},
    {"game_8_mg2_elephant", "Hôm nay mình làm một chú voi thật to và mềm mại!"},
    {"game_8_mg2_frog", "Hôm nay mình làm một chú ếch vui nhộn! Ộp ộp!"},
    {"game_8_mg2_giraffe", "Hôm nay mình làm một bạn hươu cao cổ thật cao!"},
    {"game_8_mg2_hare", "Hôm nay mình làm một chú thỏ lông mềm với đôi tai dài!"},
    {"game_8_mg2_parrot", "Hôm nay mình làm một chú vẹt đầy màu sắc!"},
    {"game_8_mg2_penguin", "Hôm nay mình làm một chú chim cánh cụt nhỏ!"},
    {"game_8_mg2_pig", "Hôm nay mình làm một chú heo con màu hồng! Ủn ỉn!"},

    // Fabric choice.
    {"game_8_mg2_fabric_selection", "Đồ chơi của mình sẽ có màu gì nhỉ? Mình cùng chọn vải nào!"},
    {"game_8_mg2_fabric_selection_repeat", "Bé chạm vào một cuộn vải để chọn màu nhé."},
    {"game_8_mg2_fabric_selection_right", "Đúng rồi! Màu này hợp lắm!"},
    {"game_8_mg2_fabric_selection_wrong",
     "Màu ngộ nghĩnh quá! Bé giữ màu này, hoặc thử màu khác nhé."},

    // Pattern and cutting.
    {"game_8_mg2_pattern_pulling_new",
     "Bé đặt các mảnh giấy lên vải nhé. Mỗi mảnh có một hình riêng của nó."},
    {"game_8_mg2_cut_the_pieces_new",
     "Bây giờ mình cùng cắt nào! Bé chạm vào một mảnh, cây kéo sẽ cắt nó ra."},

    // Sewing.
    {"game_8_mg2_stitch_the_contour",
     "Bây giờ mình cùng may nào! Bé giữ ngón tay trên máy may cho đến khi đồ chơi được may kín "
     "xung quanh nhé."},
    {"game_8_mg2_stitch_the_contour_repeat", "Bé giữ ngón tay trên máy may để may nhé."},

    // Filling and decorating.
    {"game_8_mg2_fill_with_filler",
     "Mình làm cho đồ chơi thật mềm nào! Bé kéo len vào đồ chơi nhé."},
    {"game_8_mg2_fill_with_filler_repeat", "Bé cho len vào trong đồ chơi nhé."},
    {"game_8_mg2_decorate",
     "Bây giờ mình cùng trang trí đồ chơi nào! Bé gắn cho nó một thứ thật xinh nhé."},
    {"game_8_mg2_decorate_repeat", "Bé gắn cái này lên đồ chơi nhé!"},

    // Praise when a stage is done.
    {"inspiration_yes_1", "Giỏi lắm!"},
    {"inspiration_yes_2", "Bé làm tốt lắm!"},
    {"inspiration_yes_3", "Tuyệt vời!"},
    {"inspiration_yes_4", "Bé làm được rồi! Hoan hô!"},
    {"inspiration_yes_5", "Siêu quá! Trông đẹp lắm!"},
    {"inspiration_yes_6", "Bé làm đẹp quá!"},
    {"inspiration_yes_7", "Quá tuyệt!"},
    {"inspiration_yes_8", "Bé đúng là thợ làm đồ chơi!"},
    {"inspiration_yes_9", "Xem bé làm được gì này!"},
    {"inspiration_yes_10", "Cảm ơn bé đã giúp mình!"},

    // The exit dialog's goodbyes.
    {"goodbye_1", "Tạm biệt bé! Nhớ quay lại sớm nhé!"},
    {"goodbye_2", "Bai bai! Hẹn gặp lại bé nhé!"},
    {"goodbye_3", "Cảm ơn bé đã chơi cùng! Tạm biệt!"},

    // The parents' area.
    {"parent_corner", "Chào mừng bạn đến với góc dành cho cha mẹ."},
}};

}  // namespace wk::game
