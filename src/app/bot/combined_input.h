// Real-window input with scripted fingers on top: the window's events keep flowing (so it can be
// closed), while touches come from the script or the autoplay plan, frame-exact.
#pragma once

#include "platform/headless/scripted_input.h"
#include "platform/input.h"

namespace wk::bot {

class CombinedInput final : public Input {
 public:
  CombinedInput(Input& window, ScriptedInput& script) : window_(window), script_(script) {}
  InputFrame poll() override {
    InputFrame real = window_.poll();
    InputFrame frame = script_.poll();
    frame.quit = real.quit;
    return frame;
  }

 private:
  Input& window_;
  ScriptedInput& script_;
};

}  // namespace wk::bot
