// The desktop's page service: answers "open_page" {"url"} (a web address) or {"page"} (one of the
// game's own pages in its data folder, opened as a local file) by handing the address to the
// system's browser opener, and passes every other extension method on to the services behind it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/extensions.h"

namespace wk {

inline constexpr std::string_view desktop_page_opener = "xdg-open";

class PageExtensions final : public Extensions {
 public:
  explicit PageExtensions(Extensions& inner, std::string opener = std::string(desktop_page_opener),
                          std::filesystem::path data_dir = {})
      : inner_(inner), opener_(std::move(opener)), data_dir_(std::move(data_dir)) {}
  ~PageExtensions() override;
  PageExtensions(const PageExtensions&) = delete;
  PageExtensions& operator=(const PageExtensions&) = delete;

  void request(std::string_view method, const nlohmann::json& args) override;
  nlohmann::json query(std::string_view method, const nlohmann::json& args) override;
  std::vector<AsyncMessage> take_messages() override;

  // Openers started and not yet finished.
  size_t running() const { return children_.size(); }
  // Collects openers that have finished; `wait` blocks until every one has.
  void reap(bool wait = false);

 private:
  Extensions& inner_;
  std::string opener_;
  std::filesystem::path data_dir_;
  std::vector<pid_t> children_;
};

}  // namespace wk
