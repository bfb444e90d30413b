// Scripts of touches and keys, one JSON object a line:
//   {"frame":120,"finger":0,"press":[512,300]}   {"frame":125,"finger":0,"move":[560,310]}
//   {"frame":130,"finger":0,"release":[600,320]} {"frame":140,"key":"back"}
// Coordinates are window pixels; fingers 0 to 4; keys "back", "right", "space", "up".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/input.h"

namespace wk {

struct TouchEvent {
  enum class Kind { press, move, release, key };
  std::int64_t frame = 0;
  Kind kind = Kind::press;
  int finger = 0;
  Vec2 position;
  Key key = Key::back;
};

struct TouchScript {
  std::vector<TouchEvent> events;  // in file order
  int skipped_lines = 0;
};

// Malformed lines are skipped with one warning each naming the line.
TouchScript parse_touch_script(std::string_view text);
std::string format_touch_event(const TouchEvent& event);
std::optional<Key> key_from_name(std::string_view name);
const char* key_name(Key key);

}  // namespace wk
