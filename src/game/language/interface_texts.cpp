#include "game/language/interface_texts.h"

#include "game/game.h"
#include "game/language/espeak_voices_table.h"
#include "platform/log.h"

namespace wk::game {

namespace {

constexpr std::string_view k_fonts_folder = "fonts/";

bool reads_right_to_left(std::string_view code) {
  return code == "ar" || code == "fa" || code == "he";
}

interface_text_store* find_store(const Scene& scene) {
  for (interface_text_store* s : scene.all<interface_text_store>())
    if (s->alive()) return s;
  return nullptr;
}

}  // namespace

void interface_text_store::release_all() {
  for (auto& [key, picture] : pictures)
    if (picture) engine().pictures().release(*picture);
  pictures.clear();
}

void interface_text_store::on_destroy() {
  release_all();
}

std::string_view get_loc_text(const Game& game, std::string_view key) {
  const std::string_view text = interface_text(key, game.globals.current_mod);
  if (text.empty()) log(LogLevel::warning, "interface text '", key, "' does not exist");
  return text;
}

TextStyle interface_text_style(const InterfaceText& row, std::string_view code) {
  // A code without a column of its own reads English, so it is drawn with English's font too.
  const std::string_view column_code = language_codes[interface_text_column(code)];
  const std::optional<LanguageVoiceAndFont> lang = find_language_voice(column_code);
  TextStyle style;
  if (lang) {
    const std::string_view file =
        row.style == interface_style_link ? lang->font_file : lang->bold_font_file;
    style.font = std::string(k_fonts_folder) + std::string(file);
    style.face = lang->font_face;
  }
  style.size = static_cast<float>(row.size);
  style.color = k_white;
  if (row.fitted()) {
    style.box_width = row.width;
    style.box_height = row.height;
  } else {
    style.wrap_width = row.width;
  }
  style.align = TextAlign::center;
  style.right_to_left = reads_right_to_left(column_code);
  return style;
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
  store->language = code;
  TextRaster& raster = game.engine.platform().text;
  PictureLoader& loader = game.engine.pictures();
  for (const InterfaceText& row : interface_texts) {
    const std::string_view text = row.text[interface_text_column(code)];
    PictureRef picture = loader.from_pixels(raster.render(text, interface_text_style(row, code)),
                                            "<text " + std::string(row.key) + " " + code + ">");
    if (!picture) {
      log(LogLevel::warning, "interface text '", row.key, "' could not become a picture");
      continue;
    }
    picture->origin = {picture->width / 2.0f, picture->height / 2.0f};
    store->pictures.emplace(std::string(row.key), std::move(picture));
  }
}

PictureRef interface_text_picture(const Game& game, std::string_view key) {
  const interface_text_store* store = find_store(game.engine.scene());
  if (store == nullptr) return nullptr;
  auto it = store->pictures.find(key);
  if (it == store->pictures.end() || !it->second || it->second->released) return nullptr;
  return it->second;
}

}  // namespace wk::game
