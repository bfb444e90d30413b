/*
 * Turns an event name and its parameters into one request to the analytics extension. The
 * parameters become nested JSON text first; too many of them drop the event with a warning.
 */
#include "game/analytics/send_event.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "game/game.h"
#include "platform/log.h"

namespace wk::game {

EventParam::EventParam(double n) {
  // Whole numbers below 1e15 fit a long long, so 3.0 becomes "3". The rest, NaN and infinity
  // included, go through %g, which keeps six significant digits: 1234567.5 becomes "1.23457e+06".
  if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 1e15) {
    text = std::to_string(static_cast<long long>(n));
  } else {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", n);
    text = buf;
  }
}

std::optional<std::string> event_parameter_text(std::initializer_list<EventParam> params) {
  if (params.size() > max_event_params) return std::nullopt;
  if (params.size() == 0) return std::string();
  std::vector<const EventParam*> list;
  for (const EventParam& p : params) list.push_back(&p);
  // The innermost value is the last parameter; a lone parameter is a key with an empty value.
  nlohmann::json value = list.size() == 1 ? std::string() : list.back()->text;
  const std::size_t keys = list.size() == 1 ? 1 : list.size() - 1;
  // Wraps from the inside out: for a, b, c the value starts as "c", i = 1 makes {"b":"c"} and i =
  // 0 makes {"a":{"b":"c"}}.
  for (std::size_t i = keys; i-- > 0;) {
    nlohmann::json outer = nlohmann::json::object();
    outer[list[i]->text] = std::move(value);
    value = std::move(outer);
  }
  // Broken UTF-8 in a parameter is replaced rather than allowed to stop the report.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void send_event(Extensions& extensions, std::string_view name,
                std::initializer_list<EventParam> params) {
  std::optional<std::string> text = event_parameter_text(params);
  if (!text) {
    log(LogLevel::warning, "analytics: '", name, "' has more than ", max_event_params,
        " parameters; not sent");
    return;
  }
  nlohmann::json args{{"name", std::string(name)}};
  // The chain is sent as a string holding JSON, not as an object, and is left out when there are
  // no parameters.
  if (!text->empty()) args["params"] = *text;
  extensions.request(analytics_method, args);
}

void send_event(Game& game, std::string_view name, std::initializer_list<EventParam> params) {
  send_event(game.engine.platform().extensions, name, params);
}

}  // namespace wk::game
