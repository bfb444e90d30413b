// Extensions for a desktop build that has no services attached: every request is noted once in
// the log and nothing answers, so the game takes its "no service" paths.
#pragma once

#include <set>
#include <string>

#include "platform/extensions.h"

namespace wk {

class UnservedExtensions final : public Extensions {
 public:
  void request(std::string_view method, const nlohmann::json& args) override;
  nlohmann::json query(std::string_view method, const nlohmann::json& args) override;
  std::vector<AsyncMessage> take_messages() override { return {}; }

 private:
  void note(std::string_view method);
  std::set<std::string, std::less<>> noted_;
};

}  // namespace wk
