#include "platform/pages/page_extensions.h"

#include <sys/wait.h>

#include <algorithm>

#include "platform/log.h"
#include "platform/pages/page_opener.h"

namespace wk {

PageExtensions::~PageExtensions() {
  // Never wait here: some openers stay until the browser closes, and the game must quit at
  // once. Whatever is still running is adopted by the system when the game ends.
  reap();
}

void PageExtensions::request(std::string_view method, const nlohmann::json& args) {
  if (method != "open_page") {
    inner_.request(method, args);
    return;
  }
  if (args.is_object() && args.contains("page") && args["page"].is_string()) {
    const pid_t pid = spawn_game_page_opener(opener_, data_dir_, args["page"].get<std::string>());
    if (pid > 0) children_.push_back(pid);
    return;
  }
  const auto url = args.is_object() ? args.find("url") : args.end();
  if (!args.is_object() || url == args.end() || !url->is_string()) {
    log(LogLevel::warning, "open_page without an address; nothing opened");
    return;
  }
  const pid_t pid = spawn_page_opener(opener_, url->get<std::string>());
  if (pid > 0) children_.push_back(pid);
}

nlohmann::json PageExtensions::query(std::string_view method, const nlohmann::json& args) {
  return inner_.query(method, args);
}

std::vector<AsyncMessage> PageExtensions::take_messages() {
  reap();
  return inner_.take_messages();
}

void PageExtensions::reap(bool wait) {
  std::erase_if(children_, [wait](pid_t pid) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, wait ? 0 : WNOHANG);
    return r == pid || r < 0;  // finished, or not ours to wait for any more
  });
}

}  // namespace wk
