// Loading pictures and skeletal animations by path, cached under a name for the current screen.
//
// Every picture loaded here joins the release queue; a screen change through the transition
// releases the whole queue, so only the current screen's pictures stay in memory. A file that
// cannot be loaded gives a clearly marked stand-in, which is never cached: the next request tries
// the file again.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine.h"
#include "runtime/picture.h"
#include "runtime/skeleton/skeleton.h"

namespace wk::game {

// Origin choices for loadSprite: left/top edge, centre, right/bottom edge; other numbers are
// pixels.
inline constexpr float origin_edge_start = 0;
inline constexpr float origin_centre = 1;
inline constexpr float origin_edge_end = 2;

struct Sprite {
  PictureRef picture;                      // one-frame pictures
  std::shared_ptr<SkeletonData> skeleton;  // ".json" paths; null data still plays (fallback timing)
  bool is_skeleton = false;
  bool fallback = false;
};

class SpriteStore {
 public:
  explicit SpriteStore(Engine& engine);
  ~SpriteStore();
  SpriteStore(const SpriteStore&) = delete;
  SpriteStore& operator=(const SpriteStore&) = delete;

  Sprite loadSprite(std::string_view path, std::string_view name, float x_origin = origin_centre,
                    float y_origin = origin_centre);
  // The cached sprite of that name, if it is loaded and not released (nothing is loaded).
  const Sprite* find(std::string_view name) const;
  PictureRef picture(std::string_view name) const;

  // Pictures made elsewhere (text, masks, captures) released with the rest.
  void add_to_release_queue(PictureRef picture);
  void FreeRes();

  size_t release_queue_size() const { return load_res.size() + skeleton_res_.size(); }
  // Paths that failed to load since start, in order, without repeats (the bot reports them).
  const std::vector<std::string>& missing() const { return missing_; }

 private:
  bool usable(const Sprite& sprite) const;
  void note_missing(std::string_view path);

  Engine& engine_;
  std::map<std::string, Sprite, std::less<>> cache_;
  std::vector<PictureRef> load_res;
  std::vector<std::shared_ptr<SkeletonData>> skeleton_res_;
  std::vector<std::string> missing_;
};

}  // namespace wk::game
