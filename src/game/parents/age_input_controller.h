// The age-gate controller: lives for the whole run and listens to the consent service. When the
// service asks for the age gate, the menu shows it on its next entry (once per run); the consent
// state is reported to analytics once per installation.
#pragma once

#include <string>

#include "game/game_object.h"

namespace wk::game {

class age_input_controller : public GameObject {
 public:
  void on_create() override;
  void on_async(const AsyncMessage& message) override;

  std::string NameRoomMenu;

 private:
  void report_consent_once();
};

}  // namespace wk::game
