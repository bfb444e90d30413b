// The browser's language-pack service. A pack (the same archive and manifest with SHA-256 sums
// as on the desktop) is fetched over HTTP from the packs/ folder beside the page into the
// downloads folder, reporting the bytes as they arrive; then the desktop's installer checks every
// file against its sum and switches the pack into the private folder in one rename. The private
// folder then goes to IndexedDB with the rest of the saved files.
//
// Methods and messages are the desktop service's (platform/packs/pack_extensions.h):
//   query "pack_list" -> the codes of packs/index.json; "pack_state" -> ready / not_ready;
//   "pack_download" -> {"r":"start"} or why not ("busy", "no_connection", "unknown_pack");
//   request "pack_cancel". Progress: {"id":"remote_assets","status":"download",...}, then
//   "complete" or "error" (a missing pack, a broken one, a lost connection, no room).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/extensions.h"
#include "platform/packs/pack_extensions.h"

namespace wk {

class WebPackExtensions final : public Extensions {
 public:
  struct Options {
    std::filesystem::path downloads_dir;  // where fetched packs wait to be installed
    std::filesystem::path private_dir;
  };

  WebPackExtensions(Extensions& inner, const Device& device, Options options);
  ~WebPackExtensions() override;
  WebPackExtensions(const WebPackExtensions&) = delete;
  WebPackExtensions& operator=(const WebPackExtensions&) = delete;

  void request(std::string_view method, const nlohmann::json& args) override;
  nlohmann::json query(std::string_view method, const nlohmann::json& args) override;
  std::vector<AsyncMessage> take_messages() override;

 private:
  enum class Phase { idle, fetching, installing };

  std::vector<std::string> list() const;
  std::string start(std::string_view code);
  void cancel();
  void step();
  void fail(std::string_view reason, std::string_view why);
  void forget_download();

  const Device& device_;
  Options options_;
  PackExtensions installer_;  // installs from the downloads folder; passes the rest on to inner
  Phase phase_ = Phase::idle;
  std::string code_;
  std::uint64_t reported_ = 0;  // bytes last reported
  std::uint64_t total_ = 0;
  std::vector<AsyncMessage> pending_;
};

}  // namespace wk
