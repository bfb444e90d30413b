// The pause screen: the stage's last picture, blurred and darkened, under a window with retry,
// home and play. While it is up the stage screen is kept exactly as it was and all sound is
// paused; the pause object carries itself across both screen changes and decides, once back on
// the stage, whether play goes on, the stage starts again, or the child goes home.
#pragma once

#include <string>

#include "game/frame/btn.h"
#include "game/frame/screen_locker.h"
#include "game/game_object.h"

namespace wk::game {

class pause : public GameObject {
 public:
  pause() = default;
  ~pause() override;
  void on_create() override;
  void on_screen_start() override;
  void on_screen_end() override;
  void on_timer(int timer) override;
  void on_draw() override;
  void on_back_key() override;
  void on_operation(int operation) override;
  void on_destroy() override;

  // Custom operation 0: back to the paused stage, directly.
  void return_to_stage();
  // Custom operation 1: a closing curtain over the pause screen that leads back to the stage,
  // which then goes on to the menu.
  void leave_with_curtain();

  std::string goto_room;  // the paused stage screen
  // How the pause ends (the numbers are the design's own).
  enum class Exit { carry_on = 0, restart = 2, home = 3 };
  Exit exit_mode = Exit::carry_on;
  PictureRef stage_picture;
  Handle<screen_locker> scr;
  Handle<btn> pRetry;
  Handle<btn> pHome;
  Handle<btn> pPlay;

  static constexpr int op_return_to_stage = 0;
  static constexpr int op_leave_with_curtain = 1;
  static constexpr int k_timer_remove = 0;

 private:
  void take_stage_picture();
  void build_pause_screen();
  void back_on_stage();
  void draw_stage();
  bool ensure_blur_layer();
  void release_layers();

  // The stage picture blurred across; drawn blurred down every frame. Rebuilt when lost.
  TargetId blur_layer_ = 0;
};

// One of the pause window's three buttons: sets how the pause ends, then ends it.
class pause_choice : public btn {
 public:
  pause_choice(Handle<pause> owner, pause::Exit mode) : owner_(std::move(owner)), mode_(mode) {}
  void on_click() override;

 private:
  Handle<pause> owner_;
  pause::Exit mode_;
};

// Opens the pause over the current stage, unless a pause, a transition or a curtain is already
// under way. Anything the child is holding on the stage is let go first, as if the finger had
// lifted: that lifting could never reach the stage while it is kept aside (a running sewing
// machine stops, a dragged detail drops).
void open_pause(Game& game);

}  // namespace wk::game
