// Reading the JSON export of the animation editor, in the 3.8 and 4.x layouts, into
// SkeletonData. Parts the game does not play are counted in `skipped`; damaged parts are left
// out and described in `errors`; only a file that is not a skeleton at all gives no data.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/skeleton/json_util.h"
#include "runtime/skeleton/skeleton_data.h"

namespace wk::skel {

struct SkeletonParse {
  std::unique_ptr<SkeletonData> data;
  std::string error;
};

SkeletonParse parse_skeleton_json(std::string_view text);

// The most of each a skeleton may have; the game's own have at most a few dozen bones and slots.
inline constexpr size_t k_max_bones = 1024;
inline constexpr size_t k_max_slots = 1024;
inline constexpr size_t k_max_constraints = 256;
inline constexpr size_t k_max_events = 1024;
inline constexpr size_t k_max_skins = 256;
// Draw order keys hold a place for every slot; all of an export's together at most this many.
inline constexpr size_t k_max_draw_order_entries = 1u << 22;

// Names to indices while reading, so that every look-up takes the same time however many there
// are. The first of two equal names is the one found, as in the data's own look-ups.
class NameIndex {
 public:
  void add(const std::string& name, int index) { map_.emplace(name, index); }
  int find(std::string_view name) const {
    auto it = map_.find(std::string(name));
    return it == map_.end() ? -1 : it->second;
  }

 private:
  std::unordered_map<std::string, int> map_;
};

// Shared by the reader's two halves (json_reader.cpp: rig and skins; json_animation.cpp).
struct ReadContext {
  explicit ReadContext(SkeletonData& d) : data(d) {}
  SkeletonData& data;
  bool v4 = true;  // 4.x layout: values named "value", curves absolute per value
  std::map<std::string, int> skipped;
  NameIndex bones, slots, skins, events, ik;
  size_t draw_order_entries = 0;

  int find_bone(std::string_view name) const { return bones.find(name); }
  int find_slot(std::string_view name) const { return slots.find(name); }
  int find_skin(std::string_view name) const { return skins.find(name); }
  int find_event(std::string_view name) const { return events.find(name); }

  void error(std::string message) {
    if (data.errors.size() < 64) data.errors.push_back(std::move(message));
  }
  void skip(const std::string& what) { ++skipped[what]; }
};

void read_animations(const Json& root, ReadContext& context);

}  // namespace wk::skel
