/*
 * Takes one language pack at a time from the page's list to the private folder, going from idle to
 * fetching to installing and back to idle. start() opens the fetch; after that each
 * take_messages() call runs step(), which polls the bridge, queues progress and hands a finished
 * download to the installer. The installer's own messages pass through take_messages() too, and
 * its final status ends the job. Nothing moves on unless take_messages() keeps being called.
 */
#include "platform/web/web_packs.h"

#include <algorithm>
#include <system_error>

#include "platform/log.h"
#include "platform/packs/pack_archive.h"
#include "platform/web/web_bridge.h"

namespace wk {

namespace fs = std::filesystem;

namespace {

// Checking and copying a fetched pack is quick in memory: a few frames for a large pack.
constexpr std::uint64_t k_install_bytes_per_step = 2 * 1024 * 1024;

std::string answer(std::string_view r) {
  return nlohmann::json{{"r", r}}.dump();
}

}  // namespace

WebPackExtensions::WebPackExtensions(Extensions& inner, const Device& device, Options options)
    : device_(device),
      options_(std::move(options)),
      installer_(inner, device,
                 {options_.downloads_dir, options_.private_dir, k_install_bytes_per_step}) {
  // A folder that already exists is no error, and with the error_code overload a failure does not
  // throw out of the constructor.
  std::error_code ec;
  fs::create_directories(options_.downloads_dir, ec);
}

WebPackExtensions::~WebPackExtensions() {
  // The fetch runs in the page, not in this object, so it would outlive it if it were not
  // cancelled.
  if (phase_ == Phase::fetching) web::cancel_pack_fetch();
}

std::vector<std::string> WebPackExtensions::list() const {
  // With exceptions turned off, text that does not parse gives a discarded value, which is not an
  // array, so the list comes out empty.
  const auto json = nlohmann::json::parse(web::pack_list_json(), nullptr, false);
  std::vector<std::string> codes;
  if (json.is_array()) {
    for (const auto& item : json) {
      if (!item.is_string()) continue;
      const std::string code = item.get<std::string>();
      // A code becomes part of the file names in the downloads folder, so only what is_pack_code()
      // accepts gets through. The search drops repeats.
      if (is_pack_code(code) && std::find(codes.begin(), codes.end(), code) == codes.end())
        codes.push_back(code);
    }
  }
  std::sort(codes.begin(), codes.end());
  return codes;
}

std::string WebPackExtensions::start(std::string_view code) {
  if (!is_pack_code(code)) return answer("bad_code");
  // code_ and phase_ describe a single job, so a second request is turned away until the first
  // ends or is cancelled.
  if (phase_ != Phase::idle) return answer("busy");
  if (!device_.network_available()) return answer("no_connection");
  const std::vector<std::string> codes = list();
  if (std::find(codes.begin(), codes.end(), code) == codes.end()) {
    log(LogLevel::warning, "packs: '", code, "' is not in the page's pack list");
    return answer("unknown_pack");
  }
  code_ = std::string(code);
  // Zeroed so that the first poll with a number above zero differs from them and is reported.
  reported_ = 0;
  total_ = 0;
  phase_ = Phase::fetching;
  web::start_pack_fetch(code_, options_.downloads_dir.string());
  log(LogLevel::info, "packs: fetching '", code_, "'");
  return answer("start");
}

// Can be called in any phase: when idle, code_ is empty and nothing is removed. It queues no
// message of its own.
void WebPackExtensions::cancel() {
  if (phase_ == Phase::fetching) {
    web::cancel_pack_fetch();
    log(LogLevel::info, "packs: fetch of '", code_, "' cancelled");
  }
  if (phase_ == Phase::installing) installer_.cancel();
  forget_download();
}

// Ends the job whatever its outcome, which lets start() accept the next one. It clears code_, so
// callers that still need the code must use it first.
void WebPackExtensions::forget_download() {
  if (!code_.empty()) {
    std::error_code ec;
    fs::remove(options_.downloads_dir / (code_ + std::string(pack_archive_suffix)), ec);
    fs::remove(options_.downloads_dir / (code_ + std::string(pack_manifest_suffix)), ec);
  }
  phase_ = Phase::idle;
  code_.clear();
}

// reason goes to the game in the message, why only to the log. The message takes its copy of code_
// before forget_download() clears it.
void WebPackExtensions::fail(std::string_view reason, std::string_view why) {
  log(LogLevel::warning, "packs: '", code_, "' cannot be installed: ", why);
  pending_.push_back({{"id", remote_assets_id},
                      {"status", "error"},
                      {"lang", code_},
                      {"reason", std::string(reason)}});
  forget_download();
}

void WebPackExtensions::step() {
  if (phase_ != Phase::fetching) return;
  const web::FetchProgress p = web::pack_fetch_progress();
  // Only a running fetch is given up when the device goes offline; one that is already done goes
  // on to the installer.
  if (p.state == web::FetchState::running && !device_.network_available()) {
    web::cancel_pack_fetch();
    fail("connection_lost", "the connection was lost");
    return;
  }
  switch (p.state) {
    case web::FetchState::idle:
    case web::FetchState::running:
      // A message is queued only when a number changed. After 0 of 0, a poll of 500 of 2000 queues
      // one message, and the same poll again queues none.
      if (p.received != reported_ || p.total != total_) {
        reported_ = p.received;
        total_ = p.total;
        pending_.push_back({{"id", remote_assets_id},
                            {"status", "download"},
                            {"lang", code_},
                            {"total_size", total_},
                            {"downloaded_size", reported_}});
      }
      return;
    case web::FetchState::not_found:
      fail("unknown_pack", "the page has no such pack");
      return;
    case web::FetchState::connection_lost:
      fail("connection_lost", "the connection was lost");
      return;
    case web::FetchState::no_space:
      fail("no_space", "the browser has no room for it");
      return;
    case web::FetchState::done:
      break;
  }
  // Fetched: the installer checks every file's sum and switches the pack in.
  const auto r = nlohmann::json::parse(installer_.start_install(code_), nullptr, false);
  const std::string why = r.is_object() ? text_field(r, "r") : std::string("unreadable");
  if (why != "start") {
    // The page's list did hold this code, so an unknown pack at this point concerns the fetched
    // files, and the game is told "damaged_pack".
    fail(why == "unknown_pack" ? "damaged_pack" : why,
         "the fetched pack is unusable (" + why + ")");
    return;
  }
  phase_ = Phase::installing;
}

// Cancelling is taken here because it may concern a fetch, in which the installer has no part;
// cancel() tells the installer itself when one is installing.
void WebPackExtensions::request(std::string_view method, const nlohmann::json& args) {
  if (method == "pack_cancel") {
    cancel();
    return;
  }
  installer_.request(method, args);
}

nlohmann::json WebPackExtensions::query(std::string_view method, const nlohmann::json& args) {
  if (method == "pack_list") return list();
  if (method == "pack_download") {
    const std::string code = args.is_object() ? text_field(args, "lang") : std::string();
    return start(code);
  }
  // "pack_state" and everything else: the installed folder answers, or the services behind.
  return installer_.query(method, args);
}

std::vector<AsyncMessage> WebPackExtensions::take_messages() {
  step();
  std::vector<AsyncMessage> from_installer = installer_.take_messages();
  std::vector<AsyncMessage> out;
  for (AsyncMessage& m : from_installer) {
    // Messages of the services behind the installer arrive in the same list and pass through
    // untouched.
    if (text_field(m, "id") != remote_assets_id) {
      out.push_back(std::move(m));
      continue;
    }
    const std::string status = text_field(m, "status");
    // The fetch already filled the bar; checking it is not a second download.
    if (status == "download") continue;
    // Either ending frees the downloads folder, but only a completed install has changed the
    // private folder. Without the copy into IndexedDB the new pack would be lost on a reload.
    if (phase_ == Phase::installing && (status == "complete" || status == "error")) {
      if (status == "complete") web::persist_private_files();
      forget_download();
    }
    out.push_back(std::move(m));
  }
  for (AsyncMessage& m : pending_) out.push_back(std::move(m));
  pending_.clear();
  return out;
}

}  // namespace wk
