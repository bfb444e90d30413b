// Korean voice lines: every line of the English table said in Korean, by the same name and in
// the same order, for espeak-ng's "ko" voice. Warm, simple words for three- to five-year-olds.
#pragma once

#include "game/frame/voice_lines_table.h"

namespace wk::game {

inline constexpr std::array<VoiceLineSpec, voice_lines.size()> voice_lines_ko{{
    // The menu: the greetings, the fairy's introduction of the doors, her door hint.
    {"greetings_3", "장난감 공방에 어서 와요!"},
    {"greetings_6", "또 만났네요! 다시 만나서 정말 기뻐요!"},
    {"game_8_enter",
     "왼쪽 문 뒤에서는 나무 장난감을 만들어요. 오른쪽 문 뒤에서는 폭신한 인형을 바느질해요. 어느 "
     "문을 고를까요?"},
    {"game_3_and_8_choose_room", "문을 눌러서 장난감을 만들어 봐요!"},

    // Solid toy choice: the master presents the toy.
    {"toys_robot_enter", "봐요, 로봇이에요! 우리 함께 조립해 봐요."},
    {"toys_ballerina_enter", "봐요, 작은 발레리나예요! 우리 함께 조립해 봐요."},
    {"toys_car_enter", "봐요, 작은 자동차예요! 부릉부릉! 같이 조립해요."},
    {"game_8_mg1_train", "봐요, 기차예요! 칙칙폭폭! 같이 조립해요."},

    // Assembling: the task, then the fairy's hint for each detail.
    {"game_8_mg1_task1_repeat", "쟁반에서 조각을 하나 집어서 장난감에 꼭 맞는 곳에 놓아 봐요!"},
    {"toys_frame", "이건 뼈대예요. 꼭 맞는 모양으로 옮겨 봐요!"},
    {"toys_car_1", "자동차 바퀴예요! 바퀴 자리에 놓아 봐요."},
    {"toys_train_1", "기차 바퀴예요! 바퀴 자리에 놓아 봐요."},
    {"toys_robot_0", "로봇을 만들어 볼까요? 이 조각을 같은 모양 위에 놓아 봐요."},
    {"toys_robot_1", "로봇의 다음 조각이에요. 어디에 맞을까요?"},
    {"toys_robot_2", "로봇 조각이 하나 더 있어요! 제자리로 옮겨 봐요."},
    {"toys_robot_3", "이건 로봇 조각이에요. 제자리를 찾을 수 있나요?"},
    {"toys_robot_5", "마지막 조각이에요! 제자리에 놓으면 로봇 완성!"},
    {"toys_ballerina_0", "이건 발레리나 조각이에요. 제자리로 옮겨 봐요!"},
    {"toys_ballerina_2", "발레리나의 다음 조각이에요. 어디에 놓을까요?"},
    {"toys_ballerina_3", "발레리나 조각이 하나 더 있어요! 같은 모양 위에 놓아 봐요."},
    {"toys_ballerina_4", "발레리나에 있는 모양들을 잘 봐요. 이 조각은 어디에 맞을까요?"},
    {"toys_ballerina_5", "마지막 조각이에요! 제자리에 놓으면 발레리나 완성!"},
    {"toys_car_3", "자동차의 다음 조각이에요. 같은 모양 위에 놓아 봐요!"},
    {"toys_car_4", "마지막 조각이에요! 제자리에 놓으면 자동차 완성!"},
    {"toys_train_4", "기차의 다음 조각이에요. 어디에 맞을까요?"},
    {"toys_train_5", "기차 조각이 하나 더 있어요! 제자리로 옮겨 봐요."},
    {"toys_train_6", "이건 기차 조각이에요. 같은 모양을 찾을 수 있나요?"},
    {"toys_train_7", "기차에 있는 모양들을 잘 봐요. 이 조각은 어디에 놓을까요?"},
    {"toys_train_8", "기차 조각이 또 하나 있어요. 제자리에 놓아 봐요!"},
    {"toys_train_9", "마지막 조각이에요! 제자리에 놓으면 기차 완성!"},

    // Painting.
    {"game_8_mg1_task2", "이제 색칠해 봐요! 물감 통을 누르고, 장난감을 눌러서 색칠해요."},
    {"game_8_mg1_task2_repeat", "물감 통에서 색을 고르고, 장난감의 한 부분을 눌러 봐요."},

    // Packaging, step by step, and the fairy's hint for each step.
    {"game_8_mg1_task3", "이제 장난감을 포장해 봐요! 선물 상자를 하나 골라서 탁자 위에 올려요."},
    {"game_8_mg1_task4", "이제 장난감을 상자에 넣어 봐요."},
    {"game_8_mg1_task5", "상자를 두 번 누르면 선물 완성!"},
    {"game_8_mg1_task3_repeat", "선물 상자를 탁자 위로 옮겨 봐요."},
    {"game_8_mg1_task4_repeat", "장난감을 상자에 넣어 봐요."},
    {"game_8_mg1_task5_repeat", "상자를 눌러 봐요!"},

    // Stuffed toy choice: the master names the soft toy.
    {"game_8_mg2_bear", "오늘은 폭신한 곰 인형을 만들어요!"},
    {"game_8_mg2_chicken", "오늘은 작은 닭을 만들어요! 꼬꼬댁!"},
    {"game_8_mg2_elephant", "오늘은 크고 폭신한 코끼리를 만들어요!"},
    {"game_8_mg2_frog", "오늘은 신나는 개구리를 만들어요! 개굴개굴!"},
    {"game_8_mg2_giraffe", "오늘은 키가 큰 기린을 만들어요!"},
    {"game_8_mg2_hare", "오늘은 귀가 긴 복슬복슬 토끼를 만들어요!"},
    {"game_8_mg2_parrot", "오늘은 알록달록 앵무새를 만들어요!"},
    {"game_8_mg2_penguin", "오늘은 작은 펭귄을 만들어요!"},
    {"game_8_mg2_pig", "오늘은 분홍색 아기 돼지를 만들어요! 꿀꿀!"},

    // Fabric choice.
    {"game_8_mg2_fabric_selection", "우리 장난감은 무슨 색이 좋을까요? 천을 골라 봐요!"},
    {"game_8_mg2_fabric_selection_repeat", "돌돌 말린 천을 눌러서 색을 골라 봐요."},
    {"game_8_mg2_fabric_selection_right", "맞아요! 딱 맞는 색이에요!"},
    {"game_8_mg2_fabric_selection_wrong", "재미있는 색이에요! 그대로 둬도 되고 바꿔도 돼요."},

    // Pattern and cutting.
    {"game_8_mg2_pattern_pulling_new", "종이 조각을 천 위에 놓아요. 조각마다 자기 모양이 있어요."},
    {"game_8_mg2_cut_the_pieces_new", "이제 잘라 봐요! 조각을 누르면 가위가 오려 줄 거예요."},

    // Sewing.
    {"game_8_mg2_stitch_the_contour",
     "이제 바느질해 봐요! 장난감 둘레를 다 꿰맬 때까지 재봉틀에 손가락을 대고 있어요."},
    {"game_8_mg2_stitch_the_contour_repeat", "재봉틀에 손가락을 계속 대고 있으면 바느질이 돼요."},

    // Filling and decorating.
    {"game_8_mg2_fill_with_filler", "장난감을 폭신하게 만들어 봐요! 솜을 장난감으로 옮겨요."},
    {"game_8_mg2_fill_with_filler_repeat", "솜을 장난감 안에 넣어 봐요."},
    {"game_8_mg2_decorate", "이제 장난감을 예쁘게 꾸며 봐요! 멋진 걸 달아 줘요."},
    {"game_8_mg2_decorate_repeat", "이걸 장난감에 달아 줘요!"},

    // Praise when a stage is done.
    {"inspiration_yes_1", "잘했어요!"},
    {"inspiration_yes_2", "정말 잘했어요!"},
    {"inspiration_yes_3", "멋져요!"},
    {"inspiration_yes_4", "해냈어요! 만세!"},
    {"inspiration_yes_5", "최고예요! 정말 예뻐요!"},
    {"inspiration_yes_6", "아주 멋진 작품이에요!"},
    {"inspiration_yes_7", "환상적이에요!"},
    {"inspiration_yes_8", "진짜 장난감 장인이네요!"},
    {"inspiration_yes_9", "만든 걸 좀 봐요!"},
    {"inspiration_yes_10", "도와줘서 고마워요!"},

    // The exit dialog's goodbyes.
    {"goodbye_1", "안녕! 또 빨리 놀러 와요!"},
    {"goodbye_2", "안녕! 또 만나요!"},
    {"goodbye_3", "함께 놀아 줘서 고마워요! 안녕!"},

    // The parents' area.
    {"parent_corner", "부모님 코너에 오신 것을 환영합니다."},
}};

}  // namespace wk::game
