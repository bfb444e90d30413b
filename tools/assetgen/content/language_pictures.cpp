/*
 * Draws the language screen's pictures with Cairo and sets each language's name as a label with
 * HarfBuzz and FreeType. language_picture_jobs pairs the game's picture entries with drawing
 * functions and adds one label job per language. A drawing function fills a Canvas of the size the
 * entry gives, and write_picture stores it. The labels also need a font file, whose FreeType
 * handles are passed to Cairo and must live as long as Cairo uses them.
 */
#include "content/language_pictures.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "game/language/espeak_voices_table.h"
#include "game/language/lang_screen_table.h"
#include "house_style.h"
#include "palette.h"
#include "picture_files.h"
#include "platform/log.h"
#include "shapes.h"

namespace wk::assetgen {

namespace {

constexpr double k_pi = std::numbers::pi;
constexpr Color k_cream = Color::from_rgb8(0xFF, 0xF6, 0xE2);
constexpr Color k_track = Color::from_rgb8(0xE9, 0xD8, 0xBE);

// Takes the current path and uses it up. The stroke goes on after the fill, centred on the path,
// so half of the outline's width lies outside the shape.
void fill_outlined(cairo_t* cr, Color fill, float outline_width) {
  set_source(cr, fill);
  cairo_fill_preserve(cr);
  set_source(cr, palette::outline);
  cairo_set_line_width(cr, outline_width);
  cairo_stroke(cr);
}

// Uses up the current path, but its colour, width, caps and joins stay set in the context for
// whatever is drawn next.
void stroke_round(cairo_t* cr, Color c, double width) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  set_source(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Painted from the back forward. The shadow reaches down to h - 3 and the button's path only to h
// - 9, which is why a strip of shadow shows below it.
Canvas draw_language_button(int w, int h) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  path_rounded_rect(cr, {5, 7, w - 10.0f, h - 10.0f}, h * 0.32f);
  set_source(cr, palette::contact_shadow);
  cairo_fill(cr);
  path_rounded_rect(cr, {4, 3, w - 8.0f, h - 12.0f}, h * 0.3f);
  fill_outlined(cr, k_cream, 3);
  path_rounded_rect(cr, {14, 9, w - 28.0f, h * 0.22f}, h * 0.11f);
  set_source(cr, palette::highlight);
  cairo_fill(cr);
  return c;
}

// The radius stops 3 short of the nearer edge; the outline takes 1 of that, leaving 2 clear. The
// symbol gets the centre and radius and scales itself by them.
Canvas draw_disc_mark(int w, int h, Color colour,
                      void (*symbol)(cairo_t*, double, double, double)) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  const double r = std::min(w, h) / 2.0 - 3;
  cairo_arc(cr, w / 2.0, h / 2.0, r, 0, 2 * k_pi);
  fill_outlined(cr, colour, 2);
  symbol(cr, w / 2.0, h / 2.0, r);
  return c;
}

// y grows downwards, so the middle point is the lowest. With r = 20 the tick runs from (-9, 0.4)
// through (-2, 7.6) to (10, -7) about the centre, 5.6 wide.
void check_symbol(cairo_t* cr, double x, double y, double r) {
  cairo_move_to(cr, x - r * 0.45, y + r * 0.02);
  cairo_line_to(cr, x - r * 0.1, y + r * 0.38);
  cairo_line_to(cr, x + r * 0.5, y - r * 0.35);
  stroke_round(cr, k_white, r * 0.28);
}

// Shaft and head are two pieces of one path, stroked together. The shaft stops at 0.4 r, short of
// the tip at 0.45 r, so its round end does not poke out beyond the point.
void arrow_down_symbol(cairo_t* cr, double x, double y, double r) {
  cairo_move_to(cr, x, y - r * 0.5);
  cairo_line_to(cr, x, y + r * 0.4);
  cairo_move_to(cr, x - r * 0.38, y + r * 0.05);
  cairo_line_to(cr, x, y + r * 0.45);
  cairo_line_to(cr, x + r * 0.38, y + r * 0.05);
  stroke_round(cr, k_white, r * 0.24);
}

void arrow_left_symbol(cairo_t* cr, double x, double y, double r) {
  cairo_move_to(cr, x + r * 0.42, y);
  cairo_line_to(cr, x - r * 0.38, y);
  cairo_move_to(cr, x - r * 0.02, y - r * 0.38);
  cairo_line_to(cr, x - r * 0.42, y);
  cairo_line_to(cr, x - r * 0.02, y + r * 0.38);
  stroke_round(cr, k_white, r * 0.2);
}

Canvas draw_no_wifi(int w, int h) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  // Lengths are in 64ths of the height: the arcs lie 13, 26 and 39 units from the dot's centre and
  // are 6 wide, which leaves gaps of 7.
  const double x = w / 2.0, y = h * 0.72, unit = h / 64.0;
  for (int i = 1; i <= 3; ++i) {
    // cairo_arc draws a line from any current point to its start, so each arc begins with an empty
    // path. With y growing downwards, 1.25 to 1.75 pi is the quarter circle facing up.
    cairo_new_path(cr);
    cairo_arc(cr, x, y, unit * 13 * i, k_pi * 1.25, k_pi * 1.75);
    stroke_round(cr, Color::from_rgb8(0x70, 0x70, 0x78), unit * 6);
  }
  // The dot sets no colour: it takes the grey that the last stroke_round left in the context.
  cairo_arc(cr, x, y, unit * 4, 0, 2 * k_pi);
  cairo_fill(cr);
  cairo_move_to(cr, w * 0.18, h * 0.16);
  cairo_line_to(cr, w * 0.82, h * 0.86);
  stroke_round(cr, palette::accent_red, unit * 7);
  return c;
}

// The empty and full bars use the same outline, so at equal sizes their edges coincide; only the
// colour and the highlight differ.
Canvas draw_progress(int w, int h, bool full) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  path_rounded_rect(cr, {3, 3, w - 6.0f, h - 6.0f}, (h - 6) / 2.0f);
  fill_outlined(cr, full ? palette::accent_green : k_track, 3);
  if (full) {
    path_rounded_rect(cr, {12, 8, w - 24.0f, h * 0.22f}, h * 0.11f);
    set_source(cr, palette::highlight);
    cairo_fill(cr);
  }
  return c;
}

Canvas draw_back_button(int w, int h) {
  return draw_disc_mark(w, h, palette::wood_light, arrow_left_symbol);
}

// Owns both FreeType handles, so that one pointer can be handed to Cairo for later release.
struct FontHold {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

// Has the form Cairo wants for a destroy callback, and is also called directly when opening the
// font fails, hence the null checks. The face goes first because closing the library would free it
// too.
void release_font(void* data) {
  auto* hold = static_cast<FontHold*>(data);
  if (hold->face) FT_Done_Face(hold->face);
  if (hold->library) FT_Done_FreeType(hold->library);
  delete hold;
}

// The name shaped by HarfBuzz (joined Arabic, Devanagari and Thai clusters, right-to-left runs in
// visual order) and set white, centred, shrunk until it fits the label: the game tints it.
bool write_label(BuildContext& build, const game::LanguageName& language) {
  const std::string path = game::lang_label_path(language.code);
  const game::LanguageVoiceAndFont* font = nullptr;
  for (const auto& row : game::language_voices)
    if (row.code == language.code) font = &row;
  if (!font) {
    log(LogLevel::error, "assetgen: no font for language ", language.code);
    build.out.note_failed();
    return false;
  }
  // Released by hand if the font cannot be opened; from cairo_font_face_set_user_data on, its
  // release is left to Cairo.
  auto hold = new FontHold;
  const std::string file = std::string(font->font_folder) + "/" + std::string(font->bold_font_file);
  if (FT_Init_FreeType(&hold->library) != 0 ||
      FT_New_Face(hold->library, file.c_str(), font->font_face, &hold->face) != 0) {
    release_font(hold);
    log(LogLevel::error, "assetgen: label ", path, ": font ", file, " cannot be opened");
    build.out.note_failed();
    return false;
  }
  const int w = game::lang_label_width, h = game::lang_label_height;
  double size = h * 0.62;
  std::vector<cairo_glyph_t> glyphs;
  double width = 0;
  // The first pass measures the name at full size. If it is too wide, the size shrinks in
  // proportion and the second pass shapes it again: with 200 units of room, a width of 250 scales
  // the size by 0.8.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // FreeType counts in 64ths of a point, and at 72 dpi a point is a pixel, so size is in pixels.
    FT_Set_Char_Size(hold->face, 0, static_cast<FT_F26Dot6>(size * 64), 72, 72);
    // Made anew on each pass because a HarfBuzz font takes its scale from the face when it is
    // created.
    hb_font_t* hb_font = hb_ft_font_create_referenced(hold->face);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, language.name.data(), static_cast<int>(language.name.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(hb_font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* at = hb_buffer_get_glyph_positions(buffer, &count);
    glyphs.clear();
    double pen = 0;
    for (unsigned i = 0; i < count; ++i) {
      // After shaping, codepoint holds a glyph index, not a character. Positions are in 64ths with
      // y upwards, so they are divided by 64 and y is negated for Cairo.
      glyphs.push_back({info[i].codepoint, pen + at[i].x_offset / 64.0, -at[i].y_offset / 64.0});
      pen += at[i].x_advance / 64.0;
    }
    width = pen;
    hb_buffer_destroy(buffer);
    hb_font_destroy(hb_font);
    if (width <= w - 6) break;
    size *= (w - 6) / width;
  }
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(hold->face, 0);
  // Only the address of this key matters: Cairo uses it to tell user data apart.
  static cairo_user_data_key_t key;
  cairo_font_face_set_user_data(face, &key, hold, release_font);
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, size);
  // Puts the baseline 0.35 of the size below the middle, so a letter 0.7 of the size tall is
  // centred in height.
  const double baseline = h / 2.0 + size * 0.35;
  for (cairo_glyph_t& g : glyphs) {
    g.x += (w - width) / 2.0;
    g.y += baseline;
  }
  set_source(cr, k_white);
  cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
  // The context lets go of the face before this function drops its own reference; release_font
  // runs when Cairo's last reference is gone.
  cairo_set_font_face(cr, nullptr);
  cairo_font_face_destroy(face);
  return write_picture(build, path, c);
}

}  // namespace

std::vector<Job> language_picture_jobs(BuildContext& build) {
  using game::LangPicture;
  // draw is a plain function pointer, so the lambdas in the table may capture nothing; they only
  // fill in the extra arguments of the shared drawers.
  struct Recipe {
    LangPicture picture;
    Canvas (*draw)(int, int);
  };
  static const Recipe recipes[] = {
      {game::lang_button_picture, draw_language_button},
      {game::lang_check_picture,
       [](int w, int h) { return draw_disc_mark(w, h, palette::accent_green, check_symbol); }},
      {game::lang_download_picture,
       [](int w, int h) { return draw_disc_mark(w, h, palette::accent_blue, arrow_down_symbol); }},
      {game::lang_no_wifi_picture, draw_no_wifi},
      {game::progress_empty_picture, [](int w, int h) { return draw_progress(w, h, false); }},
      {game::progress_full_picture, [](int w, int h) { return draw_progress(w, h, true); }},
      {game::lang_back_picture, draw_back_button},
  };
  std::vector<Job> jobs;
  for (const Recipe& r : recipes) {
    jobs.push_back({std::string(r.picture.path), [&build, r] {
                      return write_picture(build, r.picture.path,
                                           r.draw(r.picture.width, r.picture.height));
                    }});
  }
  for (const game::LanguageName& language : game::language_names) {
    jobs.push_back({game::lang_label_path(language.code),
                    [&build, language] { return write_label(build, language); }});
  }
  return jobs;
}

}  // namespace wk::assetgen
