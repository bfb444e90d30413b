// The transition between two screens: a picture of the old screen, one frame on the transition
// screen (where pictures may be released), then the new screen fades in (or slides in) over it.
// While it runs it puts every frame on the window itself.
#pragma once

#include <optional>
#include <string>

#include "game/game_object.h"

namespace wk::game {

class swap_room : public GameObject {
 public:
  swap_room(int mode, bool clear_pictures, std::string target_screen)
      : type(mode), clear(clear_pictures), target(std::move(target_screen)) {
    lasting = true;
  }

  void on_screen_start() override;
  void on_timer(int timer) override;
  void on_draw() override {}
  void on_draw_overlay() override;
  void on_destroy() override;

  // Captures the last frame drawn and takes over presenting frames.
  void start_transition();

  int type = 0;
  bool clear = true;
  std::string target;
  TargetId capture = 0;  // the old screen's last frame
  // Where the old screen stood in the window: the capture stays there, so a screen with a view
  // of its own (the start screen's) is not stretched when the next one's view differs.
  Vec2 capture_offset;
  Vec2 capture_display;
  float pos = 0;
  bool draw_swap = false;
  float speed() const;

  // A change asked for while this one runs: made as soon as this one has finished.
  struct Queued {
    std::string target;
    int mode = 0;
    bool clear = true;
  };
  std::optional<Queued> queued;

  static constexpr int k_timer_go = 0;

 private:
  void finish_transition();
};

}  // namespace wk::game
