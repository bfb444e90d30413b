// A picture on the GPU with the facts the game needs about it: size, origin, a per-pixel hit mask.
//
// Pictures are shared (std::shared_ptr). Releasing one frees its texture and marks it released;
// anything still holding it then draws nothing and hits nothing, instead of touching freed memory.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// A browser build without threads (whose C++ library has no std::jthread either) decodes a
// batch's pictures on the game thread as they are asked for; the batch still ends on its frame.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define WK_PICTURE_THREADS 0
#else
#define WK_PICTURE_THREADS 1
#endif

#include "platform/geometry.h"
#include "platform/pixels.h"
#include "platform/renderer.h"
#include "platform/storage.h"

namespace wk {

// One bit a pixel: set where the picture's alpha is above the hit threshold.
class HitMask {
 public:
  HitMask() = default;
  HitMask(const Pixels& pixels, std::uint8_t threshold = 8);
  bool hit(int x, int y) const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint64_t> bits_;
};

struct Picture {
  Picture() = default;
  ~Picture();  // frees the texture if nobody released it (and the renderer is still there)
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  std::string name;  // the path it came from, or a made-up name for generated pictures
  TextureId texture = 0;
  int width = 0;
  int height = 0;
  Vec2 origin;  // texels from the top-left corner
  bool fallback = false;
  bool released = false;
  // Still being decoded in the background: it has its size but draws nothing and hits nothing
  // until the loader finishes its batch.
  bool pending = false;
  HitMask mask;
  // Touch box shared by every draggable object showing this picture (set_bbox), in texels from
  // the picture's top-left corner; it may reach beyond the picture. Unset: the picture's rectangle.
  std::optional<Rect> touch_rect;
  std::weak_ptr<Renderer*> owner;  // the renderer that holds the texture, while it exists

  bool usable() const { return !released && !pending && texture != 0; }
  // Local texel coordinates (origin already subtracted back out): is that pixel solid?
  bool hit_texel(float x, float y) const;
};

using PictureRef = std::shared_ptr<Picture>;

// The most pixels the pictures loaded from files may hold at once (a screen's pictures are all
// released when it goes): 16 million, over four times what the busiest screen holds (3.5 million).
inline constexpr long long k_screen_pixel_budget = 16LL * 1000 * 1000;

// Makes pictures from files and from pixels. Knows nothing of cache names; the game's sprite
// store (loadSprite) keeps those.
//
// Decoding a screen's pictures is the slowest part of building it, so a screen change may open a
// batch: while it is open, load() reads the file and its size on the game thread and leaves the
// decoding to background threads. The batch finishes a fixed number of frames later (whatever the
// threads' speed, so the game plays the same frames on every machine): each picture then becomes
// usable with its hit mask. Textures are made in the order asked for, as pictures are decoded.
class PictureLoader {
 public:
  PictureLoader(Renderer& renderer, const Storage& storage);
  ~PictureLoader();  // pictures still held elsewhere stop referring to the renderer
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;

  // Reads and decodes a data file. Null on failure, after one warning naming the path and why.
  // In a batch a picture whose file reads and whose size is sound comes back pending; one that
  // then fails to decode gets the stand-in's checks at its size when the batch finishes.
  PictureRef load(std::string_view path);
  PictureRef from_pixels(const Pixels& pixels, std::string_view name);
  // A new, clearly marked stand-in (magenta and black checks with a cross). Never shared.
  PictureRef make_fallback(std::string_view for_path);
  void release(Picture& picture);

  // Opens a batch that finishes `frames` calls of next_frame() from now; a batch already open
  // keeps its own end.
  void begin_batch(int frames);
  bool batch_open() const { return batch_frames_left_ > 0; }
  // Counts a frame of an open batch down; the last one finishes the batch.
  void next_frame();
  // A batch that was opened but asked for nothing has nothing to wait for.
  void close_batch_if_empty();
  // Pictures of the open batch.
  size_t batch_size() const { return batch_.size(); }

  // Told the path of every picture whose decoding failed in a batch (the sprite store notes
  // them as missing). Whoever sets it clears it before going away.
  void set_failure_listener(std::function<void(std::string_view path)> listener) {
    failure_listener_ = std::move(listener);
  }

  Renderer& renderer() { return renderer_; }
  // Pixels of the pictures loaded from files that are still held and not released.
  long long held_pixels();
  std::uint64_t pictures_loaded() const { return loaded_; }

 private:
  struct Job;
  // Waits for every picture of the batch and makes it usable. Nothing happens when none is open.
  void finish_batch();
#if WK_PICTURE_THREADS
  void start_workers();
  void work(std::stop_token stop);
#endif
  void decode(Job& job);  // on a decoding thread, or on the game thread without threads
  void upload(Job& job);  // its texture, hidden
  void reveal(Job& job);  // usable, with its mask
  void hold(const PictureRef& picture);

  Renderer& renderer_;
  const Storage& storage_;
  std::shared_ptr<Renderer*> link_;
  std::uint64_t loaded_ = 0;
  std::vector<std::weak_ptr<Picture>> held_;  // loaded from files, counted against the budget

  int batch_frames_left_ = 0;
  std::vector<std::shared_ptr<Job>> batch_;  // in the order asked for
  size_t uploaded_ = 0;                      // batch_[0, uploaded_) have their textures
  std::function<void(std::string_view)> failure_listener_;
  std::mutex mutex_;
  std::condition_variable_any wake_;  // workers: a job is queued
  std::condition_variable done_;      // game thread: a job is done
  std::deque<std::shared_ptr<Job>> queue_;
#if WK_PICTURE_THREADS
  std::vector<std::jthread> workers_;  // last: they stop and join before the rest goes
#endif
};

// Draws a picture with its origin at `position`.
struct PictureDraw {
  Vec2 position;
  Vec2 scale{1, 1};
  float angle = 0;
  Color tint = k_white;
  float opacity = 1;
  float depth = 0;
  BlendMode blend = BlendMode::normal;
};
void draw_picture(Renderer& renderer, const Picture& picture, const PictureDraw& how);

// The axis-aligned box a picture covers when drawn that way (rotation included).
Rect picture_bounds(const Picture& picture, Vec2 position, Vec2 scale, float angle);
// Whether a point in design units lies on the picture drawn that way; `precise` tests the mask.
bool picture_hit(const Picture& picture, Vec2 position, Vec2 scale, float angle, Vec2 point,
                 bool precise);

}  // namespace wk
