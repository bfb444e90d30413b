// Opening a web or store address in the desktop's browser: the system's opener program gets the
// address as its one argument, started directly (never through a shell), so nothing in an
// address can become a command.
#pragma once

#include <string>
#include <string_view>

#include <sys/types.h>

namespace wk {

// Whether `url` may be handed to the opener: an http or https address of printable ASCII.
// Anything else (a file path, an option-like "-x", control characters) is refused.
bool page_address_acceptable(std::string_view url);

// Starts `program` (looked up in PATH when it has no "/") with `url` as its only argument.
// Returns the child's id, or -1 (after a log line) when the address is refused or the program
// cannot be started. The caller reaps the child.
pid_t spawn_page_opener(const std::string& program, std::string_view url);

}  // namespace wk
