/*
 * Reacts to the consent service's messages. A request for the age gate only moves a shared flag,
 * which create_menu reads on the next entry and moves on to shown. A request for the consent state
 * leads to one analytics event, with a mark in an ini file to prevent a second.
 */
#include "game/parents/age_input_controller.h"

#include "game/analytics/send_event.h"
#include "game/frame/screen_names.h"
#include "game/game.h"
#include "game/parents/consent_table.h"
#include "platform/ini.h"

namespace wk::game {

void age_input_controller::on_create() {
  lasting = true;
  visible = false;
  NameRoomMenu = std::string(screen_menu);
  globals().show_age_window = Globals::AgeGate::not_asked;
}

void age_input_controller::on_async(const AsyncMessage& message) {
  if (!message.is_object()) return;
  const auto type = message.find("type");
  const auto action = message.find("action");
  if (type == message.end() || !type->is_string() || *type != consent_message_type) return;
  if (action == message.end() || !action->is_string()) return;
  if (*action == consent_action_age_gate) {
    // Only forward: once shown in this run, a new request is not honoured again.
    if (globals().show_age_window == Globals::AgeGate::not_asked)
      globals().show_age_window = Globals::AgeGate::asked;
  } else if (*action == consent_action_get) {
    report_consent_once();
  }
}

void age_input_controller::report_consent_once() {
  Storage& storage = engine().platform().storage;
  IniFile info = IniFile::load(storage, consent_info_file);
  // A missing mark reads as 0, meaning not reported yet.
  if (info.get_int(consent_info_section, consent_info_key, 0) != 0) return;
  const nlohmann::json answer = engine().platform().extensions.query(consent_state_method, {});
  std::string state;
  if (answer.is_object() && answer.contains("state")) {
    const nlohmann::json& s = answer["state"];
    // dump would put quotation marks round a string, so strings are taken out directly and only
    // other values are dumped.
    state = s.is_string() ? s.get<std::string>() : s.dump();
  } else if (answer.is_string()) {
    state = answer.get<std::string>();
  } else if (!answer.is_null()) {
    state = answer.dump();
  }
  send_event(game(), "ads_counter", {"consent", state});
  // The mark is set even when the answer was null and an empty state was sent.
  info.set_int(consent_info_section, consent_info_key, 1);
  info.save(storage, consent_info_file);
}

}  // namespace wk::game
