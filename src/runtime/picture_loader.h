// Loading pictures from the data: files read on the game thread and decoded on two background
// threads in a screen's batch, made into textures in the order asked for.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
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

#include "platform/pixels.h"
#include "platform/renderer.h"
#include "platform/storage.h"
#include "runtime/picture.h"

namespace wk {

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

}  // namespace wk
