// Reporting a usage event to the analytics extension: a name alone, or a name with a chain of
// up to six parameters encoded as nested one-key JSON objects ({"a":{"b":"c"}}).
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/extensions.h"

namespace wk::game {

class Game;

// One parameter as text; whole numbers are written without a decimal part.
struct EventParam {
  EventParam(std::string_view s) : text(s) {}
  EventParam(const char* s) : text(s) {}
  EventParam(const std::string& s) : text(s) {}
  EventParam(int n) : text(std::to_string(n)) {}
  EventParam(long n) : text(std::to_string(n)) {}
  EventParam(long long n) : text(std::to_string(n)) {}
  EventParam(double n);
  std::string text;
};

inline constexpr std::size_t max_event_params = 6;

// The parameter text of a chain: {"p1":""} for one, {"p1":"p2"} for two, {"p1":{"p2":"p3"}} for
// three and so on. Empty for no parameters; nothing for more than six. Built with the JSON
// library, so quotes, backslashes and control characters in a parameter stay inside it.
std::optional<std::string> event_parameter_text(std::initializer_list<EventParam> params);

// Reports at once and expects nothing back; more than six parameters send nothing.
void send_event(Extensions& extensions, std::string_view name,
                std::initializer_list<EventParam> params = {});
void send_event(Game& game, std::string_view name, std::initializer_list<EventParam> params = {});

// The extension method and its argument names (the desktop analytics log reads the same).
inline constexpr std::string_view analytics_method = "analytics_event";

}  // namespace wk::game
