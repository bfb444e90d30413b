// Notes meant for the game's developers (a picture that would not load, a store request the
// desktop has no store for). They always go to the log; only a debug build also shows them over
// the screen, so that a child or a parent never reads one.
#pragma once

#include <string_view>

#include "platform/device.h"
#include "platform/log.h"

namespace wk {

#ifdef NDEBUG
inline constexpr bool k_developer_toasts = false;
#else
inline constexpr bool k_developer_toasts = true;
#endif

inline void developer_note(Device& device, LogLevel level, std::string_view message) {
  log(level, message);
  if constexpr (k_developer_toasts) device.toast(message);
}

}  // namespace wk
