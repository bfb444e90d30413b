/*
 * Turns a script's text into touch and key events, and an event back into a line of the same form.
 * The text is cut into lines, each line that isn't blank is parsed as JSON, and parse_line checks
 * its fields and gives either an event or the reason for refusing it. A refused line is counted
 * and logged, and reading goes on with the next.
 */
#include "platform/touch_script.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace wk {

// Must stay in step with key_name, or a line written by format_touch_event would not be read back.
std::optional<Key> key_from_name(std::string_view name) {
  if (name == "back") return Key::back;
  if (name == "right") return Key::right;
  if (name == "space") return Key::space;
  if (name == "up") return Key::up;
  if (name == "s") return Key::s;
  if (name == "l") return Key::l;
  if (name == "g") return Key::g;
  if (name == "keypad_plus") return Key::keypad_plus;
  if (name == "keypad_minus") return Key::keypad_minus;
  return std::nullopt;
}

const char* key_name(Key key) {
  switch (key) {
    case Key::back:
      return "back";
    case Key::right:
      return "right";
    case Key::space:
      return "space";
    case Key::up:
      return "up";
    case Key::s:
      return "s";
    case Key::l:
      return "l";
    case Key::g:
      return "g";
    case Key::keypad_plus:
      return "keypad_plus";
    case Key::keypad_minus:
      return "keypad_minus";
  }
  // Reached only by a value outside the cases above.
  return "back";
}

namespace {
// On refusal the comma expression fills `why` first and then returns nullopt.
std::optional<TouchEvent> parse_line(const nlohmann::json& j, std::string& why) {
  if (!j.is_object()) return why = "not a JSON object", std::nullopt;
  auto frame = j.find("frame");
  if (frame == j.end() || !frame->is_number_integer() || frame->get<std::int64_t>() < 0) {
    return why = "\"frame\" must be a whole number from 0", std::nullopt;
  }
  TouchEvent e;
  e.frame = frame->get<std::int64_t>();
  // A key settles the line: finger or touch fields beside it are not looked at.
  if (auto key = j.find("key"); key != j.end()) {
    auto k = key->is_string() ? key_from_name(key->get<std::string>()) : std::nullopt;
    if (!k) return why = "unknown key", std::nullopt;
    e.kind = TouchEvent::Kind::key;
    e.key = *k;
    return e;
  }
  auto finger = j.find("finger");
  if (finger == j.end() || !finger->is_number_integer())
    return why = "\"finger\" missing", std::nullopt;
  // Kept at 64 bits until the range is checked, so a huge number can't wrap into a valid finger
  // when narrowed to int.
  const auto f = finger->get<std::int64_t>();
  if (f < 0 || f >= k_finger_count) return why = "\"finger\" must be 0 to 4", std::nullopt;
  e.finger = static_cast<int>(f);
  int kinds = 0;
  // Goes through all three names without stopping at the first, so a line with both press and
  // release counts 2 and is refused below.
  for (auto [name, kind] :
       {std::pair{"press", TouchEvent::Kind::press}, std::pair{"move", TouchEvent::Kind::move},
        std::pair{"release", TouchEvent::Kind::release}}) {
    auto it = j.find(name);
    if (it == j.end()) continue;
    ++kinds;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
      return why = std::string("\"") + name + "\" must be [x, y]", std::nullopt;
    }
    const double x = (*it)[0].get<double>();
    const double y = (*it)[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 1e6 || std::abs(y) > 1e6) {
      return why = "coordinates out of range", std::nullopt;
    }
    e.kind = kind;
    e.position = {static_cast<float>(x), static_cast<float>(y)};
  }
  if (kinds != 1) return why = "needs exactly one of press, move, release or key", std::nullopt;
  return e;
}
}  // namespace

TouchScript parse_touch_script(std::string_view text) {
  TouchScript script;
  size_t start = 0;
  int line_number = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // For a last line without a break this lands one past the text's end, which ends the loop.
    start = end + 1;
    ++line_number;
    // Blank lines are numbered but not counted as skipped; the \r lets an empty line of a CRLF
    // file pass as blank.
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    std::string why;
    // With exceptions turned off, bad JSON comes back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    std::optional<TouchEvent> event;
    if (j.is_discarded()) {
      why = "not valid JSON";
    } else {
      event = parse_line(j, why);
    }
    if (event) {
      script.events.push_back(*event);
    } else {
      ++script.skipped_lines;
      log(LogLevel::warning, "touch script line ", line_number, " skipped: ", why);
    }
  }
  return script;
}

std::string format_touch_event(const TouchEvent& e) {
  nlohmann::json j;
  j["frame"] = e.frame;
  if (e.kind == TouchEvent::Kind::key) {
    j["key"] = key_name(e.key);
    return j.dump();
  }
  j["finger"] = e.finger;
  const char* name = e.kind == TouchEvent::Kind::press  ? "press"
                     : e.kind == TouchEvent::Kind::move ? "move"
                                                        : "release";
  // Rounds to tenths of a pixel: 512.34 scales to 5123.4, rounds to 5123 and becomes about 512.3.
  j[name] = {std::round(e.position.x * 10) / 10, std::round(e.position.y * 10) / 10};
  return j.dump();
}

}  // namespace wk
