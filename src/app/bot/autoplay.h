// Autoplay plans: the bot plays screens by touching them as a child would, frame by frame,
// through the same scripted fingers a touch script uses. Later work adds a plan per workshop.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/scripted_input.h"
#include "runtime/engine.h"

namespace wk::bot {

// Queues finger actions in design units; each is turned into window pixels when it is sent.
class TouchDriver {
 public:
  TouchDriver(Engine& engine, ScriptedInput& input) : engine_(engine), input_(input) {}

  void tap(Vec2 at, int finger = 0, int hold_frames = 3);
  void drag(Vec2 from, Vec2 to, int frames, int finger = 0);
  void key(Key key);
  void wait(int frames);
  bool idle() const { return actions_.empty(); }
  // Sends what is due in this frame; call once before each frame.
  void before_frame();

 private:
  struct Action {
    int delay = 0;  // frames to wait before sending
    std::function<void()> send;
  };
  Engine& engine_;
  ScriptedInput& input_;
  std::deque<Action> actions_;
};

class AutoplayPlan {
 public:
  virtual ~AutoplayPlan() = default;
  // Called before every frame; queue actions on the driver when it is idle.
  virtual void before_frame(Engine& engine, TouchDriver& driver) = 0;
};

// Null for an unknown name.
std::unique_ptr<AutoplayPlan> make_autoplay_plan(const std::string& name);
std::vector<std::string> autoplay_plan_names();

}  // namespace wk::bot
