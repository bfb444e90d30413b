// The base of every object of the game: an engine object that can reach the game's shared state.
#pragma once

#include <optional>

#include "runtime/object.h"
#include "runtime/scene.h"

namespace wk::game {

class Game;
struct Globals;

class GameObject : public Object {
 public:
  Game& game() const;
  Globals& globals() const;

  // Back-key routing: only objects that define the field take part, and only while it is set.
  std::optional<bool> track_back_key;
  virtual void on_back_key() {}

  // Interface objects pin themselves to the visible area's top-left corner by their creation
  // offset; run at the end of every frame.
  void fix_pos();

  // Desktop keys other than the back key reach objects directly.
  bool key_pressed(Key key) const;

  template <class T>
  Handle<T> handle_of(T& object) const {
    return scene().handle_of(object);
  }

 private:
  mutable Game* game_ = nullptr;  // found on first use
};

}  // namespace wk::game
