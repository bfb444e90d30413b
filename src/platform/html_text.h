// Text set into an HTML page: the policy pages the asset kit writes and the bot's contact sheet.
#pragma once

#include <string>
#include <string_view>

namespace wk {

// `text` with the characters HTML gives a meaning to (& < > ") written as entities, so that it
// reads as plain text inside an element or a quoted attribute.
std::string html_escaped(std::string_view text);

}  // namespace wk
