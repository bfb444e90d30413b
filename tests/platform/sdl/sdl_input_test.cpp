// Desktop input: the mouse is finger 0, touches take free fingers, quick taps show both edges in
// one frame, keys map to the game's keys, and a recording replays as the same touch script.
#include <SDL.h>

#include <fstream>
#include <sstream>

#include "platform/sdl/sdl_input.h"
#include "platform/touch_script.h"
#include "sdl_test_platform.h"

namespace wk::testing {
namespace {

// Fills in an event by hand for the tests to pass straight to SdlInput::handle(), so no real
// device is needed. The zeroed start leaves every field not set here at 0. Positions are in
// pixels, unlike those of touch().
SDL_Event mouse_button(bool down, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// The state mask says the left button is held during the motion, which makes it a drag.
SDL_Event mouse_motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.state = SDL_BUTTON_LMASK;
  return e;
}

// x and y are fractions of the window from 0 to 1, as SDL reports touches, not pixels.
SDL_Event touch(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// key.repeat stays 0, so this counts as a fresh press.
SDL_Event key_down(SDL_Keycode sym) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  return e;
}

TEST(SdlInput, MouseAndTouchesBecomeFingers) {
  // Declares the local `sdl` used below, or skips the test when there is no window. The window is
  // shared between tests, so its state outlives each one.
  WK_NEED_WINDOW();
  SdlInput input(sdl->window, {});
  SDL_PumpEvents();
  // Drops events already queued, such as those from showing the window, so that the results depend
  // only on what the test hands to handle().
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

  // A quick click: down and up before the frame polls.
  input.handle(mouse_button(true, 10, 20));
  input.handle(mouse_button(false, 12, 22));
  InputFrame f = input.poll();
  // Both edges survive in one frame, while `down` tells the state at its end. The position is that
  // of the last event, (12, 22), not of the press at (10, 20).
  EXPECT_TRUE(f.fingers[0].pressed);
  EXPECT_TRUE(f.fingers[0].released);
  EXPECT_FALSE(f.fingers[0].down);
  EXPECT_EQ(f.fingers[0].position, (Vec2{12, 22}));

  // Mouse held, then two touch fingers take the next free fingers; a drag moves finger 0.
  input.handle(mouse_button(true, 50, 60));
  // SDL's finger ids are not indexes: with the mouse holding 0, id 7 becomes finger 1 and id 8
  // finger 2.
  input.handle(touch(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  input.handle(touch(SDL_FINGERDOWN, 8, 0.25f, 0.5f));
  f = input.poll();
  EXPECT_TRUE(f.fingers[0].pressed && f.fingers[0].down);
  EXPECT_TRUE(f.fingers[1].pressed && f.fingers[1].down);
  EXPECT_TRUE(f.fingers[2].pressed && f.fingers[2].down);
  const Vec2 size = sdl->window.drawable_size();
  // Touch fractions are scaled by the drawable size: 0.5 of a 320 x 200 drawable is (160, 100).
  EXPECT_EQ(f.fingers[1].position, (Vec2{size.x * 0.5f, size.y * 0.5f}));

  input.handle(mouse_motion(70, 80));
  input.handle(touch(SDL_FINGERUP, 7, 0.6f, 0.5f));
  f = input.poll();
  // `pressed` is an edge for one frame, so it is gone by the next poll although the finger is
  // still down.
  EXPECT_FALSE(f.fingers[0].pressed);
  EXPECT_TRUE(f.fingers[0].down);
  EXPECT_EQ(f.fingers[0].position, (Vec2{70, 80}));
  EXPECT_TRUE(f.fingers[1].released);
  EXPECT_FALSE(f.fingers[1].down);
  // Id 8 keeps its place as finger 2 when finger 1 lifts; fingers do not move up.
  EXPECT_TRUE(f.fingers[2].down);

  // Losing focus lets go of everything held.
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  input.handle(focus);
  f = input.poll();
  // Finger 1 was lifted a frame earlier, so just 0 and 2 have a release to report here.
  EXPECT_TRUE(f.fingers[0].released);
  EXPECT_TRUE(f.fingers[2].released);
  for (const FingerState& finger : f.fingers) EXPECT_FALSE(finger.down);
}

TEST(SdlInput, LeavingTheWindowReachesOneFrame) {
  WK_NEED_WINDOW();
  SdlInput input(sdl->window, {});
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  for (const Uint8 event :
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN}) {
    SCOPED_TRACE(static_cast<int>(event));
    SDL_Event left{};
    left.type = SDL_WINDOWEVENT;
    left.window.event = event;
    input.handle(left);
    EXPECT_TRUE(input.poll().focus_lost);
    EXPECT_FALSE(input.poll().focus_lost);  // once, not in every frame after
  }
  // Coming back must not raise the flag that leaving does.
  SDL_Event back{};
  back.type = SDL_WINDOWEVENT;
  back.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  input.handle(back);
  EXPECT_FALSE(input.poll().focus_lost);
}

TEST(SdlInput, KeysAndClosingTheWindow) {
  WK_NEED_WINDOW();
  SdlInput input(sdl->window, {});
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  for (SDL_Keycode k : {SDLK_BACKSPACE, SDLK_RIGHT, SDLK_a, SDLK_SPACE, SDLK_UP})
    input.handle(key_down(k));
  SDL_Event repeat = key_down(SDLK_RIGHT);
  repeat.key.repeat = 1;  // a held key does not press again
  input.handle(repeat);
  InputFrame f = input.poll();
  // Five presses and a repeat give four keys in order of arrival: SDLK_a maps to no key, and the
  // repeat adds no second `right`.
  EXPECT_EQ(f.keys, (std::vector<Key>{Key::back, Key::right, Key::space, Key::up}));
  EXPECT_FALSE(f.quit);

  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  input.handle(close);
  EXPECT_TRUE(input.poll().quit);
  // The request still stands after the poll that reported it.
  EXPECT_TRUE(input.quit_requested());
}

TEST(SdlInput, RecordingReplaysAsTheSameTouches) {
  WK_NEED_WINDOW();
  TempDir dir;
  const auto file = dir.path() / "played.jsonl";
  {
    // A file path instead of {} turns recording on. The inner block destroys this input before the
    // file is read back.
    SdlInput input(sdl->window, file);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // Each poll counts as a frame even when nothing happened, which is why the press below is
    // recorded in frame 2, not 1.
    input.poll();  // frame 1: nothing
    input.handle(mouse_button(true, 100, 50));
    input.poll();  // frame 2
    input.handle(mouse_motion(110, 55));
    input.handle(mouse_motion(120, 60));  // the frame's last motion is what counts
    input.poll();                         // frame 3
    input.handle(mouse_button(false, 130, 65));
    input.handle(key_down(SDLK_BACKSPACE));
    input.poll();  // frame 4
  }
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const TouchScript script = parse_touch_script(text.str());
  EXPECT_EQ(script.skipped_lines, 0);
  // Five touch and key inputs become four events, since the two motions of frame 3 merge into one
  // move. ASSERT stops the test here because the lines below index the list.
  ASSERT_EQ(script.events.size(), 4u);
  EXPECT_EQ(script.events[0].frame, 2);
  EXPECT_EQ(script.events[0].kind, TouchEvent::Kind::press);
  EXPECT_EQ(script.events[0].position, (Vec2{100, 50}));
  EXPECT_EQ(script.events[1].frame, 3);
  EXPECT_EQ(script.events[1].kind, TouchEvent::Kind::move);
  EXPECT_EQ(script.events[1].position, (Vec2{120, 60}));
  EXPECT_EQ(script.events[2].frame, 4);
  EXPECT_EQ(script.events[2].kind, TouchEvent::Kind::release);
  // The release and the key were handled before the same poll, and the script keeps their order.
  EXPECT_EQ(script.events[3].kind, TouchEvent::Kind::key);
  EXPECT_EQ(script.events[3].key, Key::back);
}

}  // namespace
}  // namespace wk::testing
