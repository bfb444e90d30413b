// Extensions that answer from a script: tests and the bot say what each service replies.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/extensions.h"

namespace wk {

class ScriptedExtensions final : public Extensions {
 public:
  struct Request {
    std::string method;
    nlohmann::json args;
  };
  using Responder = std::function<void(const nlohmann::json& args, ScriptedExtensions& self)>;
  using QueryAnswer = std::function<nlohmann::json(const nlohmann::json& args)>;

  void request(std::string_view method, const nlohmann::json& args) override;
  nlohmann::json query(std::string_view method, const nlohmann::json& args) override;
  std::vector<AsyncMessage> take_messages() override;

  // What a request of `method` does (typically pushes messages); unknown methods are recorded only.
  void on_request(std::string method, Responder responder) {
    responders_[std::move(method)] = std::move(responder);
  }
  void on_query(std::string method, QueryAnswer answer) {
    queries_[std::move(method)] = std::move(answer);
  }
  void push_message(AsyncMessage message) { pending_.push_back(std::move(message)); }
  const std::vector<Request>& requests() const { return requests_; }

 private:
  std::map<std::string, Responder, std::less<>> responders_;
  std::map<std::string, QueryAnswer, std::less<>> queries_;
  std::vector<AsyncMessage> pending_;
  std::vector<Request> requests_;
};

}  // namespace wk
