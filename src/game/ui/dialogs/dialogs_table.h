// The dialog windows' look and layout: their pictures with the size the asset kit draws them at,
// where each kind puts its button, text and picture, and the depths of the parts. The game and the
// asset kit read the same rows, so a picture always fits its place in the window.
#pragma once

#include <array>
#include <string_view>

#include "platform/geometry.h"

namespace wk::game {

struct DialogPictureSpec {
  std::string_view path;
  std::string_view cache_name;
  int width;  // design units, one pixel each
  int height;
};

inline constexpr DialogPictureSpec dlg_window_picture{"UI/dlg/spr_base_dlg7_7.png",
                                                      "spr_base_dlg7_7", 760, 460};
inline constexpr DialogPictureSpec dlg_long_button_picture{"UI/dlg/btn_l_size.png", "spr_btn_long",
                                                           280, 96};
// The window's wooden frame is this wide on every side (at scale 1): the face inside it is where
// the parts stand.
inline constexpr float dlg_window_frame = 32;
// The plain button of the language dialog: three of them stand side by side this far apart, each
// with up to two lines of a 190-unit-wide label, all three on the window's face, clear of its
// frame.
inline constexpr DialogPictureSpec dlg_empty_button_picture{"UI/dlg/btn_empty.png", "spr_btnEmpty",
                                                            216, 100};
inline constexpr float dlg_start_lang_spacing = 226;
inline constexpr DialogPictureSpec dlg_no_inet_picture{"UI/dlg/spr_dlg5_6.png", "no_inet", 170,
                                                       130};

// Every dialog picture, for the asset kit and the manifest check.
inline constexpr std::array<DialogPictureSpec, 4> dialog_pictures{{
    dlg_window_picture,
    dlg_long_button_picture,
    dlg_empty_button_picture,
    dlg_no_inet_picture,
}};

inline constexpr float dlg_window_scale = 0.9f;
inline constexpr float dlg_start_lang_window_scale = 1.0f;

// The close button: this far right of the visible area's centre, and this far below the window's
// top edge (the window as drawn at its scale).
inline constexpr float dlg_close_right = 370;
inline constexpr float dlg_close_below_top = 30;

// Depths of the parts against the window's (smaller is drawn on top and hit first).
inline constexpr float dlg_locker_step = 1;
inline constexpr float dlg_button_step = -1;
inline constexpr float dlg_text_step = -2;
inline constexpr float dlg_picture_step = -3;

// Texts and labels of every kind are tinted with the workshop's dark brown (#784829).
inline constexpr Color dlg_text_colour = Color::from_rgb8(0x78, 0x48, 0x29);

inline constexpr std::string_view dlg_exit = "exit";
inline constexpr std::string_view dlg_no_inet = "no_inet";
inline constexpr std::string_view dlg_start_lang = "start_lang";
inline constexpr std::string_view dlg_clear_shelf = "clear_shelf";

// The goodbye before the game closes: "goodbye_1" to "goodbye_<count>", one at random.
inline constexpr std::string_view dlg_goodbye_prefix = "goodbye_";
inline constexpr int dlg_goodbye_count = 3;

// What a dialog button does when its press has played.
enum class DialogAction {
  ok,              // close every open dialog
  another_lang,    // the same; the language buttons beneath are reachable again
  yes_exit,        // say goodbye and end the program
  retry_download,  // the language screen's: fetch the device language's pack again
  def_lang,        // the language screen's: play in English
  clear_shelf,     // the parents' area's: take every kept toy off the hall's shelf
};

enum class DialogPartKind { button, text, picture };

struct DialogPart {
  std::string_view dialog;  // the kind the part belongs to
  DialogPartKind kind;
  Vec2 offset;                       // from the window's centre
  const DialogPictureSpec* picture;  // buttons and pictures; null for texts
  std::string_view text;             // interface text key of a label or text; empty for pictures
  DialogAction action;               // buttons only
};

inline constexpr std::array<DialogPart, 12> dialog_layout{{
    {dlg_exit,
     DialogPartKind::button,
     {0, 120},
     &dlg_long_button_picture,
     "ok",
     DialogAction::yes_exit},
    {dlg_exit, DialogPartKind::text, {0, -50}, nullptr, "exit", DialogAction::ok},
    {dlg_no_inet,
     DialogPartKind::button,
     {0, 120},
     &dlg_long_button_picture,
     "ok",
     DialogAction::ok},
    {dlg_no_inet, DialogPartKind::text, {0, 30}, nullptr, "no_internet", DialogAction::ok},
    {dlg_no_inet, DialogPartKind::picture, {0, -70}, &dlg_no_inet_picture, "", DialogAction::ok},
    {dlg_start_lang,
     DialogPartKind::button,
     {-dlg_start_lang_spacing, 140},
     &dlg_empty_button_picture,
     "retry",
     DialogAction::retry_download},
    {dlg_start_lang,
     DialogPartKind::button,
     {0, 140},
     &dlg_empty_button_picture,
     "play_in_english",
     DialogAction::def_lang},
    {dlg_start_lang,
     DialogPartKind::button,
     {dlg_start_lang_spacing, 140},
     &dlg_empty_button_picture,
     "download_another",
     DialogAction::another_lang},
    {dlg_start_lang, DialogPartKind::text, {0, 20}, nullptr, "no_internet", DialogAction::ok},
    {dlg_start_lang, DialogPartKind::picture, {0, -90}, &dlg_no_inet_picture, "", DialogAction::ok},
    {dlg_clear_shelf,
     DialogPartKind::button,
     {0, 120},
     &dlg_long_button_picture,
     "ok",
     DialogAction::clear_shelf},
    {dlg_clear_shelf, DialogPartKind::text, {0, -50}, nullptr, "clear_shelf_ask", DialogAction::ok},
}};

}  // namespace wk::game
