// Facts about the machine the game runs on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace wk {

enum class OsKind { desktop, ios, android };

// The workshops' pictures: on a tablet's browser they come down while the hall already plays;
// everywhere else they are there from the start.
enum class WorkshopDataState { ready, arriving, failed };
struct WorkshopData {
  WorkshopDataState state = WorkshopDataState::ready;
  double fraction = 1;  // of the bytes, 0 to 1
};

class Device {
 public:
  virtual ~Device() = default;
  virtual Vec2 window_size() const = 0;  // pixels
  virtual OsKind os() const = 0;
  virtual std::string language() const = 0;  // two letters, lower case
  virtual bool network_available() const = 0;
  virtual std::int64_t unix_time() const = 0;  // seconds
  virtual bool power_saving() const = 0;
  // Keeps the screen lit while the game runs (children do not touch it all the time).
  virtual void keep_screen_on(bool on) { (void)on; }
  virtual void end_program() = 0;  // the game asks to stop after this frame
  virtual bool end_requested() const = 0;
  // A short message over the screen.
  virtual void toast(std::string_view message) = 0;
  // How far the workshops' pictures have come.
  virtual WorkshopData workshop_data() const { return {}; }
  // After a failed download: fetch them again.
  virtual void retry_workshop_data() {}
};

}  // namespace wk
