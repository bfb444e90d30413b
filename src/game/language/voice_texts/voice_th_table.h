// Thai voice lines: every line of the English table said in Thai, by the same name and in
// the same order, for espeak-ng's "th" voice. Warm, simple words for three- to five-year-olds.
// Spaces between phrases, as Thai writes; repeated words are written out instead of
// with ๆ, which espeak-ng does not read.
#pragma once

#include "game/frame/voice_lines_table.h"

namespace wk::game {

inline constexpr std::array<VoiceLineSpec, voice_lines.size()> voice_lines_th{{
    // The menu: the greetings, the fairy's introduction of the doors, her door hint.
    {"greetings_3", "ยินดีต้อนรับสู่โรงงานจ้ะ"},
    {"greetings_6", "สวัสดีอีกครั้งนะ ดีใจจังที่ได้เจอกันอีก"},
    {"game_8_enter", "หลังประตูซ้าย เราสร้างของเล่นไม้ หลังประตูขวา เราเย็บตุ๊กตานุ่มนิ่ม หนูจะเลือกประตูไหนดีนะ"},
    {"game_3_and_8_choose_room", "แตะที่ประตู แล้วมาทำของเล่นกัน"},

    // Solid toy choice: the master presents the toy.
    {"toys_robot_enter", "ดูสิ หุ่นยนต์ มาประกอบด้วยกันนะ"},
    {"toys_ballerina_enter", "ดูสิ นักบัลเลต์ตัวน้อย มาประกอบด้วยกันนะ"},
    {"toys_car_enter", "ดูสิ รถคันเล็ก บรื้น มาประกอบกันนะ"},
    {"game_8_mg1_train", "ดูสิ รถไฟ ปู๊น ปู๊น มาประกอบกันนะ"},

    // Assembling: the task, then the fairy's hint for each detail.
    {"game_8_mg1_task1_repeat", "หยิบชิ้นส่วนจากถาด แล้ววางในที่ที่พอดีบนของเล่นนะ"},
    {"toys_frame", "นี่คือโครง ลากไปวางบนรูปที่พอดีนะ"},
    {"toys_car_1", "นี่คือล้อของรถ วางไว้ตรงที่ของล้อนะ"},
    {"toys_train_1", "นี่คือล้อของรถไฟ วางไว้ตรงที่ของล้อนะ"},
    {"toys_robot_0", "มาเริ่มทำหุ่นยนต์กัน วางชิ้นนี้บนรูปของมันนะ"},
    {"toys_robot_1", "นี่คือชิ้นต่อไปของหุ่นยนต์ มันพอดีตรงไหนนะ"},
    {"toys_robot_2", "อีกชิ้นสำหรับหุ่นยนต์ ลากไปไว้ที่ของมันนะ"},
    {"toys_robot_3", "ชิ้นนี้เป็นของหุ่นยนต์ หนูหาที่ของมันเจอไหม"},
    {"toys_robot_5", "ชิ้นสุดท้ายแล้ว วางให้เข้าที่ แล้วหุ่นยนต์ก็เสร็จ"},
    {"toys_ballerina_0", "ชิ้นนี้เป็นของนักบัลเลต์ ลากไปไว้ที่ของมันนะ"},
    {"toys_ballerina_2", "นี่คือชิ้นต่อไปของนักบัลเลต์ มันไปอยู่ตรงไหนนะ"},
    {"toys_ballerina_3", "อีกชิ้นสำหรับนักบัลเลต์ วางบนรูปของมันนะ"},
    {"toys_ballerina_4", "ดูรูปทรงบนตัวนักบัลเลต์สิ ชิ้นนี้พอดีตรงไหนนะ"},
    {"toys_ballerina_5", "ชิ้นสุดท้ายแล้ว วางให้เข้าที่ แล้วนักบัลเลต์ก็เสร็จ"},
    {"toys_car_3", "นี่คือชิ้นต่อไปของรถ วางบนรูปของมันนะ"},
    {"toys_car_4", "ชิ้นสุดท้ายแล้ว วางให้เข้าที่ แล้วรถก็เสร็จ"},
    {"toys_train_4", "นี่คือชิ้นต่อไปของรถไฟ มันพอดีตรงไหนนะ"},
    {"toys_train_5", "อีกชิ้นสำหรับรถไฟ ลากไปไว้ที่ของมันนะ"},
    {"toys_train_6", "ชิ้นนี้เป็นของรถไฟ หนูหารูปของมันเจอไหม"},
    {"toys_train_7", "ดูรูปทรงบนรถไฟสิ ชิ้นนี้ไปอยู่ตรงไหนนะ"},
    {"toys_train_8", "นี่อีกชิ้นสำหรับรถไฟ วางให้เข้าที่นะ"},
    {"toys_train_9", "ชิ้นสุดท้ายแล้ว วางให้เข้าที่ แล้วรถไฟก็เสร็จ"},

    // Painting.
    {"game_8_mg1_task2", "ทีนี้มาระบายสีกัน แตะที่กระปุกสี แล้วแตะที่ของเล่นเพื่อระบายสีนะ"},
    {"game_8_mg1_task2_repeat", "เลือกสีจากกระปุก แล้วแตะที่ส่วนหนึ่งของของเล่นนะ"},

    // Packaging, step by step, and the fairy's hint for each step.
    {"game_8_mg1_task3", "ทีนี้มาห่อของเล่นกัน เลือกกล่องของขวัญ แล้ววางบนโต๊ะนะ"},
    {"game_8_mg1_task4", "ทีนี้ใส่ของเล่นลงในกล่องนะ"},
    {"game_8_mg1_task5", "แตะกล่องสองครั้ง ของขวัญก็เสร็จแล้ว"},
    {"game_8_mg1_task3_repeat", "ลากกล่องของขวัญไปวางบนโต๊ะนะ"},
    {"game_8_mg1_task4_repeat", "ใส่ของเล่นลงในกล่องนะ"},
    {"game_8_mg1_task5_repeat", "แตะที่กล่องสิ"},

    // Stuffed toy choice: the master names the soft toy.
    {"game_8_mg2_bear", "วันนี้เราจะทำตุ๊กตาหมีนุ่มนิ่มกัน"},
    {"game_8_mg2_chicken", "วันนี้เราจะทำไก่ตัวน้อยกัน กุ๊ก กุ๊ก"},
    {"game_8_mg2_elephant", "วันนี้เราจะทำช้างตัวใหญ่นุ่มนิ่มกัน"},
    {"game_8_mg2_frog", "วันนี้เราจะทำกบแสนร่าเริงกัน อ๊บ อ๊บ"},
    {"game_8_mg2_giraffe", "วันนี้เราจะทำยีราฟตัวสูงกัน"},
    {"game_8_mg2_hare", "วันนี้เราจะทำกระต่ายขนปุยหูยาวกัน"},
    {"game_8_mg2_parrot", "วันนี้เราจะทำนกแก้วสีสดใสกัน"},
    {"game_8_mg2_penguin", "วันนี้เราจะทำเพนกวินตัวน้อยกัน"},
    {"game_8_mg2_pig", "วันนี้เราจะทำหมูน้อยสีชมพูกัน อู๊ด อู๊ด"},

    // Fabric choice.
    {"game_8_mg2_fabric_selection", "ของเล่นของเราจะเป็นสีอะไรดีนะ มาเลือกผ้ากัน"},
    {"game_8_mg2_fabric_selection_repeat", "แตะที่ม้วนผ้าเพื่อเลือกสีนะ"},
    {"game_8_mg2_fabric_selection_right", "ใช่แล้ว สีนี้พอดีเลย"},
    {"game_8_mg2_fabric_selection_wrong", "สีตลกดีนะ ใช้สีนี้หรือลองผืนอื่นก็ได้"},

    // Pattern and cutting.
    {"game_8_mg2_pattern_pulling_new", "วางชิ้นกระดาษบนผ้านะ แต่ละชิ้นมีรูปของตัวเอง"},
    {"game_8_mg2_cut_the_pieces_new", "ทีนี้มาตัดกัน แตะที่ชิ้นหนึ่ง แล้วกรรไกรจะตัดออกมาให้"},

    // Sewing.
    {"game_8_mg2_stitch_the_contour", "ทีนี้มาเย็บกัน กดนิ้วค้างไว้ที่จักรเย็บผ้า จนเย็บรอบตัวของเล่นเสร็จนะ"},
    {"game_8_mg2_stitch_the_contour_repeat", "กดนิ้วค้างไว้ที่จักรเย็บผ้าเพื่อเย็บนะ"},

    // Filling and decorating.
    {"game_8_mg2_fill_with_filler", "มาทำให้ของเล่นนุ่มนิ่มกัน ลากขนแกะไปที่ของเล่นนะ"},
    {"game_8_mg2_fill_with_filler_repeat", "ใส่ขนแกะลงในของเล่นนะ"},
    {"game_8_mg2_decorate", "ทีนี้มาแต่งของเล่นให้สวยกัน ใส่ของสวยสวย ให้หน่อยนะ"},
    {"game_8_mg2_decorate_repeat", "ใส่อันนี้ให้ของเล่นนะ"},

    // Praise when a stage is done.
    {"inspiration_yes_1", "เก่งมาก"},
    {"inspiration_yes_2", "ทำได้ดีมาก"},
    {"inspiration_yes_3", "ยอดเยี่ยม"},
    {"inspiration_yes_4", "ทำได้แล้ว เย้"},
    {"inspiration_yes_5", "สุดยอด สวยจังเลย"},
    {"inspiration_yes_6", "ผลงานสวยมาก"},
    {"inspiration_yes_7", "มหัศจรรย์มาก"},
    {"inspiration_yes_8", "ช่างทำของเล่นตัวจริง"},
    {"inspiration_yes_9", "ดูสิว่าหนูทำอะไรได้"},
    {"inspiration_yes_10", "ขอบคุณที่ช่วยนะ"},

    // The exit dialog's goodbyes.
    {"goodbye_1", "ลาก่อนนะ แล้วกลับมาเร็วเร็ว นะ"},
    {"goodbye_2", "บ๊ายบาย แล้วเจอกันนะ"},
    {"goodbye_3", "ขอบคุณที่มาเล่นนะ ลาก่อน"},

    // The parents' area.
    {"parent_corner", "ยินดีต้อนรับสู่มุมผู้ปกครอง"},
}};

}  // namespace wk::game
