// The game's side of the language-pack service: what the language screen asks it, with every
// answer checked before the screen uses it, and the device language mapped to a listed code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wk {
class Extensions;
}

namespace wk::game {

// The packs the service lists, in its order, leaving out "games" (not a language) and any name
// that is not a two-letter code (refused with a log line: names end up in file paths).
std::vector<std::string> pack_list(Extensions& service);

// Whether the service reports the pack on the device: exactly the text {"r":"ready"}.
bool pack_ready(Extensions& service, std::string_view code);

// Asks for a download; true when the service says it has begun ({"r":"start"}).
bool pack_download(Extensions& service, std::string_view code);

void pack_cancel(Extensions& service);

// The listed code that serves a device language: the code itself, or the one it is an alias of.
std::string get_lang(std::string_view device_language);
// The device language's own code: old codes of the same language become today's, neighbouring
// languages stay what they are (so they match no listed pack of another language).
std::string own_language(std::string_view device_language);

}  // namespace wk::game
