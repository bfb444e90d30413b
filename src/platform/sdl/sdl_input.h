// Desktop input: the left mouse button is finger 0, touch-screen fingers take fingers 0 to 4,
// Backspace and Escape are the back key; F11 and Alt+Enter turn fullscreen on and off. Can record
// what a person plays as a touch script for the bot.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/input.h"
#include "platform/touch_script.h"

union SDL_Event;

namespace wk {

class SdlWindow;

class SdlInput final : public Input {
 public:
  // `record_file` empty = no recording. The recording starts afresh: its frame numbers count
  // from this run's first poll.
  SdlInput(const SdlWindow& window, const std::filesystem::path& record_file);

  InputFrame poll() override;

  // Takes one event into the next frame, as poll() does with SDL's queue (tests feed synthetic
  // events this way).
  void handle(const SDL_Event& event);
  bool quit_requested() const { return quit_; }
  std::int64_t frame() const { return frame_; }

 private:
  // A finger by SDL identity: the mouse, or one touch on one touch device.
  struct Contact {
    bool mouse = false;
    std::int64_t touch_device = 0;
    std::int64_t finger = 0;
  };
  int slot_of(const Contact& c) const;
  int free_slot() const;
  void press(int slot, const Contact& c, Vec2 position);
  void move(int slot, Vec2 position);
  void release(int slot, Vec2 position);
  void key(Key k);
  void record(const TouchEvent& e);
  Vec2 mouse_to_pixels(int x, int y) const;

  const SdlWindow& window_;
  std::ofstream recording_;
  std::vector<TouchEvent> unwritten_;  // this frame's events, written together at poll
  std::array<FingerState, k_finger_count> held_{};
  std::array<std::optional<Contact>, k_finger_count> contacts_{};
  InputFrame next_;
  std::int64_t frame_ = 0;
  bool quit_ = false;
};

}  // namespace wk
