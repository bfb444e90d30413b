/*
 * Starts screen changes, either through a swap_room object that runs the transition or as a direct
 * request to the scene. The presence of a swap_room is itself the sign that a transition is
 * running.
 */
#include "game/frame/navigation.h"

#include "game/frame/screen_names.h"
#include "game/frame/swap_room.h"
#include "game/game.h"
#include "platform/log.h"

namespace wk::game {

bool transition_running(Game& game) {
  return game.engine.scene().first<swap_room>() != nullptr;
}

void go_to_screen(Game& game, std::string_view target, Transition transition, Pictures pictures) {
  Scene& scene = game.engine.scene();
  if (swap_room* running = scene.first<swap_room>()) {
    // One transition at a time: the newest request waits for the running one to finish.
    running->queued = swap_room::Queued{std::string(target), transition, pictures};
    return;
  }
  if (!scene.has_screen(target)) {
    log(LogLevel::error, "go_to_screen: no screen named ", target);
    return;
  }
  // Both names are recorded before the transition screen is requested, so room_pre holds the
  // screen being left.
  game.globals.room_pre = scene.current_screen();
  game.globals.next_room = std::string(target);
  scene.request_screen(screen_swap);
  swap_room& swap = scene.create<swap_room>({0, 0}, -1, transition, pictures, std::string(target));
  swap.start_transition();
}

// Leaves room_pre and next_room untouched and does not wait for a running swap_room.
void change_screen_directly(Game& game, std::string_view target, bool preserve) {
  ScreenChange how;
  how.preserve_current = preserve;
  game.engine.scene().request_screen(target, std::move(how));
}

}  // namespace wk::game
