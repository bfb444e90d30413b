// A language button of the language screen: the language's name, whether its pack is on the
// device (a check mark or a download mark), a pulse round the suggested language, and a grey
// look with a no-connection mark when its pack is missing and the device is offline.
#pragma once

#include <string>

#include "game/frame/btn.h"

namespace wk::game {

class btn_lang : public btn {
 public:
  void on_create() override;
  void on_press() override;
  void on_step() override;
  void on_draw() override;
  void on_click() override;

  // Sets the button up for `code` and loads its label.
  void set_language(std::string_view code, bool needs_download, bool is_online, bool current,
                    bool pulsing);

  std::string locale;
  int download = 0;  // 1: the pack is not on the device (never for "en")
  bool online = true;
  bool sel = false;
  bool blink = false;
  float pulse = 0;
};

}  // namespace wk::game
