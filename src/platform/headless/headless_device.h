// Device facts set by the test or the bot (--os, --device-lang, --offline, --window).
#pragma once

#include <string>
#include <vector>

#include "platform/device.h"

namespace wk {

class HeadlessDevice final : public Device {
 public:
  Vec2 window_size() const override { return window; }
  OsKind os() const override { return os_kind; }
  std::string language() const override { return lang; }
  bool network_available() const override { return network; }
  std::int64_t unix_time() const override { return time; }
  bool power_saving() const override { return saving; }
  void keep_screen_on(bool on) override { saving = !on; }
  void end_program() override { ended = true; }
  bool end_requested() const override { return ended; }
  void toast(std::string_view message) override { toasts.emplace_back(message); }
  WorkshopData workshop_data() const override { return workshop; }
  void retry_workshop_data() override { ++workshop_retries; }

  Vec2 window{1024, 575};
  OsKind os_kind = OsKind::desktop;
  std::string lang = "en";
  bool network = true;
  std::int64_t time = 1798675200;  // 2027-01-01, a fixed clock keeps runs repeatable
  bool saving = false;
  bool ended = false;
  std::vector<std::string> toasts;
  WorkshopData workshop;  // a test holds the workshops' pictures back or fails them
  int workshop_retries = 0;
};

}  // namespace wk
