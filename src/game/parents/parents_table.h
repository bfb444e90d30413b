// The parents' corner in numbers: the arithmetic gate's window and answer buttons, the settings
// window with its switches and buttons, and the addresses of the pages it opens. The asset kit
// draws the pictures at the sizes given here, so a picture always fits its place.
#pragma once

#include <array>
#include <string_view>

#include "platform/device.h"
#include "platform/geometry.h"

namespace wk::game {

struct ParentsPicture {
  std::string_view path;
  std::string_view cache_name;
  int width;  // design units, one pixel each
  int height;
};

// --- The parents' button in the hall.
inline constexpr Vec2 btn_parental_position{70, 70};
inline constexpr float btn_parental_depth = -5;
inline constexpr std::string_view btn_parental_cache_name = "spr_btn_parental";

// --- The arithmetic gate. The window is the dialogs' window, drawn at full size.
inline constexpr ParentsPicture captcha_window_picture{"UI/dlg/spr_base_dlg7_7.png",
                                                       "spr_frame_captcha", 760, 460};
inline constexpr ParentsPicture captcha_button_picture{"UI/spr_btn_small.png", "spr_btn_captcha",
                                                       120, 100};
// The close button sits this far in from the window's top-right corner.
inline constexpr float captcha_close_in = 30;
// The sum is shown this far right of and above the window's centre.
inline constexpr Vec2 captcha_task_offset{15, -78.333f};
inline constexpr float captcha_task_boost = 1.5f;
// The four answers stand in a row this far apart, centred on the window, this far below it.
inline constexpr int captcha_answer_count = 4;
inline constexpr float captcha_answer_spacing = 150;
inline constexpr float captcha_answer_first = -225;
inline constexpr float captcha_answer_below = 100;
// Texts are fitted into their box less this margin; they are rendered large enough that the
// fitting only ever shrinks them, so they never go blurry.
inline constexpr float captcha_text_margin = 20;
inline constexpr float captcha_text_size = 64;
inline constexpr Color captcha_text_colour = Color::from_rgb8(0x74, 0x75, 0xA2);
// The four answers are four different digits from 2 to 9, every one of them as likely to be the
// right one, and the sum is made for the one chosen (both of its numbers at least 1). So nothing
// but the sum tells the right button: the biggest, the smallest, a favourite digit or a
// favourite place each pass one gate in four.
inline constexpr int captcha_answer_min = 2;
inline constexpr int captcha_answer_max = 9;

// --- The parents' area. The window is narrow enough to leave the back button in the corner
// clear, and its face dark enough for the white labels.
inline constexpr float parental_control_depth = -2;
inline constexpr ParentsPicture parental_window_picture{"UI/parental/w_set.png",
                                                        "spr_parent_setting", 420, 500};
inline constexpr Vec2 parental_window_position{320, 287};
inline constexpr Vec2 parental_title_position{320, 77};  // the centre of its plate
inline constexpr std::string_view parental_title_key = "settings";
inline constexpr std::string_view parental_welcome_line = "parent_corner";
inline constexpr std::string_view parental_menu_music = "snd_msc_menu";

inline constexpr ParentsPicture parental_back_picture{"UI/parental/btn_back.png",
                                                      "spr_btn_back_parental", 100, 100};
inline constexpr ParentsPicture sound_off_picture{"UI/parental/btn_sound_0.png", "spr_btn_sound_0",
                                                  64, 56};
inline constexpr ParentsPicture sound_on_picture{"UI/parental/btn_sound_1.png", "spr_btn_sound_1",
                                                 64, 56};
inline constexpr ParentsPicture music_off_picture{"UI/parental/btn_music_0.png", "spr_btn_music_0",
                                                  64, 56};
inline constexpr ParentsPicture music_on_picture{"UI/parental/btn_music_1.png", "spr_btn_music_1",
                                                 64, 56};
inline constexpr ParentsPicture lang_menu_picture{"UI/parental/btn_lang.png", "spr_btn_lang_menu",
                                                  64, 56};
inline constexpr ParentsPicture other_games_picture{"UI/parental/btn_other.png", "spr_btn_other",
                                                    64, 56};
inline constexpr ParentsPicture clear_shelf_picture{"UI/parental/btn_shelf.png", "spr_btn_shelf",
                                                    64, 56};
// The cream plate the page links are written on, so they read well over any floor or wall: the
// parents' area's two links stand on it, and the age screen's link on it drawn to its words'
// size.
inline constexpr ParentsPicture link_plate_picture{"UI/parental/link_plate.png", "spr_link_plate",
                                                   300, 80};

// Every picture of the parents' corner drawn by the asset kit (the gate's window is the dialogs').
inline constexpr std::array<ParentsPicture, 11> parents_pictures{{
    captcha_button_picture,
    parental_window_picture,
    parental_back_picture,
    sound_off_picture,
    sound_on_picture,
    music_off_picture,
    music_on_picture,
    lang_menu_picture,
    other_games_picture,
    clear_shelf_picture,
    link_plate_picture,
}};

inline constexpr Vec2 parental_back_position{70, 70};
inline constexpr float parental_back_depth = 0;
inline constexpr float parental_item_depth = -3;
// The buttons stand in a column on the left of the window's face and their labels in a column
// beside them, every label's left edge at one line and every label at one size, so that the
// longest word of any language still ends on the face, clear of the wooden frame.
inline constexpr Vec2 sound_switch_position{196, 148};
inline constexpr Vec2 music_switch_position{196, 228};
inline constexpr Vec2 lang_menu_position{196, 308};
inline constexpr Vec2 other_games_position{196, 388};
inline constexpr Vec2 clear_shelf_position{196, 468};
inline constexpr Vec2 privacy_link_position{760, 465};
inline constexpr Vec2 terms_link_position{760, 495};

// Labels beside the buttons: the gap between the button's right edge and the label's left edge,
// and how far the label is lifted.
inline constexpr float parental_label_gap = 16;
inline constexpr float parental_label_lift = 2;
// The window's face (the plum cloth inside the frame) and the title's red plate, in design units.
inline constexpr Rect parental_face{140, 81, 360, 422};
inline constexpr Rect parental_title_plate{190, 45, 260, 64};

// Dark blue on the cream plate: well over the 4.5:1 contrast readable text needs.
inline constexpr Color policy_link_colour = Color::from_rgb8(0x1F, 0x4F, 0xBF);
inline constexpr Vec2 link_plate_position{760, 480};  // behind both links
// Around the age screen's link: this much plate beyond its words on each side.
inline constexpr Vec2 link_plate_margin{12, 6};
// A link is thin text: its touch area is wider and taller than the words.
inline constexpr float policy_link_half_width = 130;
inline constexpr float policy_link_half_height = 15;

// --- The pages the parents' area opens: the privacy policy and the terms of use are the game's
// own pages, shipped in its data in every language; the developer's page of other games is
// outside the game, at the address the build was given (none: no button).
enum class ParentsPage { privacy_policy, terms_of_use, other_games };

inline constexpr std::string_view open_page_method = "open_page";

}  // namespace wk::game
