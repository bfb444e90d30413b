// Raw input of one frame: up to five fingers and the keys that matter to the game.
#pragma once

#include <array>
#include <vector>

#include "platform/geometry.h"

namespace wk {

inline constexpr int k_finger_count = 5;

struct FingerState {
  bool down = false;      // touching now
  bool pressed = false;   // went down in this frame
  bool released = false;  // went up in this frame (a quick tap may have pressed set too)
  Vec2 position;          // window pixels
};

// The last five serve the developer's contour editor on the desktop.
enum class Key { back, right, space, up, s, l, g, keypad_plus, keypad_minus };

struct InputFrame {
  std::array<FingerState, k_finger_count> fingers;
  std::vector<Key> keys;      // pressed in this frame, in order
  bool quit = false;          // the window was closed
  bool focus_lost = false;    // another window took the keyboard and mouse, or this one was hidden
  bool focus_gained = false;  // the window has them again, or is shown again
  // Of the two, only the window's last change in the frame is told.
};

class Input {
 public:
  virtual ~Input() = default;
  // Gathers everything that happened since the previous call; called once at the start of a frame.
  virtual InputFrame poll() = 0;
};

}  // namespace wk
