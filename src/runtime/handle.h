// Weak references to objects. An id carries a generation, so a handle to a removed object reads
// empty instead of pointing at freed memory or at whatever object took its slot.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace wk {

class Object;

struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object
  friend bool operator==(ObjectId, ObjectId) = default;
};

// The scene's table of live objects by slot; shared with handles so they can outlive the scene.
class ObjectRegistry {
 public:
  ObjectId add(Object* object);
  void remove(ObjectId id);
  Object* find(ObjectId id) const;

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::weak_ptr<const ObjectRegistry> registry, ObjectId id)
      : registry_(std::move(registry)), id_(id) {}
  // Any handle converts to a handle of a base type.
  template <class U>
  requires std::is_base_of_v<T, U> Handle(const Handle<U>& other)
      : registry_(other.registry()), id_(other.id()) {}

  // The object, or null once it has been removed (or the scene is gone).
  T* get() const {
    auto registry = registry_.lock();
    if (!registry) return nullptr;
    return static_cast<T*>(registry->find(id_));
  }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Handle(); }
  ObjectId id() const { return id_; }
  const std::weak_ptr<const ObjectRegistry>& registry() const { return registry_; }
  friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }

 private:
  std::weak_ptr<const ObjectRegistry> registry_;
  ObjectId id_;
};

}  // namespace wk
