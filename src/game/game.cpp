#include "game/game.h"

#include "game/engine_test/bench_scene.h"
#include "game/engine_test/engine_test_screen.h"
#include "game/frame/mt_pool.h"
#include "game/frame/view.h"
#include "game/frame/window_watch.h"
#include "platform/log.h"

namespace wk::game {

namespace {
struct ScreenEntry {
  std::string_view name;
  void (*create)(Game&);
};

// Every screen of the game: its name and what it creates on entry. Each screen first fits the
// view to the window.
constexpr ScreenEntry k_screens[] = {
    {"rm_engine_test", engine_test::create_screen},
    {"rm_bench_scene", engine_test::create_bench_screen},
};
constexpr std::string_view k_first_screen = "rm_engine_test";
}  // namespace

const std::vector<std::string>& screen_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const ScreenEntry& s : k_screens) out.emplace_back(s.name);
    return out;
  }();
  return names;
}

Game::Game(Engine& e, GameOptions options)
    : engine(e), sprites(e), sounds(e.platform().audio, globals), options_(std::move(options)) {
  engine.set_client(this);
}

Game::~Game() {
  engine.scene().destroy_all();
  if (engine.client() == this) engine.set_client(nullptr);
}

void Game::start() {
  for (const ScreenEntry& entry : k_screens) {
    auto create = entry.create;
    engine.scene().register_screen(
        {std::string(entry.name), {1024, 575}, [this, create](Engine& e) {
           setup_view(e, globals);
           create(*this);
         }});
  }
  Scene& scene = engine.scene();
  scene.create<mtPool>({0, 0}, 0);
  scene.create<window_watch>({0, 0}, 0);
  std::string first(k_first_screen);
  if (!options_.start_screen.empty()) {
    if (scene.has_screen(options_.start_screen)) {
      first = options_.start_screen;
    } else {
      log(LogLevel::warning, "no screen named '", options_.start_screen, "'; starting on ", first);
    }
  }
  scene.request_screen(first);
  scene.apply_screen_change();
}

void Game::change_screen(std::string_view name, bool release_pictures, bool preserve_current) {
  globals.room_pre = engine.scene().current_screen();
  globals.next_room = std::string(name);
  ScreenChange how;
  how.preserve_current = preserve_current;
  if (release_pictures && !preserve_current) how.between = [this] { sprites.FreeRes(); };
  engine.scene().request_screen(name, std::move(how));
}

}  // namespace wk::game
