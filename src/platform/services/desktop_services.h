// The desktop's own consent, analytics and store services, in front of the services behind them
// (every other method is passed on).
//
//   consent   On its first delivery it asks for the consent state to be read ("consent_get") and,
//             when told to (the bot's --consent-ask), for the age gate ("age_gate"); messages are
//             {"id":"consent","type":"cmp","action":...}. query "consent_state" -> {"state"};
//             request "consent_set_age" {"age"} records whether an adult confirmed. Its state is
//             kept in "consent_service.json" in private storage; the age itself is not kept.
//   analytics request "analytics_event" {"name"[, "params" (JSON text)]} appends one JSON line
//             {"event", "params"} to "analytics.jsonl" in private storage. Each line goes out in
//             one write; a line cut short by a crash is cut off when the service next starts, so
//             every line of the log always parses. A log that would pass its size limit becomes
//             "analytics.jsonl.1" (replacing the one before) by one rename and a new one begins.
//   store     request "update_show" {"mode"} answers {"id":"Update","event":"Last_ver"} as a store
//             without updates would, or, with an update available, shows a toast and answers
//             "Flexible_close" as if the prompt had been dismissed; request "rate_request" is
//             counted and shown as a toast (there is no store to rate in).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/extensions.h"
#include "platform/storage.h"

namespace wk {

inline constexpr std::string_view analytics_log_file = "analytics.jsonl";
inline constexpr std::string_view analytics_older_suffix = ".1";
inline constexpr std::string_view consent_service_file = "consent_service.json";
// About twelve hours of play per file.
inline constexpr std::uint64_t k_analytics_log_limit = 1024 * 1024;
// The most of a damaged log's cut tail read at start to find the whole lines before it, in logs'
// worth: 256 MB for the 1 MB log, a few tenths of a second.
inline constexpr std::uint64_t k_log_repair_read_logs = 256;

class DesktopServices final : public Extensions {
 public:
  struct Options {
    std::filesystem::path private_dir;  // where the analytics log is written
    bool consent_ask = false;           // the consent service asks for the age gate
    bool update_available = false;      // the store has a newer version
    std::uint64_t log_limit_bytes = k_analytics_log_limit;  // the log's size, at most
  };

  DesktopServices(Extensions& inner, Storage& storage, Device& device, Options options);

  void request(std::string_view method, const nlohmann::json& args) override;
  nlohmann::json query(std::string_view method, const nlohmann::json& args) override;
  std::vector<AsyncMessage> take_messages() override;

  int rating_requests() const { return rating_requests_; }
  int update_prompts() const { return update_prompts_; }
  // "unknown" until an age is confirmed, then "adult" or "child".
  std::string consent_state() const;

 private:
  void append_event(const nlohmann::json& args);
  void set_age(const nlohmann::json& args);
  // Each thing wrong with the log's files is told once, not at every event.
  enum class Cause : unsigned { log_not_a_file, log_cannot_open, older_unusable };
  void warn_once(Cause cause, const std::string& message);
  int open_log_once_warned(int flags);
  bool keep_tail_as_older(int fd, std::int64_t size);
  void repair_log();
  bool rotate_log();
  std::filesystem::path log_path() const;
  std::filesystem::path older_log_path() const;

  Extensions& inner_;
  Storage& storage_;
  Device& device_;
  Options options_;
  std::vector<AsyncMessage> pending_;
  bool started_ = false;
  unsigned warned_ = 0;  // the causes already told, one bit each
  int rating_requests_ = 0;
  int update_prompts_ = 0;
};

}  // namespace wk
