// Chinese voice lines: every line of the English table said in Chinese, by the same name and in
// the same order, for espeak-ng's "cmn" voice. Warm, simple words for three- to five-year-olds.
// Simplified characters, spoken by the Mandarin voice.
#pragma once

#include "game/frame/voice_lines_table.h"

namespace wk::game {

inline constexpr std::array<VoiceLineSpec, voice_lines.size()> voice_lines_zh{{
    // The menu: the greetings, the fairy's introduction of the doors, her door hint.
    {"greetings_3", "欢迎来到玩具工坊！"},
    {"greetings_6", "又见面啦！见到你真开心！"},
    {"game_8_enter",
     "左边的门后面，我们做木头玩具。右边的门后面，我们缝毛绒玩具。你想选哪扇门呢？"},
    {"game_3_and_8_choose_room", "点一扇门，我们一起做玩具吧！"},

    // Solid toy choice: the master presents the toy.
    {"toys_robot_enter", "看，一个机器人！我们一起把它拼好吧。"},
    {"toys_ballerina_enter", "看，一个小芭蕾舞演员！我们一起拼吧。"},
    {"toys_car_enter", "看，一辆小汽车！嘀嘀！我们一起拼吧。"},
    {"game_8_mg1_train", "看，一列火车！呜呜！我们一起拼吧。"},

    // Assembling: the task, then the fairy's hint for each detail.
    {"game_8_mg1_task1_repeat", "从托盘里拿一块零件，放到玩具上合适的地方！"},
    {"toys_frame", "这是框架。把它移到合适的形状上！"},
    {"toys_car_1", "这是小汽车的轮子！把它放到轮子的位置上。"},
    {"toys_train_1", "这是火车的轮子！把它放到轮子的位置上。"},
    {"toys_robot_0", "我们开始拼机器人吧！把这块零件放到它的形状上。"},
    {"toys_robot_1", "这是机器人的下一块零件。它应该放在哪里呢？"},
    {"toys_robot_2", "机器人还有一块零件！把它移到它的位置上。"},
    {"toys_robot_3", "这块零件是机器人的。你能找到它的位置吗？"},
    {"toys_robot_5", "最后一块啦！把它放好，机器人就完成啦。"},
    {"toys_ballerina_0", "这块零件是芭蕾舞演员的。把它移到它的位置上！"},
    {"toys_ballerina_2", "这是芭蕾舞演员的下一块零件。它应该放在哪里呢？"},
    {"toys_ballerina_3", "芭蕾舞演员还有一块零件！把它放到它的形状上。"},
    {"toys_ballerina_4", "看看芭蕾舞演员身上的形状。这块零件放在哪里合适呢？"},
    {"toys_ballerina_5", "最后一块啦！把它放好，芭蕾舞演员就完成啦。"},
    {"toys_car_3", "这是小汽车的下一块零件。把它放到它的形状上！"},
    {"toys_car_4", "最后一块啦！把它放好，小汽车就完成啦。"},
    {"toys_train_4", "这是火车的下一块零件。它应该放在哪里呢？"},
    {"toys_train_5", "火车还有一块零件！把它移到它的位置上。"},
    {"toys_train_6", "这块零件是火车的。你能找到它的形状吗？"},
    {"toys_train_7", "看看火车上的形状。这块零件放在哪里呢？"},
    {"toys_train_8", "这里还有一块火车的零件。把它放到它的位置上！"},
    {"toys_train_9", "最后一块啦！把它放好，火车就完成啦。"},

    // Painting.
    {"game_8_mg1_task2", "现在我们来涂颜色吧！先点一下颜料罐，再点一下玩具，给它涂上颜色。"},
    {"game_8_mg1_task2_repeat", "从颜料罐里选一种颜色，再点一下玩具的一个部分。"},

    // Packaging, step by step, and the fairy's hint for each step.
    {"game_8_mg1_task3", "现在我们来包装玩具吧！选一个礼物盒，把它放到桌子上。"},
    {"game_8_mg1_task4", "现在把玩具放进盒子里。"},
    {"game_8_mg1_task5", "点两下盒子，礼物就包好啦！"},
    {"game_8_mg1_task3_repeat", "把一个礼物盒移到桌子上。"},
    {"game_8_mg1_task4_repeat", "把玩具放进盒子里。"},
    {"game_8_mg1_task5_repeat", "点一下盒子！"},

    // Stuffed toy choice: the master names the soft toy.
    {"game_8_mg2_bear", "今天我们来做一只软软的小熊！"},
    {"game_8_mg2_chicken", "今天我们来做一只小母鸡！咯咯哒！"},
    {"game_8_mg2_elephant", "今天我们来做一头又大又软的大象！"},
    {"game_8_mg2_frog", "今天我们来做一只快乐的青蛙！呱呱！"},
    {"game_8_mg2_giraffe", "今天我们来做一只高高的长颈鹿！"},
    {"game_8_mg2_hare", "今天我们来做一只毛茸茸的长耳朵兔子！"},
    {"game_8_mg2_parrot", "今天我们来做一只颜色鲜艳的鹦鹉！"},
    {"game_8_mg2_penguin", "今天我们来做一只小企鹅！"},
    {"game_8_mg2_pig", "今天我们来做一只粉红色的小猪！哼哼！"},

    // Fabric choice.
    {"game_8_mg2_fabric_selection", "我们的玩具要什么颜色呢？我们来选一块布吧！"},
    {"game_8_mg2_fabric_selection_repeat", "点一卷布，选一个颜色。"},
    {"game_8_mg2_fabric_selection_right", "对啦！就是这个颜色！"},
    {"game_8_mg2_fabric_selection_wrong", "好有趣的颜色！留着，或者换一块。"},

    // Pattern and cutting.
    {"game_8_mg2_pattern_pulling_new", "把纸样放到布上。每一块都有自己的形状。"},
    {"game_8_mg2_cut_the_pieces_new", "现在我们来剪吧！点一块纸样，剪刀就会把它剪下来。"},

    // Sewing.
    {"game_8_mg2_stitch_the_contour", "现在我们来缝吧！把手指按在缝纫机上，直到玩具一圈都缝好。"},
    {"game_8_mg2_stitch_the_contour_repeat", "把手指一直按在缝纫机上，就能缝了。"},

    // Filling and decorating.
    {"game_8_mg2_fill_with_filler", "我们让玩具变得软软的吧！把羊毛移到玩具上。"},
    {"game_8_mg2_fill_with_filler_repeat", "把羊毛放进玩具里。"},
    {"game_8_mg2_decorate", "现在我们把玩具打扮得漂漂亮亮吧！给它戴上一样好看的东西。"},
    {"game_8_mg2_decorate_repeat", "把这个戴到玩具上！"},

    // Praise when a stage is done.
    {"inspiration_yes_1", "做得好！"},
    {"inspiration_yes_2", "干得漂亮！"},
    {"inspiration_yes_3", "太棒了！"},
    {"inspiration_yes_4", "你做到了！耶！"},
    {"inspiration_yes_5", "真厉害！看起来真可爱！"},
    {"inspiration_yes_6", "真是漂亮的作品！"},
    {"inspiration_yes_7", "太精彩了！"},
    {"inspiration_yes_8", "你是真正的玩具师傅！"},
    {"inspiration_yes_9", "看看你做的玩具！"},
    {"inspiration_yes_10", "谢谢你帮我！"},

    // The exit dialog's goodbyes.
    {"goodbye_1", "再见！要早点回来哦！"},
    {"goodbye_2", "拜拜！下次见！"},
    {"goodbye_3", "谢谢你来玩！再见！"},

    // The parents' area.
    {"parent_corner", "欢迎来到家长专区。"},
}};

}  // namespace wk::game
