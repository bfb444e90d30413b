// Services outside the game proper: language packs, consent, analytics, store prompts, pages.
//
// A request names a service method and passes a JSON object. Answers come back later as
// asynchronous messages (JSON objects with an "id") that the runtime delivers between frames.
// Methods that must answer at once (a pack-state query) use `query`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace wk {

using AsyncMessage = nlohmann::json;

// The text under `key` of a message or an answer; empty when it is missing or is not a text.
// Messages come from outside: json's value() would throw on {"id":5}.
inline std::string text_field(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) return {};
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

class Extensions {
 public:
  virtual ~Extensions() = default;
  virtual void request(std::string_view method, const nlohmann::json& args) = 0;
  virtual nlohmann::json query(std::string_view method, const nlohmann::json& args) = 0;
  // Messages that arrived since the last call, oldest first.
  virtual std::vector<AsyncMessage> take_messages() = 0;
};

}  // namespace wk
