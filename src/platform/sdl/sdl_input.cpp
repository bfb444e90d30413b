// Turning SDL events into the frame's fingers and keys, and writing the recording.
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include "platform/log.h"
#include "platform/sdl/desktop_window.h"
#include "platform/sdl/sdl_window.h"

namespace wk {

// Gathers SDL events into one InputFrame per poll. handle() keeps two kinds of state: next_
// collects what happened since the last poll (presses, releases, keys, focus, quit) and is handed
// out once, while held_ carries each finger's position and whether it is down from frame to frame.
// contacts_ runs parallel to held_ and remembers which mouse or touch owns each slot. When
// recording, each event is also queued under the number of the frame that will deliver it, and
// poll() writes the queue out. A record file that cannot be opened costs only a warning, and the
// game plays on without recording.
SdlInput::SdlInput(const SdlWindow& window, const std::filesystem::path& record_file)
    : window_(window) {
  if (record_file.empty()) return;
  recording_.open(record_file, std::ios::out | std::ios::trunc);
  if (!recording_) {
    log(LogLevel::warning, "cannot record touches to ", record_file.string());
  } else {
    log(LogLevel::info, "recording touches to ", record_file.string());
  }
}

// On a high-density display 1024 points may be 2048 pixels, so x = 100 becomes 200. A size of zero
// gives a factor of 1 instead of a division by zero.
Vec2 SdlInput::mouse_to_pixels(int x, int y) const {
  // Mouse coordinates are in window points; the game works in drawable pixels.
  const Vec2 points = window_.point_size();
  const Vec2 pixels = window_.drawable_size();
  const float sx = points.x > 0 ? pixels.x / points.x : 1.0f;
  const float sy = points.y > 0 ? pixels.y / points.y : 1.0f;
  return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

// The mouse matches on its flag alone. A touch must match in both device and finger, since two
// devices may use the same finger number. Gives -1 when the contact holds no slot.
int SdlInput::slot_of(const Contact& c) const {
  for (int i = 0; i < k_finger_count; ++i) {
    const auto& held = contacts_[static_cast<size_t>(i)];
    if (!held || held->mouse != c.mouse) continue;
    if (c.mouse || (held->touch_device == c.touch_device && held->finger == c.finger)) return i;
  }
  return -1;
}

// The lowest free slot wins, so a lone contact is finger 0 and a lifted finger's slot is used
// again. Gives -1 when all are taken.
int SdlInput::free_slot() const {
  for (int i = 0; i < k_finger_count; ++i)
    if (!contacts_[static_cast<size_t>(i)]) return i;
  return -1;
}

// Moves merge only with the event queued just before: x = 10, 12, 15 from one finger in one frame
// leaves a single move to 15. A press, a key or another finger's move in between keeps both, so
// the order of events survives in the script.
void SdlInput::record(const TouchEvent& e) {
  if (!recording_.is_open()) return;
  // Many motion events a frame move the same finger; the last one is where it ends up.
  if (e.kind == TouchEvent::Kind::move && !unwritten_.empty()) {
    TouchEvent& last = unwritten_.back();
    if (last.kind == TouchEvent::Kind::move && last.finger == e.finger && last.frame == e.frame) {
      last.position = e.position;
      return;
    }
  }
  unwritten_.push_back(e);
}

void SdlInput::press(int slot, const Contact& c, Vec2 position) {
  const auto i = static_cast<size_t>(slot);
  contacts_[i] = c;
  // A second press of a finger already down updates its position but does not count as a new
  // press.
  if (!held_[i].down) next_.fingers[i].pressed = true;
  held_[i].down = true;
  held_[i].position = position;
  record({frame_ + 1, TouchEvent::Kind::press, slot, position, Key::back});
}

void SdlInput::move(int slot, Vec2 position) {
  held_[static_cast<size_t>(slot)].position = position;
  record({frame_ + 1, TouchEvent::Kind::move, slot, position, Key::back});
}

// The slot is freed at once, yet pressed stays set in next_. A tap that starts and ends within one
// frame therefore arrives as pressed and released with down false, and is not lost.
void SdlInput::release(int slot, Vec2 position) {
  const auto i = static_cast<size_t>(slot);
  contacts_[i].reset();
  if (held_[i].down) next_.fingers[i].released = true;
  held_[i].down = false;
  held_[i].position = position;
  record({frame_ + 1, TouchEvent::Kind::release, slot, position, Key::back});
}

void SdlInput::key(Key k) {
  next_.keys.push_back(k);
  record({frame_ + 1, TouchEvent::Kind::key, 0, {}, k});
}

void SdlInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      // This flag lasts for one frame, while quit_ stays set for callers that ask between polls.
      next_.quit = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        quit_ = true;
        next_.quit = true;
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                 e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                 e.window.event == SDL_WINDOWEVENT_HIDDEN) {
        // Minimised or hidden counts as left even where no window manager moves the focus.
        next_.focus_lost = true;
        // The later event wins, so a frame reports the focus as lost or gained, not both.
        next_.focus_gained = false;
        // A button let go outside the window would otherwise leave a finger down for good.
        for (int i = 0; i < k_finger_count; ++i)
          if (contacts_[static_cast<size_t>(i)]) release(i, held_[static_cast<size_t>(i)].position);
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                 e.window.event == SDL_WINDOWEVENT_RESTORED ||
                 e.window.event == SDL_WINDOWEVENT_SHOWN) {
        next_.focus_gained = true;
        next_.focus_lost = false;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also sends touches as mouse events under this id; taking them too would give one
      // finger two slots.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      const Vec2 p = mouse_to_pixels(e.button.x, e.button.y);
      const Contact mouse{true, 0, 0};
      const int held = slot_of(mouse);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        const int slot = held >= 0 ? held : free_slot();
        if (slot >= 0) press(slot, mouse, p);
      } else if (held >= 0) {
        release(held, p);
      }
      break;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      const int held = slot_of({true, 0, 0});
      // Without a held button there is no slot, so plain hovering reaches neither the game nor the
      // recording.
      if (held >= 0) move(held, mouse_to_pixels(e.motion.x, e.motion.y));
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const Vec2 size = window_.drawable_size();
      // SDL gives touch positions as shares of the window: 0.5 across 1024 pixels is 512.
      const Vec2 p{e.tfinger.x * size.x, e.tfinger.y * size.y};
      const Contact touch{false, static_cast<std::int64_t>(e.tfinger.touchId),
                          static_cast<std::int64_t>(e.tfinger.fingerId)};
      const int held = slot_of(touch);
      if (e.type == SDL_FINGERDOWN) {
        const int slot = held >= 0 ? held : free_slot();
        if (slot >= 0) press(slot, touch, p);  // a sixth finger is ignored
      } else if (held >= 0) {
        if (e.type == SDL_FINGERMOTION) {
          move(held, p);
        } else {
          release(held, p);
        }
      }
      break;
    }
    case SDL_KEYDOWN:
      // A key held down counts once; the repeats from the keyboard are dropped.
      if (e.key.repeat != 0) break;
      switch (e.key.keysym.sym) {
        case SDLK_BACKSPACE:
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
          key(Key::back);
          break;
        case SDLK_F11:
          toggle_fullscreen(window_.handle());  // the window's business, not the game's
          break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          if ((e.key.keysym.mod & KMOD_ALT) != 0) toggle_fullscreen(window_.handle());
          break;
        case SDLK_RIGHT:
          key(Key::right);
          break;
        case SDLK_SPACE:
          key(Key::space);
          break;
        case SDLK_UP:
          key(Key::up);
          break;
        case SDLK_s:
          key(Key::s);
          break;
        case SDLK_l:
          key(Key::l);
          break;
        case SDLK_g:
          key(Key::g);
          break;
        case SDLK_KP_PLUS:
          key(Key::keypad_plus);
          break;
        case SDLK_KP_MINUS:
          key(Key::keypad_minus);
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

InputFrame SdlInput::poll() {
  SDL_Event e;
  if (window_.ok())
    while (SDL_PollEvent(&e) != 0) handle(e);
  // Counted after the queue is drained, so it now equals the frame_ + 1 stored with this frame's
  // events: the first poll delivers frame 1.
  ++frame_;
  InputFrame out = std::move(next_);
  // A fresh frame clears the one-time flags and keys; otherwise a press would be reported again at
  // the next poll.
  next_ = InputFrame{};
  for (size_t i = 0; i < held_.size(); ++i) {
    // Copied at every poll, so a finger resting without events is still reported down at its last
    // place.
    out.fingers[i].down = held_[i].down;
    out.fingers[i].position = held_[i].position;
  }
  if (recording_.is_open() && !unwritten_.empty()) {
    for (const TouchEvent& t : unwritten_) recording_ << format_touch_event(t) << '\n';
    recording_.flush();  // a run that ends by a crash still leaves a replayable script
    unwritten_.clear();
  }
  return out;
}

}  // namespace wk
