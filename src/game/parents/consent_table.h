// The consent service's messages and methods, and the file that remembers the consent state was
// reported.
#pragma once

#include <string_view>

namespace wk::game {

inline constexpr std::string_view consent_message_type = "cmp";
inline constexpr std::string_view consent_action_age_gate = "age_gate";
inline constexpr std::string_view consent_action_get = "consent_get";
// query: {"state": text}
inline constexpr std::string_view consent_state_method = "consent_state";
// request: {"age": years}
inline constexpr std::string_view consent_set_age_method = "consent_set_age";

inline constexpr std::string_view consent_info_file = "consent_info";
inline constexpr std::string_view consent_info_section = "consent";
inline constexpr std::string_view consent_info_key = "init";

}  // namespace wk::game
