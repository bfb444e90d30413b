// The interface text pictures: every written word of the interface, looked up in the current
// language and rendered once into a picture, which dialogs and the parents' area draw tinted.
// They are rendered again, and the old pictures released, whenever the language changes.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/game_object.h"
#include "game/language/interface_texts_table.h"
#include "platform/text_raster.h"
#include "runtime/picture.h"

namespace wk::game {

class Game;

// The game-wide table of text pictures, one per key, kept by an object that lives for the whole
// run so that the pictures outlast every screen change (they never join the release queue).
class interface_text_store : public GameObject {
 public:
  void on_destroy() override;
  void release_all();

  std::map<std::string, PictureRef, std::less<>> pictures;
  std::string language;  // the code the pictures were rendered for
};

// The text of `key` in the language `current_mod` (English for a code without texts of its own).
// Empty, with a log line, for a key the table does not have.
std::string_view get_loc_text(const Game& game, std::string_view key);

// Releases every text picture and renders every key again in `current_mod`, each picture with its
// origin in its centre.
void render_interface_texts(Game& game);

// Whether the interface texts of `code` read right to left (Arabic, Persian, Hebrew): screens
// that set words beside an icon mirror the pair for them.
bool interface_reads_right_to_left(std::string_view code);

// The language the text pictures were last rendered in ("en" before the first rendering).
std::string_view interface_texts_language(const Game& game);

// The picture of `key` as last rendered; null before the first rendering or for an unknown key.
PictureRef interface_text_picture(const Game& game, std::string_view key);

// Sets the fonts of `style` to the language's (its Noto family, bold for plain texts, regular for
// links, with Noto Sans behind it for Latin letters and punctuation), its direction and its line
// breaking rules.
void use_language_fonts(TextStyle& style, std::string_view code, int style_number);

// How a row is rendered in a language: its font (the language's Noto family, bold for plain
// texts, regular for links), size, wrapping width or box, and direction. White, so that tints
// show as they are.
TextStyle interface_text_style(const InterfaceText& row, std::string_view code);

// The language's own name ("Deutsch"), the label of the parents' language button: kept with the
// interface texts under this key, in the parents' labels' size.
inline constexpr std::string_view language_name_key = "language_name";
// The language's own name for `code` (English's for a code without a column) and how it is
// rendered: as the parents' labels are.
std::string_view language_name_text(std::string_view code);
TextStyle language_name_style(std::string_view code);

inline constexpr int interface_style_plain = 6;
inline constexpr int interface_style_link = 22;

}  // namespace wk::game
