/*
 * Keeps the shelf of finished toys as JSON text in storage. Parsing is all or nothing: the helpers
 * return nullopt for the first value out of bounds, and that rejects the whole text. Adding a toy
 * reads the shelf, appends, trims the oldest and writes everything back, so the limits applied on
 * reading must also hold for what is written.
 */
#include "game/frame/kept_toys.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace wk::game {

namespace {

using Json = nlohmann::json;

constexpr std::string_view kind_solid = "solid";
constexpr std::string_view kind_stuffed = "stuffed";

// Clamps before scaling, so 1.7 gives 255 and -0.2 gives 0; 0.5 becomes 127.5 and rounds to 128.
int channel(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

Json colour_json(const Color& c) {
  return Json::array({channel(c.r), channel(c.g), channel(c.b)});
}

std::optional<Color> colour_of(const Json& v) {
  if (!v.is_array() || v.size() != 3) return std::nullopt;
  int rgb[3] = {};
  for (size_t i = 0; i < 3; ++i) {
    if (!v[i].is_number_integer()) return std::nullopt;
    // Read as 64 bits and range-checked before narrowing, so a huge number is refused instead of
    // wrapping into 0 to 255.
    const auto n = v[i].get<std::int64_t>();
    if (n < 0 || n > 255) return std::nullopt;
    rgb[i] = static_cast<int>(n);
  }
  return Color::from_rgb8(rgb[0], rgb[1], rgb[2]);
}

// Accepts whole numbers from 0 to 63; a missing key, a string or 3.0 gives nullopt.
std::optional<int> small_number(const Json& toy, const char* key) {
  auto it = toy.find(key);
  if (it == toy.end() || !it->is_number_integer()) return std::nullopt;
  const auto n = it->get<std::int64_t>();
  if (n < 0 || n >= kept_toy_number_limit) return std::nullopt;
  return static_cast<int>(n);
}

std::optional<KeptToy> toy_of(const Json& v) {
  if (!v.is_object()) return std::nullopt;
  auto kind = v.find("kind");
  if (kind == v.end() || !kind->is_string()) return std::nullopt;
  KeptToy toy;
  const std::string& name = kind->get_ref<const std::string&>();
  if (name == kind_solid) {
    toy.kind = KeptToy::Kind::solid;
  } else if (name == kind_stuffed) {
    toy.kind = KeptToy::Kind::stuffed;
  } else {
    return std::nullopt;
  }
  const std::optional<int> number = small_number(v, "toy");
  if (!number) return std::nullopt;
  toy.toy = *number;
  auto colours = v.find("colours");
  if (colours == v.end() || !colours->is_array() || colours->size() > kept_toy_colours_limit)
    return std::nullopt;
  for (const Json& c : *colours) {
    std::optional<Color> colour = colour_of(c);
    if (!colour) return std::nullopt;
    toy.colours.push_back(*colour);
  }
  if (toy.kind == KeptToy::Kind::stuffed) {
    // A stuffed toy needs exactly one colour and an accessory, while a solid one may have 0 to 32
    // colours and its accessory stays 0, even if the text names one.
    if (toy.colours.size() != 1) return std::nullopt;
    const std::optional<int> accessory = small_number(v, "accessory");
    if (!accessory) return std::nullopt;
    toy.accessory = *accessory;
  }
  return toy;
}

}  // namespace

std::optional<std::vector<KeptToy>> parse_kept_toys(std::string_view text) {
  // The last argument turns exceptions off: bad syntax comes back as a discarded value, tested on
  // the next line.
  const Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  auto list = doc.find("toys");
  if (list == doc.end() || !list->is_array() || list->size() > kept_toys_limit) return std::nullopt;
  std::vector<KeptToy> toys;
  for (const Json& entry : *list) {
    std::optional<KeptToy> toy = toy_of(entry);
    // One bad toy fails the whole list. Skipping it would let the next keep_toy write the shelf
    // back without it, and no copy would be kept.
    if (!toy) return std::nullopt;
    toys.push_back(std::move(*toy));
  }
  return toys;
}

// Does not check its input: a toy number of 64 or a 33rd colour would be written, and
// parse_kept_toys would then refuse the whole text.
std::string kept_toys_text(const std::vector<KeptToy>& toys) {
  Json list = Json::array();
  for (const KeptToy& toy : toys) {
    Json entry = {{"kind", toy.kind == KeptToy::Kind::solid ? kind_solid : kind_stuffed},
                  {"toy", toy.toy}};
    Json colours = Json::array();
    for (const Color& c : toy.colours) colours.push_back(colour_json(c));
    entry["colours"] = std::move(colours);
    if (toy.kind == KeptToy::Kind::stuffed) entry["accessory"] = toy.accessory;
    list.push_back(std::move(entry));
  }
  return Json{{"toys", std::move(list)}}.dump() + "\n";
}

std::vector<KeptToy> read_kept_toys(Storage& storage) {
  // No file is the normal empty shelf, so it gives no warning and nothing is set aside.
  if (!storage.exists(kept_toys_file)) return {};
  std::optional<std::string> text = storage.read_text(kept_toys_file);
  std::optional<std::vector<KeptToy>> toys;
  // A failed read and a failed parse both leave toys empty and share the recovery below.
  if (text) toys = parse_kept_toys(*text);
  if (toys) return std::move(*toys);
  // Kept aside whole (even a file too large to read), then out of the way: the next toy starts a
  // fresh shelf file.
  if (storage.rename(kept_toys_file, kept_toys_bad_copy)) {
    log(LogLevel::warning, "shelf: ", kept_toys_file,
        " cannot be read; the shelf starts empty and the file is kept as ", kept_toys_bad_copy);
  } else {
    log(LogLevel::warning, "shelf: ", kept_toys_file,
        " cannot be read nor kept aside; the shelf starts empty");
    storage.remove(kept_toys_file);
  }
  return {};
}

bool keep_toy(Storage& storage, const KeptToy& toy) {
  // A damaged file is moved out of the way by this read, before the write below could replace it.
  std::vector<KeptToy> toys = read_kept_toys(storage);
  toys.push_back(toy);
  if (toys.size() > kept_toys_limit)
    toys.erase(toys.begin(), toys.end() - static_cast<std::ptrdiff_t>(kept_toys_limit));
  if (storage.write_text(kept_toys_file, kept_toys_text(toys))) return true;
  log(LogLevel::warning, "shelf: ", kept_toys_file, " could not be written; the toy is not kept");
  return false;
}

bool clear_kept_toys(Storage& storage) {
  // A shelf that is already absent counts as cleared, so false means only that the removal failed.
  if (!storage.exists(kept_toys_file)) return true;
  if (storage.remove(kept_toys_file)) return true;
  log(LogLevel::warning, "shelf: ", kept_toys_file, " could not be removed");
  return false;
}

}  // namespace wk::game
