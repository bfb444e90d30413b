// The scene: the current screen and its objects, the lasting objects, the preserved screens.
//
// Objects created during an event join the frame at the next safe point (between phases), and
// removed ones leave at the next safe point, so no event ever sees the object list change under
// it. A screen change requested during a frame happens at the end of the frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/handle.h"
#include "runtime/object.h"

namespace wk {

class Engine;

struct ScreenDef {
  std::string name;
  Vec2 size{1024, 575};
  std::function<void(Engine&)> on_enter;  // creates the screen's objects
};

struct ScreenChange {
  // Keep the current screen's objects exactly as they are, to come back to them (the pause).
  bool preserve_current = false;
  // Runs once the old screen's objects are gone and before the new screen's are made (the
  // transition releases the old screen's pictures here).
  std::function<void()> between;
  // The new screen's pictures decode in the background: for a few frames they draw and hit
  // nothing and the window keeps the last frame drawn, then they all arrive in one frame. For
  // changes that cover the screen meanwhile (the transition) or keep the old frame up.
  bool decode_in_background = false;
};

class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();

  void register_screen(ScreenDef def);
  bool has_screen(std::string_view name) const;
  const std::string& current_screen() const { return current_; }
  // True while the screen being left is kept for later (screen-end handlers check it).
  bool preserving() const { return preserving_; }
  // True while a preserved screen is being brought back (screen-start handlers check it).
  bool restoring() const { return restoring_; }
  bool is_preserved(std::string_view name) const;
  void drop_preserved(std::string_view name);
  // True when `object` is alive and takes part in the frames now: a lasting object or one of the
  // current screen's, not one kept aside with a preserved screen.
  bool in_play(const Object& object) const;

  // Creates an object of type T at `position` and runs its on_create at once, so the creator can
  // set its fields in the same frame. The reference is valid until the end of the current event.
  template <class T, class... Args>
  T& create(Vec2 position, float depth, Args&&... args) {
    static_assert(std::is_base_of_v<Object, T>);
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *object;
    adopt(std::move(object), position, depth);
    return ref;
  }
  // The same at the default depth (-1).
  template <class T, class... Args>
  T& create_at(Vec2 position, Args&&... args) {
    return create<T>(position, k_default_depth, std::forward<Args>(args)...);
  }

  template <class T>
  Handle<T> handle_of(T& object) const {
    return Handle<T>(registry_, object.id());
  }

  // Every live object of type T or of a type derived from it, in creation order.
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> out;
    for_each_live([&](Object& o) {
      if (auto* t = dynamic_cast<T*>(&o)) out.push_back(t);
    });
    return out;
  }
  template <class T>
  T* first() const {
    T* found = nullptr;
    for_each_live([&](Object& o) {
      if (!found) found = dynamic_cast<T*>(&o);
    });
    return found;
  }
  template <class T>
  size_t count() const {
    return all<T>().size();
  }

  // Asks for a screen change at the end of this frame; a later request in the same frame wins.
  void request_screen(std::string_view name, ScreenChange how = {});
  bool change_pending() const { return !pending_screen_.empty(); }

  // The one stacking order of the screen, used both to draw and to decide what a finger lands
  // on: `a` is drawn over `b` when its depth is smaller or, at equal depth, when it was made
  // later. Objects keep their place while their screen is kept aside (the pause).
  static bool drawn_over(const Object& a, const Object& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.stacking_ > b.stacking_;
  }
  // Live objects from the bottom of the stack to its top: the order they are drawn in.
  std::vector<Object*> drawing_order() const;

  // --- used by the engine's frame loop -------------------------------------------------------
  // Live objects in creation order (a copy of pointers, safe to iterate while events run).
  std::vector<Object*> live_objects() const;
  void flush();                 // safe point: add new objects, free removed ones
  void apply_screen_change();   // end of frame
  void destroy_all();           // shutdown
  void forget(Object& object);  // called by Object::destroy

 private:
  void adopt(std::unique_ptr<Object> object, Vec2 position, float depth);
  void enter(const std::string& name);
  template <class F>
  void for_each_live(F&& f) const {
    for (const auto& o : objects_)
      if (o->alive()) f(*o);
    for (const auto& o : created_)
      if (o->alive()) f(*o);
  }

  struct Preserved {
    std::vector<std::unique_ptr<Object>> objects;
    std::int64_t frame = 0;
  };

  Engine& engine_;
  std::shared_ptr<ObjectRegistry> registry_ = std::make_shared<ObjectRegistry>();
  std::map<std::string, ScreenDef, std::less<>> screens_;
  std::vector<std::unique_ptr<Object>> objects_;  // lasting and current-screen objects
  std::vector<std::unique_ptr<Object>> created_;  // waiting for the next safe point
  std::map<std::string, Preserved, std::less<>> preserved_;
  std::string current_;
  std::string pending_screen_;
  ScreenChange pending_how_;
  std::uint64_t next_stacking_ = 1;
  bool preserving_ = false;
  bool restoring_ = false;
};

}  // namespace wk
