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

class Extensions {
 public:
  virtual ~Extensions() = default;
  virtual void request(std::string_view method, const nlohmann::json& args) = 0;
  virtual nlohmann::json query(std::string_view method, const nlohmann::json& args) = 0;
  // Messages that arrived since the last call, oldest first.
  virtual std::vector<AsyncMessage> take_messages() = 0;
};

}  // namespace wk
