/*
 * Runs the gate from its opening to its one outcome. open_captcha creates the window and records
 * who asked and which operations to call back, while on_create builds the shield, close button,
 * sum and answers around it. Their presses are wired to on_operation, which compares otvet with
 * num3 or closes the gate. Both outcomes copy the requester out, remove the gate and only then
 * call back.
 */
#include "game/parents/captcha.h"

#include <algorithm>

#include "game/frame/fsnd.h"
#include "game/game.h"
#include "game/parents/cap_btn.h"
#include "platform/log.h"

namespace wk::game {

captcha& open_captcha(Game& game, Object& requester, int operation, int closed_operation) {
  Scene& s = game.engine.scene();
  const Globals& g = game.globals;
  captcha& gate = s.create<captcha>({g.game_width / 2, g.game_height / 2}, modal_window::k_depth);
  // Filled in only after create returns, so on_create must not rely on the requester or on either
  // operation.
  gate.obj = s.handle_of(requester);
  gate.ev = operation;
  gate.closed_ev = closed_operation;
  return gate;
}

PictureRef captcha_text_picture(Game& game, std::string_view text) {
  TextStyle style;
  style.size = captcha_text_size;
  style.color = k_white;  // tinted when drawn
  PictureRef picture = game.engine.pictures().from_pixels(
      game.engine.platform().text.render(text, style), "<gate text " + std::string(text) + ">");
  if (!picture) {
    log(LogLevel::warning, "gate text '", text, "' could not become a picture");
    return nullptr;
  }
  picture->origin = {picture->width / 2.0f, picture->height / 2.0f};
  return picture;
}

float captcha_fit_scale(const Picture& picture, Vec2 box) {
  // An empty picture would divide by zero below.
  if (picture.width <= 0 || picture.height <= 0) return 1;
  // For a 120 by 100 button the margin leaves 100 by 80. A 50 by 100 text gives min(2, 0.8) = 0.8,
  // while a 40 by 64 one gives 1.25 and is held at 1.
  const float fit = std::min((box.x - captcha_text_margin) / static_cast<float>(picture.width),
                             (box.y - captcha_text_margin) / static_cast<float>(picture.height));
  // The lower bound matters for a box smaller than the margin, which would otherwise give a
  // negative scale.
  return std::clamp(fit, 0.0f, 1.0f);
}

void captcha::on_create() {
  track_back_key = true;
  depth = k_depth;
  picture = game()
                .sprites.loadSprite(captcha_window_picture.path, captcha_window_picture.cache_name)
                .picture;
  scale = {1, 1};
  fix_pos();

  Scene& s = scene();
  const Handle<Object> self = s.handle_of(static_cast<Object&>(*this));
  screen_locker& locker = create_screen_locker(s, *this, op_gate_closed);
  locker.depth = depth + 1;  // just beneath the window
  ist = s.handle_of(locker);

  const float half_w = static_cast<float>(captcha_window_picture.width) / 2;
  const float half_h = static_cast<float>(captcha_window_picture.height) / 2;
  // With the 760 by 460 window this is 350 right of and 200 above its centre; y grows downwards.
  btn_close& close = s.create<btn_close>(
      {start_pos.x + half_w - captcha_close_in, start_pos.y - half_h + captcha_close_in},
      depth - 1);
  close.obj = self;
  close.ev = op_gate_closed;
  istt = s.handle_of(close);

  const CaptchaTask task = draw_captcha_task(engine().random());
  num1 = task.num1;
  num2 = task.num2;
  num3 = task.num3;
  task_string = captcha_task_string(task);
  task_picture_ = captcha_text_picture(game(), task_string);
  if (task_picture_) {
    // The boost is applied after the fit, so a sum that fits as rendered is drawn at 1.5 times
    // that size.
    task_scale_ =
        captcha_task_boost *
        captcha_fit_scale(*task_picture_, {static_cast<float>(captcha_window_picture.width),
                                           static_cast<float>(captcha_window_picture.height)});
  }

  const Handle<captcha> gate = s.handle_of(*this);
  // The offsets come out as -225, -75, 75 and 225, which centres the row on the window; another
  // answer count needs another captcha_answer_first.
  for (int i = 0; i < captcha_answer_count; ++i) {
    const Vec2 at{
        start_pos.x + captcha_answer_first + captcha_answer_spacing * static_cast<float>(i),
        start_pos.y + captcha_answer_below};
    capBtn& b = s.create<capBtn>(at, depth - 1, gate, task.answers[static_cast<size_t>(i)]);
    (void)b;
  }
  // No sum can equal -1, as the answers run from 2 to 9, so a check without a choice closes the
  // gate.
  otvet = -1;
}

void captcha::on_end_step() {
  fix_pos();
}

void captcha::on_draw() {
  Object::on_draw();
  if (!visible || !task_picture_ || !task_picture_->usable()) return;
  draw_picture(engine().platform().renderer, *task_picture_,
               {.position = pos + captcha_task_offset,
                .scale = {task_scale_, task_scale_},
                .tint = captcha_text_colour,
                .opacity = opacity,
                .depth = depth - 0.5f});
}

void captcha::on_back_key() {
  if (btn::any_pressing(scene())) return;  // an answer being pressed keeps its turn
  gate_closed();
}

void captcha::on_operation(int operation) {
  switch (operation) {
    case op_gate_closed:
      // A tap that misses the untouchable buttons during another answer's press lands on the
      // shield; it must not close the gate under the answer being given.
      if (!btn::any_pressing(scene())) gate_closed();
      break;
    case op_gate_passed:
      gate_passed();
      break;
    case op_check_answer:
      check_answer();
      break;
    default:
      log(LogLevel::warning, "the gate has no operation ", operation);
      break;
  }
}

void captcha::check_answer() {
  if (otvet == num3) {
    gate_passed();
  } else {
    gate_closed();
  }
}

void captcha::gate_passed() {
  // Removed first, so that whatever the requester does next (a screen change) finds no gate.
  Handle<Object> requester = obj;
  // Copied out like the requester, since remove_gate destroys this object and its fields should
  // not be read after that.
  const int operation = ev;
  remove_gate();
  if (Object* o = requester.get()) o->on_operation(operation);
}

void captcha::gate_closed() {
  // Done before the requester is told, so that a line its closing operation starts is not silenced
  // too. Passing the gate leaves the lines playing.
  for (fsnd* line : scene().all<fsnd>()) line->silence();
  Handle<Object> requester = obj;
  const int operation = closed_ev;
  remove_gate();
  // The requester may have gone while the gate stood, and a negative operation means it asked for
  // no word of the closing.
  if (Object* o = requester.get(); o && operation >= 0) o->on_operation(operation);
}

void captcha::remove_gate() {
  Scene& s = scene();
  for (captcha* g : s.all<captcha>()) g->destroy();  // each takes its shield and close button
  // The gate keeps no handles to its answer buttons, so they are found by type across the whole
  // scene.
  for (capBtn* b : s.all<capBtn>()) b->destroy();
}

void captcha::on_destroy() {
  // A gate never leaves its shield behind: a dark layer with nothing to close it would block the
  // whole screen.
  if (screen_locker* l = ist.get()) l->destroy();
  if (btn_close* b = istt.get()) b->destroy();
}

}  // namespace wk::game
