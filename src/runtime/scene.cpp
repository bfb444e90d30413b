/*
 * Owns the objects and moves them between three places: new ones wait in created_, flush() moves
 * them to objects_ and frees the dead, and a kept screen's objects sit in preserved_ until it is
 * entered again or dropped. A screen change is only noted when asked for; apply_screen_change()
 * later ends the old screen, sets its objects aside or destroys them, and enters the new one.
 * Objects marked lasting stay in objects_ throughout.
 */
#include "runtime/scene.h"

#include <algorithm>

#include "platform/log.h"
#include "runtime/engine.h"

namespace wk {

Scene::Scene(Engine& engine) : engine_(engine) {}

Scene::~Scene() {
  destroy_all();
}

void Scene::register_screen(ScreenDef def) {
  std::string name = def.name;
  screens_[name] = std::move(def);
}

bool Scene::has_screen(std::string_view name) const {
  return screens_.find(name) != screens_.end();
}

bool Scene::is_preserved(std::string_view name) const {
  return preserved_.find(name) != preserved_.end();
}

void Scene::drop_preserved(std::string_view name) {
  auto it = preserved_.find(name);
  if (it == preserved_.end()) return;
  // Taken out of the map first, so the objects' destructors, run when this goes out of scope, find
  // the entry already gone.
  Preserved dropped = std::move(it->second);
  preserved_.erase(it);
  for (auto& o : dropped.objects) {
    if (o->alive()) {
      o->alive_ = false;
      registry_->remove(o->id());
    }
  }
}

void Scene::adopt(std::unique_ptr<Object> object, Vec2 position, float depth) {
  Object& o = *object;
  o.engine_ = &engine_;
  o.pos = position;
  o.start_pos = position;
  o.depth = depth;
  // Registered and queued before on_create runs, so that handler can already make a handle to the
  // object, and whatever it creates lines up behind it.
  o.id_ = registry_->add(&o);
  o.stacking_ = next_stacking_++;
  created_.push_back(std::move(object));
  o.on_create();
}

void Scene::forget(Object& object) {
  registry_->remove(object.id());
}

bool Scene::in_play(const Object& object) const {
  if (!object.alive()) return false;
  const auto is = [&object](const std::unique_ptr<Object>& o) { return o.get() == &object; };
  return std::any_of(objects_.begin(), objects_.end(), is) ||
         std::any_of(created_.begin(), created_.end(), is);
}

std::vector<Object*> Scene::live_objects() const {
  std::vector<Object*> out;
  out.reserve(objects_.size());
  for (const auto& o : objects_)
    if (o->alive()) out.push_back(o.get());
  return out;
}

std::vector<Object*> Scene::drawing_order() const {
  std::vector<Object*> out = live_objects();
  // No two objects share a stacking_ number, so equal depths still sort one way only. Depth 5
  // comes before depth -1, which is drawn last, on top.
  std::sort(out.begin(), out.end(), [](Object* a, Object* b) { return drawn_over(*b, *a); });
  return out;
}

void Scene::flush() {
  // Objects created by on_create of other new objects land in created_ while we move; loop.
  while (!created_.empty()) {
    auto batch = std::move(created_);
    created_.clear();
    for (auto& o : batch) objects_.push_back(std::move(o));
  }
  std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return !o->alive(); });
}

void Scene::request_screen(std::string_view name, ScreenChange how) {
  // An unknown name leaves an earlier valid request pending.
  if (!has_screen(name)) {
    log(LogLevel::error, "screen change to unknown screen '", name, "' ignored");
    return;
  }
  pending_screen_ = std::string(name);
  pending_how_ = how;
}

void Scene::apply_screen_change() {
  if (pending_screen_.empty()) return;
  const std::string target = std::move(pending_screen_);
  const ScreenChange how = pending_how_;
  // Emptied before any handler runs, so a screen requested by one of them stays pending for the
  // next call.
  pending_screen_.clear();
  pending_how_ = {};
  flush();

  if (!current_.empty()) {
    preserving_ = how.preserve_current;
    for (Object* o : live_objects()) o->on_screen_end();
    // on_screen_end may have created or removed objects; that is settled before the split below.
    flush();
    std::vector<std::unique_ptr<Object>> leaving;
    std::vector<std::unique_ptr<Object>> staying;
    for (auto& o : objects_) (o->lasting ? staying : leaving).push_back(std::move(o));
    objects_ = std::move(staying);
    if (preserving_) {
      // Kept whole: they stay registered, so handles held by the preserved objects keep working.
      drop_preserved(current_);
      preserved_[current_] = Preserved{std::move(leaving), engine_.frame()};
    } else {
      // All are marked dead and unregistered before the first destructor runs.
      for (auto& o : leaving) {
        if (o->alive()) {
          o->alive_ = false;
          registry_->remove(o->id());
        }
      }
      leaving.clear();  // destructors release what the objects own
    }
    preserving_ = false;
  }
  if (how.between) how.between();
  if (how.decode_in_background) engine_.pictures().begin_batch(k_picture_batch_frames);
  enter(target);
  engine_.pictures().close_batch_if_empty();
}

void Scene::enter(const std::string& name) {
  current_ = name;
  auto kept = preserved_.find(name);
  if (kept != preserved_.end()) {
    Preserved back = std::move(kept->second);
    preserved_.erase(kept);
    // Time stood still for them: their timers resume where they were.
    const std::int64_t away = engine_.frame() - back.frame;
    for (auto& o : back.objects) {
      // Left at frame 100 and back at frame 160, their timers shift by 60.
      o->shift_timers(away);
      objects_.push_back(std::move(o));
    }
    restoring_ = true;
  } else {
    auto def = screens_.find(name);
    if (def != screens_.end() && def->second.on_enter) def->second.on_enter(engine_);
  }
  // Objects made by on_enter must be in objects_ to get on_screen_start. Those made during
  // on_screen_start join at the last flush and do not get it.
  flush();
  for (Object* o : live_objects()) o->on_screen_start();
  restoring_ = false;
  flush();
}

void Scene::destroy_all() {
  // Brings in objects still waiting in created_, so they are marked dead and unregistered too.
  flush();
  for (auto& o : objects_) {
    if (o->alive()) {
      o->alive_ = false;
      registry_->remove(o->id());
    }
  }
  objects_.clear();
  preserved_.clear();
}

}  // namespace wk
