// The toys the child has finished, kept as they were made: each solid toy with the colour of
// every painted part, each stuffed animal with its fabric and the choice accessory it wears.
// They live in one small file of the private folder ("shelf.json"), written whole through the
// same atomic write as the settings, the newest last and at most `kept_toys_limit` of them.
//
// Reading never trusts the file: anything that is not a well-formed list of toys gives an empty
// shelf and one warning, and the damaged file is kept aside as "shelf.json.bad" so that nothing
// the child made is thrown away by a reader that could not understand it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/storage.h"

namespace wk::game {

inline constexpr std::string_view kept_toys_file = "shelf.json";
inline constexpr std::string_view kept_toys_bad_copy = "shelf.json.bad";
inline constexpr size_t kept_toys_limit = 12;
// Bounds a stored toy must keep to: toy numbers and accessories are small, a solid toy has a
// few dozen parts at most.
inline constexpr int kept_toy_number_limit = 64;
inline constexpr size_t kept_toy_colours_limit = 32;

struct KeptToy {
  enum class Kind { solid, stuffed };
  Kind kind = Kind::solid;
  int toy = 0;                 // the toy's number in its workshop
  std::vector<Color> colours;  // solid: one per part, in part order; stuffed: the fabric
  int accessory = 0;           // stuffed: the choice accessory the child put on
  friend bool operator==(const KeptToy&, const KeptToy&) = default;
};

// The kept toys in the text of a shelf file, oldest first; nullopt for anything malformed.
std::optional<std::vector<KeptToy>> parse_kept_toys(std::string_view text);
// The text of a shelf file holding `toys` (compact JSON, one line).
std::string kept_toys_text(const std::vector<KeptToy>& toys);

// The kept toys, oldest first (empty when there are none or the file is unreadable).
std::vector<KeptToy> read_kept_toys(Storage& storage);
// Adds a finished toy after the others, giving up the oldest beyond the limit.
bool keep_toy(Storage& storage, const KeptToy& toy);
// Empties the shelf.
bool clear_kept_toys(Storage& storage);

}  // namespace wk::game
