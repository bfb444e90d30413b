/*
 * Turns the pack service's JSON answers into plain lists, flags and codes for the language screen.
 * Codes are checked before they go into a query, and answers of an unexpected shape count as an
 * empty list or false. The alias table is read in two ways, with and without neighbouring
 * languages.
 */
#include "game/language/language_packs.h"

#include <nlohmann/json.hpp>

#include "game/frame/settings_store.h"
#include "game/language/lang_screen_table.h"
#include "platform/extensions.h"
#include "platform/log.h"

namespace wk::game {

namespace {

// The service may answer with a string or with a JSON value; dump() writes the latter without
// spaces, so both forms can be compared as text.
std::string answer_text(const nlohmann::json& answer) {
  return answer.is_string() ? answer.get<std::string>() : answer.dump();
}

}  // namespace

std::vector<std::string> pack_list(Extensions& service) {
  std::vector<std::string> codes;
  const nlohmann::json listed = service.query("pack_list", nlohmann::json::object());
  if (!listed.is_array()) return codes;
  for (const nlohmann::json& name : listed) {
    if (!name.is_string()) continue;
    const std::string& code = name.get_ref<const std::string&>();
    if (code == "games") continue;
    if (!valid_language_code(code) || code == "XX") {
      log(LogLevel::warning, "language: pack '", code, "' refused: not a language code");
      continue;
    }
    // Repeats are dropped, and the first occurrence sets the place in the list.
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  }
  return codes;
}

bool pack_ready(Extensions& service, std::string_view code) {
  if (!valid_language_code(code)) return false;
  return answer_text(service.query("pack_state", {{"lang", std::string(code)}})) ==
         R"({"r":"ready"})";
}

bool pack_download(Extensions& service, std::string_view code) {
  if (!valid_language_code(code) || code == "XX") {
    log(LogLevel::warning, "language: download of '", code, "' refused: not a language code");
    return false;
  }
  // With exceptions switched off, malformed text gives a discarded value, which fails is_object()
  // and so counts as not started.
  const auto decoded = nlohmann::json::parse(
      answer_text(service.query("pack_download", {{"lang", std::string(code)}})), nullptr, false);
  return decoded.is_object() && decoded.contains("r") && decoded["r"] == "start";
}

void pack_cancel(Extensions& service) {
  service.request("pack_cancel", nlohmann::json::object());
}

std::string get_lang(std::string_view device_language) {
  for (const LanguageAlias& alias : language_aliases)
    if (alias.device == device_language) return std::string(alias.code);
  return std::string(device_language);
}

std::string own_language(std::string_view device_language) {
  // "iw" becomes "he" here as in get_lang, but "kk" stays "kk" where get_lang gives "ru".
  for (const LanguageAlias& alias : language_aliases)
    if (alias.same_language && alias.device == device_language) return std::string(alias.code);
  return std::string(device_language);
}

}  // namespace wk::game
