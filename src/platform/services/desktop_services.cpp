#include "platform/services/desktop_services.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/log.h"

namespace wk {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view k_consent_id = "consent";
constexpr int k_adult_above = 13;

AsyncMessage consent_message(std::string_view action) {
  return {{"id", k_consent_id}, {"type", "cmp"}, {"action", action}};
}

bool write_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

DesktopServices::DesktopServices(Extensions& inner, Storage& storage, Device& device,
                                 Options options)
    : inner_(inner), storage_(storage), device_(device), options_(std::move(options)) {
  repair_log();
}

void DesktopServices::repair_log() {
  const fs::path file = options_.private_dir / std::string(analytics_log_file);
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (ec || size == 0) return;
  const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return;
  // Walk back from the end to the last line break; what follows it is a line cut short.
  std::uintmax_t keep = size;
  char c = 0;
  while (keep > 0 && ::pread(fd, &c, 1, static_cast<off_t>(keep - 1)) == 1 && c != '\n') --keep;
  if (keep != size) {
    if (::ftruncate(fd, static_cast<off_t>(keep)) == 0) {
      log(LogLevel::warning, "analytics: a line cut short in ", analytics_log_file, " removed");
    }
  }
  ::close(fd);
}

void DesktopServices::append_event(const nlohmann::json& args) {
  if (!args.is_object() || !args.contains("name") || !args["name"].is_string()) {
    log(LogLevel::warning, "analytics: an event without a name is not logged");
    return;
  }
  nlohmann::json line{{"event", args["name"]}};
  if (args.contains("params")) {
    const nlohmann::json& p = args["params"];
    nlohmann::json parsed =
        p.is_string() ? nlohmann::json::parse(p.get<std::string>(), nullptr, false) : p;
    line["params"] = parsed.is_discarded() ? p : parsed;
  }
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  text += '\n';
  std::error_code ec;
  fs::create_directories(options_.private_dir, ec);
  const fs::path file = options_.private_dir / std::string(analytics_log_file);
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    log(LogLevel::warning, "analytics: ", analytics_log_file, " cannot be opened");
    return;
  }
  // One write per line with O_APPEND: lines never interleave, and a cut line is repaired later.
  if (!write_all(fd, text.data(), text.size()))
    log(LogLevel::warning, "analytics: an event could not be written");
  ::close(fd);
}

std::string DesktopServices::consent_state() const {
  std::optional<std::string> text = storage_.read_text(consent_service_file);
  if (!text) return "unknown";
  const nlohmann::json state = nlohmann::json::parse(*text, nullptr, false);
  if (!state.is_object() || !state.contains("state") || !state["state"].is_string())
    return "unknown";
  return state["state"].get<std::string>();
}

void DesktopServices::set_age(const nlohmann::json& args) {
  if (!args.is_object() || !args.contains("age") || !args["age"].is_number_integer()) {
    log(LogLevel::warning, "consent: an age that is not a whole number is ignored");
    return;
  }
  const int age = args["age"].get<int>();
  if (age < 0 || age > 150) {
    log(LogLevel::warning, "consent: age ", age, " is out of range; ignored");
    return;
  }
  const nlohmann::json state{{"state", age > k_adult_above ? "adult" : "child"}};
  if (!storage_.write_text(consent_service_file, state.dump() + "\n"))
    log(LogLevel::warning, "consent: ", consent_service_file, " could not be written");
  log(LogLevel::info, "consent: the age gate was answered");
}

void DesktopServices::request(std::string_view method, const nlohmann::json& args) {
  if (method == "analytics_event") {
    append_event(args);
  } else if (method == "consent_set_age") {
    set_age(args);
  } else if (method == "update_show") {
    ++update_prompts_;
    if (options_.update_available) {
      device_.toast("A newer version of the game is available");
      pending_.push_back({{"id", "Update"}, {"event", "Flexible_close"}});
    } else {
      pending_.push_back({{"id", "Update"}, {"event", "Last_ver"}});
    }
  } else if (method == "rate_request") {
    ++rating_requests_;
    log(LogLevel::info, "store: rating request (the desktop has no store to rate in)");
    device_.toast("Rating request");
  } else {
    inner_.request(method, args);
  }
}

nlohmann::json DesktopServices::query(std::string_view method, const nlohmann::json& args) {
  if (method == "consent_state") return {{"state", consent_state()}};
  return inner_.query(method, args);
}

std::vector<AsyncMessage> DesktopServices::take_messages() {
  if (!started_) {
    started_ = true;
    pending_.insert(pending_.begin(), consent_message("consent_get"));
    if (options_.consent_ask) pending_.insert(pending_.begin() + 1, consent_message("age_gate"));
  }
  std::vector<AsyncMessage> out = std::move(pending_);
  pending_.clear();
  for (AsyncMessage& m : inner_.take_messages()) out.push_back(std::move(m));
  return out;
}

}  // namespace wk
