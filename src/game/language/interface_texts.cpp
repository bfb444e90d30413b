/*
 * Chooses font, size and direction for each interface text and keeps the rendered pictures in one
 * hidden, lasting object of the scene. render_interface_texts fills that store from
 * globals.current_mod and has to run again after current_mod changes, since interface_text_picture
 * only looks up what was last rendered. Texts, fonts and direction are all chosen through
 * interface_text_column, so a code without a column gets English for all three together.
 */
#include "game/language/interface_texts.h"

#include <algorithm>
#include <cmath>
#include "game/game.h"

#include "game/language/espeak_voices_table.h"
#include "game/language/lang_screen_table.h"
#include "platform/log.h"

namespace wk::game {

namespace {

constexpr std::string_view k_fonts_folder = "fonts/";
constexpr std::string_view k_latin_regular = "NotoSans-Regular.ttf";
constexpr std::string_view k_latin_bold = "NotoSans-Bold.ttf";

interface_text_store* find_store(const Scene& scene) {
  // Stores that are no longer alive are passed over, so after one is destroyed the next rendering
  // creates a new one.
  for (interface_text_store* s : scene.all<interface_text_store>())
    if (s->alive()) return s;
  return nullptr;
}

}  // namespace

void interface_text_store::release_all() {
  for (auto& [key, picture] : pictures)
    if (picture) engine().pictures().release(*picture);
  // Emptied so that no released picture can still be found, and because the emplace in
  // render_interface_texts does not replace a key that is already there.
  pictures.clear();
}

void interface_text_store::on_destroy() {
  release_all();
}

bool interface_reads_right_to_left(std::string_view code) {
  const std::string_view column_code = language_codes[interface_text_column(code)];
  return column_code == "ar" || column_code == "fa" || column_code == "he";
}

std::string_view get_loc_text(const Game& game, std::string_view key) {
  const std::string_view text = interface_text(key, game.globals.current_mod);
  // The table refuses empty texts at compile time, so an empty result means an unknown key, not a
  // missing translation.
  if (text.empty()) log(LogLevel::warning, "interface text '", key, "' does not exist");
  return text;
}

void use_language_fonts(TextStyle& style, std::string_view code, int style_number) {
  // A code without a column of its own reads English, so it is drawn with English's font too.
  const std::string_view column_code = language_codes[interface_text_column(code)];
  const std::optional<LanguageVoiceAndFont> lang = find_language_voice(column_code);
  if (lang) {
    const bool link = style_number == interface_style_link;
    const std::string_view file = link ? lang->font_file : lang->bold_font_file;
    style.font = std::string(k_fonts_folder) + std::string(file);
    style.face = lang->font_face;
    // A script's own face lacks the Latin letters and some punctuation (Noto Sans Hebrew has no
    // "?"): those characters come from Noto Sans of the same weight.
    const std::string_view latin = link ? k_latin_regular : k_latin_bold;
    style.fallbacks.clear();
    // Compares file names, not languages: German bold is already NotoSans-Bold.ttf and needs no
    // fallback, while Hebrew links in NotoSansHebrew-Regular.ttf get NotoSans-Regular.ttf behind
    // them.
    if (file != latin)
      style.fallbacks.push_back({std::string(k_fonts_folder) + std::string(latin), 0});
  }
  style.right_to_left = interface_reads_right_to_left(column_code);
  style.language = std::string(column_code);
}

TextStyle interface_text_style(const InterfaceText& row, std::string_view code) {
  TextStyle style;
  use_language_fonts(style, code, row.style);
  style.size = static_cast<float>(row.size);
  style.color = k_white;
  if (row.fitted()) {
    style.box_width = row.width;
    style.box_height = row.height;
  } else {
    style.wrap_width = row.width;
  }
  style.align = TextAlign::center;
  return style;
}

TextStyle language_name_style(std::string_view code) {
  // Borrows the first row for its plain style, and so the bold font, then replaces its measures:
  // size 22 becomes 36 and the box of 190 x 76 becomes 248 x 55.
  TextStyle style = interface_text_style(interface_texts[0], code);
  style.size = static_cast<float>(parents_label_size);
  style.wrap_width = 0;
  style.box_width = parents_label_width;
  style.box_height = parents_label_height;
  return style;
}

std::string_view language_name_text(std::string_view code) {
  const std::string_view column_code = language_codes[interface_text_column(code)];
  for (const LanguageName& n : language_names)
    if (n.code == column_code) return n.name;
  return "English";
}

void render_interface_texts(Game& game) {
  Scene& scene = game.engine.scene();
  interface_text_store* store = find_store(scene);
  if (store == nullptr) {
    store = &scene.create<interface_text_store>({0, 0}, 0);
    store->lasting = true;
    store->visible = false;
  }
  store->release_all();
  const std::string& code = game.globals.current_mod;
  // The code is kept as given: for "XX" the pictures are in English, but interface_texts_language
  // reports "XX".
  store->language = code;
  TextRaster& raster = game.engine.platform().text;
  PictureLoader& loader = game.engine.pictures();
  const size_t column = interface_text_column(code);
  auto keep = [&](std::string_view key, const Pixels& pixels) {
    PictureRef picture = loader.from_pixels(pixels, "<text " + std::string(key) + " " + code + ">");
    // A text that fails is left out of the store while the rest still render; looking it up then
    // gives null.
    if (!picture) {
      log(LogLevel::warning, "interface text '", key, "' could not become a picture");
      return;
    }
    picture->origin = {picture->width / 2.0f, picture->height / 2.0f};
    store->pictures.emplace(std::string(key), std::move(picture));
  };
  for (const InterfaceText& row : interface_texts) {
    keep(row.key, raster.render(row.text[column], interface_text_style(row, code)));
  }
  keep(language_name_key, raster.render(language_name_text(code), language_name_style(code)));
}

std::string_view interface_texts_language(const Game& game) {
  const interface_text_store* store = find_store(game.engine.scene());
  // The view points into the store's own string, so it must not be kept across a later rendering.
  return store != nullptr && !store->language.empty() ? std::string_view(store->language) : "en";
}

PictureRef interface_text_picture(const Game& game, std::string_view key) {
  const interface_text_store* store = find_store(game.engine.scene());
  if (store == nullptr) return nullptr;
  auto it = store->pictures.find(key);
  if (it == store->pictures.end() || !it->second || it->second->released) return nullptr;
  return it->second;
}

}  // namespace wk::game
