/*
 * Gives each object a slot and an id, and turns the id back into the object until it is removed;
 * freed slots are reused under a new generation, which is what makes old ids fail.
 */
#include "runtime/handle.h"

namespace wk {

ObjectId ObjectRegistry::add(Object* object) {
  std::uint32_t index = 0;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({});
  }
  Slot& slot = slots_[index];
  slot.object = object;
  ++slot.generation;
  if (slot.generation == 0) ++slot.generation;  // 0 is reserved for "nothing"
  return {index, slot.generation};
}

void ObjectRegistry::remove(ObjectId id) {
  if (id.index >= slots_.size()) return;
  Slot& slot = slots_[id.index];
  // A stale or repeated id stops here, so no slot enters free_ twice.
  if (slot.generation != id.generation || slot.object == nullptr) return;
  slot.object = nullptr;
  free_.push_back(id.index);
}

Object* ObjectRegistry::find(ObjectId id) const {
  if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace wk
