/*
 * Logs each call, then answers it from the function registered for that method, if there is one.
 */
#include "platform/headless/scripted_extensions.h"

namespace wk {

void ScriptedExtensions::request(std::string_view method, const nlohmann::json& args) {
  requests_.push_back({std::string(method), args});
  auto it = responders_.find(method);
  if (it != responders_.end()) it->second(args, *this);
}

nlohmann::json ScriptedExtensions::query(std::string_view method, const nlohmann::json& args) {
  requests_.push_back({std::string(method), args});
  auto it = queries_.find(method);
  // A method without an answer yields JSON null.
  return it == queries_.end() ? nlohmann::json() : it->second(args);
}

std::vector<AsyncMessage> ScriptedExtensions::take_messages() {
  std::vector<AsyncMessage> out;
  // The swap empties pending_, so a message is handed out only once.
  out.swap(pending_);
  return out;
}

}  // namespace wk
