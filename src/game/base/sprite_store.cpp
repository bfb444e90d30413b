#include "game/base/sprite_store.h"

#include <algorithm>
#include <cmath>

#include "platform/developer_notes.h"
#include "platform/log.h"

namespace wk::game {

namespace {
bool ends_with(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The named choices are special values compared exactly; any other number is taken as the origin
// itself. The centre uses whole-number division, so a width of 101 gives 50.
float origin_for(float choice, int size) {
  if (choice == origin_edge_start) return 0;
  if (choice == origin_centre) return static_cast<float>(size / 2);
  if (choice == origin_edge_end) return static_cast<float>(size);
  return choice;
}
}  // namespace

SpriteStore::SpriteStore(Engine& engine) : engine_(engine) {
  // A picture that turns out undecodable while its screen is built counts as missing too.
  engine_.pictures().set_failure_listener([this](std::string_view path) { note_missing(path); });
}

SpriteStore::~SpriteStore() {
  // The listener holds a bare pointer to this store, so it must be gone before the store is.
  engine_.pictures().set_failure_listener(nullptr);
}

bool SpriteStore::usable(const Sprite& sprite) const {
  if (sprite.fallback) return false;
  if (sprite.is_skeleton) return sprite.skeleton && !skeleton_released(*sprite.skeleton);
  // A stand-in given in the background is not kept either: the next request tries the file again.
  return sprite.picture && !sprite.picture->released && !sprite.picture->fallback;
}

const Sprite* SpriteStore::find(std::string_view name) const {
  auto it = cache_.find(name);
  return it != cache_.end() && usable(it->second) ? &it->second : nullptr;
}

PictureRef SpriteStore::picture(std::string_view name) const {
  const Sprite* s = find(name);
  return s ? s->picture : nullptr;
}

void SpriteStore::note_missing(std::string_view path) {
  // The player sees a marked stand-in; developers get the path.
  Device& device = engine_.platform().device;
  if (k_developer_toasts && device.os() == OsKind::desktop) {
    developer_note(device, LogLevel::warning,
                   std::string("sprite load error: ") + std::string(path));
  } else {
    log(LogLevel::warning, "sprite load error: ", path);
  }
  // Every failure is logged, but a path is listed once.
  if (std::find(missing_.begin(), missing_.end(), path) == missing_.end())
    missing_.emplace_back(path);
}

Sprite SpriteStore::loadSprite(std::string_view path, std::string_view name, float x_origin,
                               float y_origin) {
  // The name alone is the key: on a hit the path and origins passed in are ignored.
  if (const Sprite* cached = find(name)) return *cached;
  Sprite sprite;
  if (ends_with(path, ".json")) {
    sprite.is_skeleton = true;
    SkeletonLoad loaded = load_skeleton(path, engine_.platform().storage, engine_.pictures());
    if (!loaded.data) {
      log(LogLevel::warning, "skeleton ", path, ": ", loaded.error);
      note_missing(path);
      sprite.fallback = true;
      cache_[std::string(name)] = sprite;
      return sprite;
    }
    sprite.skeleton = std::move(loaded.data);
    skeleton_res_.push_back(sprite.skeleton);
  } else {
    sprite.picture = engine_.pictures().load(path);
    if (!sprite.picture) {
      note_missing(path);
      sprite.picture = engine_.pictures().make_fallback(path);
      sprite.fallback = true;
      cache_[std::string(name)] = sprite;
      return sprite;
    }
    // Set after loading, since centre and end origins need the picture's size.
    sprite.picture->origin = {origin_for(x_origin, sprite.picture->width),
                              origin_for(y_origin, sprite.picture->height)};
    load_res.push_back(sprite.picture);
  }
  cache_[std::string(name)] = sprite;
  return sprite;
}

// Puts a caller's picture in line for the next FreeRes; null is ignored.
void SpriteStore::add_to_release_queue(PictureRef picture) {
  if (picture) load_res.push_back(std::move(picture));
}

void SpriteStore::FreeRes() {
  for (auto& picture : load_res)
    if (picture) engine_.pictures().release(*picture);
  for (auto& skeleton : skeleton_res_)
    if (skeleton) release_skeleton(*skeleton, engine_.pictures());
  load_res.clear();
  skeleton_res_.clear();
  // Fallback pictures are not in the queue but hold textures too; let them go with the screen.
  for (auto& [name, sprite] : cache_) {
    if (sprite.fallback && sprite.picture) engine_.pictures().release(*sprite.picture);
  }
}

}  // namespace wk::game
