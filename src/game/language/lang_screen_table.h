// The language screen's pictures, button layout, marks and timings. The asset kit draws the
// pictures at these sizes, so the screen and its art always agree.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/language/interface_texts_table.h"
#include "platform/geometry.h"

namespace wk::game {

struct LangPicture {
  std::string_view path;
  std::string_view cache_name;
  int width;
  int height;
};

inline constexpr LangPicture lang_button_picture{"lang/ui/btn_lang.png", "spr_btn_lang", 230, 100};
inline constexpr LangPicture lang_check_picture{"lang/ui/check.png", "spr_check", 44, 44};
inline constexpr LangPicture lang_download_picture{"lang/ui/download.png", "spr_download", 44, 44};
inline constexpr LangPicture lang_no_wifi_picture{"lang/ui/no_wifi.png", "spr_no_wifi", 64, 64};
inline constexpr LangPicture progress_empty_picture{"lang/ui/progress_empty.png",
                                                    "spr_progress_empty", 520, 48};
inline constexpr LangPicture progress_full_picture{"lang/ui/progress_full.png", "spr_progress_full",
                                                   520, 48};
inline constexpr LangPicture lang_back_picture{"lang/ui/btn_back.png", "spr_btn_loc_back", 100,
                                               100};

inline constexpr std::array<LangPicture, 7> lang_ui_pictures{
    {lang_button_picture, lang_check_picture, lang_download_picture, lang_no_wifi_picture,
     progress_empty_picture, progress_full_picture, lang_back_picture}};

// A language's label: its own name in its own script, "lang/<code>.png".
inline constexpr int lang_label_width = 150;
inline constexpr int lang_label_height = 52;
inline std::string lang_label_path(std::string_view code) {
  return "lang/" + std::string(code) + ".png";
}
inline std::string lang_label_cache_name(std::string_view code) {
  return "spr_lang_" + std::string(code);
}

// Every language a button can show, with the name its label says. "en" is always there; the
// others appear only when the pack service lists their pack.
struct LanguageName {
  std::string_view code;
  std::string_view name;
};
inline constexpr auto language_names = std::to_array<LanguageName>({
    {"ru", "Русский"}, {"en", "English"},   {"ar", "العربية"},    {"de", "Deutsch"},
    {"es", "Español"}, {"fa", "فارسی"},     {"fr", "Français"},   {"he", "עברית"},
    {"hi", "हिन्दी"},   {"id", "Indonesia"}, {"it", "Italiano"},   {"ja", "日本語"},
    {"ko", "한국어"},  {"pl", "Polski"},    {"pt", "Português"},  {"ro", "Română"},
    {"th", "ไทย"},     {"tr", "Türkçe"},    {"uk", "Українська"}, {"vi", "Tiếng Việt"},
    {"zh", "中文"},
});
static_assert(one_row_per_language(language_names), "every language needs its row here, in order");

// Device languages that are best served by another listed language. Some are the same language
// under the code some systems still report; the others are neighbouring languages, which are
// only suggested (the pulsing button) and never fetched or offered without a tap. Any other code
// maps to itself.
struct LanguageAlias {
  std::string_view device;
  std::string_view code;
  bool same_language;
};
inline constexpr std::array<LanguageAlias, 8> language_aliases{{
    {"iw", "he", true},
    {"in", "id", true},
    {"ms", "id", false},
    {"be", "ru", false},
    {"kk", "ru", false},
    {"mo", "ro", false},
    {"ca", "es", false},
    {"gl", "es", false},
}};

// Button layout: columns of five, top to bottom, then left to right, the columns centred on the
// design area's middle (512) so that all of them stand whole on every window shape (each shows
// at least the 1024 units across the middle). Four columns stand where they always did (from
// x = 219.5); the fifth that the twenty-first language needs shifts the grid left instead of
// hanging off the right edge. Should even more columns come, they close up to keep this margin.
inline constexpr float lang_button_scale = 0.8f;
inline constexpr float lang_button_depth = -1;
inline constexpr float lang_grid_centre_x = 512;
inline constexpr float lang_column_step = 195;
inline constexpr float lang_grid_margin = 20;  // least room left and right of the outer buttons
inline constexpr float lang_row_step = 88;
inline constexpr int lang_rows = 5;
inline constexpr float lang_top_from_start = 110;
inline constexpr float lang_top_otherwise = 170;

// Drawing a button.
inline constexpr Color lang_label_tint = Color::from_rgb8(0x74, 0x75, 0xA2);
inline constexpr Color lang_glow_colour = Color::from_rgb8(0xC0, 0xC0, 0xC0);
inline constexpr float lang_glow_offset = 4;
inline constexpr float lang_pulse_step = 0.06f;
inline constexpr float lang_pulse_wrap = 2;
inline constexpr float lang_label_shift = -10;  // when a mark sits on the right
inline constexpr float lang_mark_offset = 72;
// The no-connection mark is a badge on the button's top-right corner (at this fraction of the
// button's scale, its centre this far from the button's centre in the button's units), so the
// language's name beneath stays readable.
inline constexpr float lang_no_wifi_scale = 0.45f;
inline constexpr Vec2 lang_no_wifi_badge{98, -38};

inline constexpr Vec2 progress_position{512, 288};
inline constexpr double lang_initial_total = 100;  // the download's total until one is reported
inline constexpr Vec2 lang_back_position{70, 70};

inline constexpr int lang_online_check_frames = 5 * 60;
inline constexpr int network_toast_frames = 3 * 60;

}  // namespace wk::game
