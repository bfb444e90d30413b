// Noting requests that no desktop service answers.
#include "platform/sdl/unserved_extensions.h"

#include "platform/log.h"

namespace wk {

// Compares the name alone, never the arguments, so a method asked again with other arguments stays
// quiet.
void UnservedExtensions::note(std::string_view method) {
  if (noted_.count(method) != 0) return;
  noted_.emplace(method);
  log(LogLevel::info, "no desktop service answers \"", method, "\"");
}

void UnservedExtensions::request(std::string_view method, const nlohmann::json&) {
  note(method);
}

nlohmann::json UnservedExtensions::query(std::string_view method, const nlohmann::json&) {
  note(method);
  // The null pointer becomes a JSON null, not an empty object.
  return nullptr;
}

}  // namespace wk
