// The arithmetic gate: a window with a small sum and four answer buttons over a dark shield. The
// right answer runs the requester's operation; anything else (a wrong answer, the close button, a
// tap beside the window, the back key) closes the gate and hands the screen back as it was.
#pragma once

#include <string>
#include <string_view>

#include "game/frame/btn_close.h"
#include "game/frame/modal_window.h"
#include "game/frame/screen_locker.h"
#include "game/parents/captcha_task.h"
#include "runtime/picture.h"

namespace wk::game {

class Game;

class captcha : public modal_window {
 public:
  captcha() : modal_window(ModalKind::parental_gate) {}

  void on_create() override;
  void on_end_step() override;
  void on_draw() override;
  void on_back_key() override;
  void on_operation(int operation) override;
  void on_destroy() override;

  void gate_closed();
  void gate_passed();
  void check_answer();

  Handle<Object> obj;  // the requester
  int ev = -1;         // its operation to run on the right answer
  int closed_ev = -1;  // its operation to run when the gate closes unanswered; -1: none
  int num1 = 0, num2 = 0, num3 = 0;
  std::string task_string;
  int otvet = -1;  // the answer chosen; -1 until a button is pressed
  Handle<screen_locker> ist;
  Handle<btn_close> istt;

  static constexpr int op_gate_closed = 0;
  static constexpr int op_gate_passed = 1;
  static constexpr int op_check_answer = 2;

 private:
  void remove_gate();
  PictureRef task_picture_;
  float task_scale_ = 1;
};

// Opens a gate at the centre of the visible area for `requester`, whose `operation` runs when the
// sum is answered correctly (and `closed_operation`, when given, when the gate closes without the
// right answer). The reference is valid until the end of the current event.
captcha& open_captcha(Game& game, Object& requester, int operation, int closed_operation = -1);

// A text of the gate (the sum, a digit) as a picture with its origin in its centre; null (after a
// log line) when it cannot be made.
PictureRef captcha_text_picture(Game& game, std::string_view text);
// The scale that fits `picture` into a box of `box` less the gate's margin, never enlarging it.
float captcha_fit_scale(const Picture& picture, Vec2 box);

}  // namespace wk::game
