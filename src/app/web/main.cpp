// The game in a browser: the page (web/index.html) loads the data and the saved files, then this
// runs the engine once per display frame until the tab closes. Hidden pages pause: no frames, no
// sound. With "?autoplay=PLAN" in the address the bot's autoplay plan plays (the browser test
// uses it to make toys); every other touch comes from the browser. With "&touch=relay" as well
// the plan's touches are not fed to the game but handed to the page (workshopState.relay), for
// the browser test to make them real touches of the screen. "?bench=1" opens the bench scene.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "app/bot/autoplay.h"
#include "app/web/web_plans.h"
#include "game/game.h"
#include "game/menu/menu_ch_door.h"
#include "game/ui/dialogs/dlg.h"
#include "platform/headless/scripted_input.h"
#include "platform/log.h"
#include "platform/web/web_bridge.h"
#include "platform/web/web_platform.h"
#include "runtime/engine.h"

namespace {

// The browser's fingers, or the autoplay plan's while one plays.
class WebInput final : public wk::Input {
 public:
  WebInput(wk::Input& browser, wk::ScriptedInput& script) : browser_(browser), script_(script) {}
  void set_scripted(bool scripted) { scripted_ = scripted; }
  wk::InputFrame poll() override {
    wk::InputFrame real = browser_.poll();
    fingers_down_ = 0;
    for (const wk::FingerState& f : real.fingers) fingers_down_ += f.down ? 1 : 0;
    if (!scripted_) return real;
    wk::InputFrame frame = script_.poll();
    for (wk::Key k : real.keys) frame.keys.push_back(k);
    return frame;
  }
  // The browser's fingers held on the screen at the last frame.
  int fingers_down() const { return fingers_down_; }

 private:
  wk::Input& browser_;
  wk::ScriptedInput& script_;
  bool scripted_ = false;
  int fingers_down_ = 0;
};

// Hands a plan's finger changes of one frame to the page, in canvas pixels.
// The game then waits (workshopState.relayWaiting) until the page says it has made them.
// clang-format off
EM_JS(void, wk_js_relay, (int kind, int finger, double x, double y), {
  const c = Module.canvas;
  const sx = c.width ? c.clientWidth / c.width : 1;
  const sy = c.height ? c.clientHeight / c.height : 1;
  window.workshopState.relay.push({kind: ["start", "move", "end"][kind], finger: finger,
                                   x: x * sx, y: y * sy});
  window.workshopState.relayWaiting = true;
});
EM_JS(int, wk_js_relay_waiting, (), { return window.workshopState.relayWaiting ? 1 : 0; });
// clang-format on

class TouchRelay {
 public:
  // True when a finger changed: the touches are on their way.
  bool send(const wk::InputFrame& wanted) {
    bool sent = false;
    for (int i = 0; i < wk::k_finger_count; ++i) {
      const wk::FingerState& f = wanted.fingers[static_cast<size_t>(i)];
      Held& h = held_[static_cast<size_t>(i)];
      if (f.pressed) {
        wk_js_relay(0, i, f.position.x, f.position.y);
        h = {true, f.position};
        sent = true;
      } else if (f.down && h.down && (f.position.x != h.at.x || f.position.y != h.at.y)) {
        wk_js_relay(1, i, f.position.x, f.position.y);
        h.at = f.position;
        sent = true;
      }
      if (f.released) {
        wk_js_relay(2, i, f.position.x, f.position.y);
        h = {false, f.position};
        sent = true;
      }
    }
    return sent;
  }

 private:
  struct Held {
    bool down = false;
    wk::Vec2 at;
  };
  std::array<Held, wk::k_finger_count> held_{};
};

struct WebGame {
  WebGame(const std::string& plan_name, bool relay_touches, bool bench)
      : input(web.input, script),
        platform{web.renderer, web.audio, input, web.storage, web.services, web.text, web.device},
        plan(plan_name.empty() ? nullptr : wk::web::make_plan(plan_name)),
        relay(relay_touches) {
    if (!plan_name.empty() && !plan) {
      wk::log(wk::LogLevel::warning, "no autoplay plan '", plan_name, "'; playing by touch");
    }
    input.set_scripted(plan != nullptr && !relay);
    const auto seed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    engine = std::make_unique<wk::Engine>(platform, seed);
    wk::game::GameOptions options;
    options.seed_from_clock = true;
    if (bench) {
      options.start_screen = "rm_bench_scene";
      options.direct_start = true;
    }
    game = std::make_unique<wk::game::Game>(*engine, options);
    driver = std::make_unique<wk::bot::TouchDriver>(*engine, script);
    game->start();
  }
  ~WebGame() {
    driver.reset();
    game.reset();
    engine.reset();
  }

  void frame() {
    if (plan && relay) {
      // In step with the page: the plan's touches of a frame are made by the page first, and
      // the game runs that frame once they have arrived, as the bot's own script would be.
      if (wk_js_relay_waiting() != 0) return;
      if (!relayed_) {
        plan->before_frame(*engine, *driver);
        driver->before_frame();
        if (relay_out.send(script.poll())) {
          relayed_ = true;
          return;
        }
      }
      relayed_ = false;
    } else {
      if (plan) plan->before_frame(*engine, *driver);
      driver->before_frame();
    }
    engine->run_frame();
    ++frames;
    const wk::game::dlg* dialog = engine->scene().first<wk::game::dlg>();
    bool waiting = false;
    for (const wk::game::menu_ch_door* door : engine->scene().all<wk::game::menu_ch_door>())
      waiting = waiting || door->waiting;
    wk::web::report_frame({engine->scene().current_screen(), dialog ? dialog->name : "", frames,
                           input.fingers_down(), engine->pictures().batch_open(), waiting});
  }

  wk::WebPlatform web{wk::WebOptions{}};
  wk::ScriptedInput script;
  WebInput input;
  wk::Platform platform;
  std::unique_ptr<wk::bot::AutoplayPlan> plan;
  bool relay;
  TouchRelay relay_out;
  bool relayed_ = false;  // this frame's touches were handed to the page
  std::unique_ptr<wk::Engine> engine;
  std::unique_ptr<wk::game::Game> game;
  std::unique_ptr<wk::bot::TouchDriver> driver;
  std::int64_t frames = 0;
};

std::unique_ptr<WebGame> g_game;  // the one game of the page, for the browser's callbacks

void run_frame() {
  if (g_game) g_game->frame();
}

// A hidden page stops its frames, and so does a tablet held upright while the page asks for it
// to be turned; the page's script holds the sound meanwhile (it suspends the browser's audio
// output, so a pause the game itself made stays as it was).
bool g_hidden = false;
bool g_upright = false;
bool g_held = false;
void hold_or_go_on() {
  const bool hold = g_hidden || g_upright;
  if (hold == g_held) return;
  g_held = hold;
  if (hold) {
    emscripten_pause_main_loop();
  } else {
    emscripten_resume_main_loop();
  }
}

EM_BOOL visibility_changed(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  if (!g_game) return EM_FALSE;
  g_hidden = e->hidden != 0;
  if (g_hidden) wk::web::persist_private_files();
  hold_or_go_on();
  return EM_FALSE;
}

// A parameter of the page's address ("" when absent).
EM_JS(char*, wk_js_url_parameter, (const char* name), {
  const plan = new URLSearchParams(location.search).get(UTF8ToString(name)) || "";
  const size = lengthBytesUTF8(plan) + 1;
  const out = _malloc(size);
  if (out) stringToUTF8(plan, out, size);
  return out;
});

}  // namespace

// The browser's back gesture and Escape (web/workshop.js) act as the device's back key.
extern "C" EMSCRIPTEN_KEEPALIVE void workshop_back_key() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = SDLK_AC_BACK;
  e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  SDL_PushEvent(&e);
}

// The page covers the game with its turn-the-tablet picture (1) or takes it away (0).
extern "C" EMSCRIPTEN_KEEPALIVE void workshop_upright(int upright) {
  g_upright = upright != 0;
  if (g_game) hold_or_go_on();
}

int main() {
  const auto parameter = [](const char* name) {
    std::string value;
    if (char* text = wk_js_url_parameter(name)) {
      value = text;
      free(text);
    }
    return value;
  };
  const bool bench = parameter("bench") == "1";
  g_game = std::make_unique<WebGame>(parameter("autoplay"), parameter("touch") == "relay", bench);
  if (!g_game->web.ok()) {
    wk::log(wk::LogLevel::error, "the game cannot start without WebGL 2");
    return 1;
  }
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibility_changed);
  // The display paces the frames (requestAnimationFrame): sixty a second on most tablets.
  emscripten_set_main_loop(run_frame, 0, false);
  if (g_upright) hold_or_go_on();  // upright before the game was ready
  // The bench scene ("?bench=1") runs as fast as the browser lets it, not at the display's pace.
  if (bench) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
  return 0;
}
