/*
 * Plays scripted touches on the running game, one step at a time. On each before_frame call a plan
 * looks at the current screen and its objects; when the expected ones are there, it queues a wait
 * and a tap on the driver and moves to its next step. A step whose conditions are not met changes
 * nothing, so it is tried again on the next call. make_plan picks the plan by name and hands names
 * it does not know to the bot.
 */
#include "app/web/web_plans.h"

#include <limits>

#include "game/frame/btn_pause.h"
#include "game/frame/pause.h"
#include "game/frame/pause_table.h"
#include "game/language/btn_lang.h"
#include "game/menu/btn_parental.h"
#include "game/menu/menu_ch_door.h"
#include "game/parents/cap_btn.h"
#include "game/parents/captcha.h"
#include "game/parents/lang_menu.h"
#include "game/screens.h"

namespace wk::web {

namespace {

// Goes through a menu door into a stage, opens the pause and presses Play there. step_ only moves
// forward, and each step before done queues one tap.
class PausePlan final : public bot::AutoplayPlan {
 public:
  void before_frame(Engine& engine, bot::TouchDriver& driver) override {
    // The step advances when its tap is queued, not when it lands, so a busy driver must hold back
    // the next step.
    if (!driver.idle() || step_ == Step::done) return;
    Scene& scene = engine.scene();
    switch (step_) {
      case Step::door:
        if (scene.current_screen() != game::screen_menu) return;
        if (auto doors = scene.all<game::menu_ch_door>(); !doors.empty() && doors[0]->mt_enable) {
          driver.wait(30);
          driver.tap(doors[0]->pos);
          step_ = Step::pause;
        }
        return;
      case Step::pause:
        if (scene.current_screen() == game::screen_menu) return;
        if (auto* button = scene.first<game::btnPause>(); button && button->mt_enable) {
          driver.wait(90);  // the stage opens first
          driver.tap(button->pos);
          step_ = Step::play;
        }
        return;
      case Step::play: {
        if (scene.current_screen() != game::screen_pause) return;
        game::pause* window = scene.first<game::pause>();
        if (!window) return;
        // The window's choices share one type, so Play is found by place: the choice nearest to
        // the window's position plus the table's offset. With Play 5 units off that point and
        // another choice 100 off, the squared distances are 25 and 10000, and Play wins.
        const Vec2 want = window->pos + game::pause_play.offset;
        game::pause_choice* best = nullptr;
        float best_d = std::numeric_limits<float>::max();
        for (game::pause_choice* c : scene.all<game::pause_choice>()) {
          const Vec2 d = c->pos - want;
          const float dd = d.x * d.x + d.y * d.y;
          if (dd < best_d) best_d = dd, best = c;
        }
        // Tested after the search, so while Play is disabled the plan waits instead of tapping the
        // next nearest choice.
        if (!best || !best->mt_enable) return;
        driver.wait(60);  // the window settles and is looked at
        driver.tap(best->pos);
        step_ = Step::done;
        return;
      }
      case Step::done:
        return;
    }
  }

 private:
  enum class Step { door, pause, play, done };
  Step step_ = Step::door;
};

// Through the parents' gate to the language screen and a tap on one language; with no language,
// only into the parents' area.
class LanguagePlan final : public bot::AutoplayPlan {
 public:
  explicit LanguagePlan(std::string code) : code_(std::move(code)) {}

  void before_frame(Engine& engine, bot::TouchDriver& driver) override {
    if (!driver.idle() || step_ == Step::done) return;
    Scene& scene = engine.scene();
    switch (step_) {
      case Step::gate:
        if (scene.current_screen() != game::screen_menu) return;
        if (auto* button = scene.first<game::btnParental>(); button && button->mt_enable) {
          driver.wait(30);
          driver.tap(button->pos);
          step_ = Step::answer;
        }
        return;
      case Step::answer: {
        game::captcha* gate = scene.first<game::captcha>();
        if (!gate) return;
        for (game::capBtn* b : scene.all<game::capBtn>()) {
          // The gate holds its answer in num3; the button carrying the same number is the one to
          // tap.
          if (b->num == gate->num3) {
            driver.wait(30);
            driver.tap(b->pos);
            step_ = Step::language_menu;
            return;
          }
        }
        return;
      }
      case Step::language_menu:
        if (scene.current_screen() != game::screen_parental) return;
        if (code_.empty()) {  // only as far as the parents' area
          step_ = Step::done;
          return;
        }
        if (auto* button = scene.first<game::lang_menu>(); button && button->mt_enable) {
          driver.wait(30);
          driver.tap(button->pos);
          step_ = Step::language;
        }
        return;
      case Step::language:
        if (scene.current_screen() != game::screen_language) return;
        for (game::btn_lang* b : scene.all<game::btn_lang>()) {
          if (b->locale == code_ && b->mt_enable) {
            driver.wait(45);
            driver.tap(b->pos);
            step_ = Step::done;
            return;
          }
        }
        return;
      case Step::done:
        return;
    }
  }

 private:
  enum class Step { gate, answer, language_menu, language, done };
  std::string code_;
  Step step_ = Step::gate;
};

}  // namespace

std::unique_ptr<bot::AutoplayPlan> make_plan(const std::string& name) {
  if (name == "pause") return std::make_unique<PausePlan>();
  if (name == "gate") return std::make_unique<LanguagePlan>("");
  // The prefix is 9 characters long: "language:en" gives the code "en", while a bare "language:"
  // falls through to the bot's plans.
  if (name.rfind("language:", 0) == 0 && name.size() > 9)
    return std::make_unique<LanguagePlan>(name.substr(9));
  return bot::make_autoplay_plan(name);
}

}  // namespace wk::web
