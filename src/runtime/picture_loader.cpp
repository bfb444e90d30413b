#include "runtime/picture_loader.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/memory.h"

namespace wk {

namespace {
#if WK_PICTURE_THREADS
// Two threads decode while the game thread builds the screen: a screen's pictures decode well
// within the batch's frames, and the allocator keeps few idle buffers for them.
constexpr int k_decode_threads = 2;
#endif
// Failed pictures of a batch keep their size with the stand-in's checks, up to this many pixels.
constexpr long long k_fallback_pixel_cap = 4096LL * 4096;

Pixels fallback_pixels(int width, int height) {
  Pixels p;
  p.width = width;
  p.height = height;
  p.rgba.resize(static_cast<size_t>(width) * height * 4);
  const int size = std::min(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool check = ((x / 8) + (y / 8)) % 2 == 0;
      // The cross runs corner to corner, on a square scaled to the picture.
      const int u = x * size / width;
      const int v = y * size / height;
      const bool cross = std::abs(u - v) < 3 || std::abs(u + v - size + 1) < 3;
      const bool border = x < 3 || y < 3 || x >= width - 3 || y >= height - 3;
      std::uint8_t* px = &p.rgba[(static_cast<size_t>(y) * width + x) * 4];
      if (cross || border) {
        px[0] = 255, px[1] = 255, px[2] = 255;
      } else if (check) {
        px[0] = 255, px[1] = 0, px[2] = 255;
      } else {
        px[0] = 40, px[1] = 0, px[2] = 40;
      }
      px[3] = 255;
    }
  }
  return p;
}
}  // namespace

// One picture of a batch: the file's bytes go in, its pixels and mask come out.
struct PictureLoader::Job {
  std::weak_ptr<Picture> picture;
  std::string path;
  std::vector<std::uint8_t> bytes;
  DecodeResult decoded;
  HitMask mask;
  bool premultiply = false;  // for the renderer, on the decoding thread
  bool done = false;         // under the loader's mutex
  std::string failure;       // why it has no picture of its own, once uploaded
};

PictureLoader::PictureLoader(Renderer& renderer, const Storage& storage)
    : renderer_(renderer), storage_(storage), link_(std::make_shared<Renderer*>(&renderer)) {}

PictureLoader::~PictureLoader() {
  {
    std::lock_guard lock(mutex_);
    queue_.clear();
  }
#if WK_PICTURE_THREADS
  for (auto& worker : workers_) worker.request_stop();
  wake_.notify_all();
  workers_.clear();  // joins
#endif
}

#if WK_PICTURE_THREADS
void PictureLoader::start_workers() {
  if (!workers_.empty()) return;
  for (int i = 0; i < k_decode_threads; ++i)
    workers_.emplace_back([this](std::stop_token stop) { work(stop); });
}

void PictureLoader::work(std::stop_token stop) {
  while (true) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock lock(mutex_);
      if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    decode(*job);
  }
}
#endif

void PictureLoader::decode(Job& job) {
  DecodeResult decoded = decode_image(job.bytes);
  HitMask mask;
  if (decoded.pixels) {
    mask = HitMask(*decoded.pixels);
    // What the GPU blends: spares the game thread a pass over every picture.
    if (job.premultiply) premultiply_alpha(*decoded.pixels);
  }
  {
    std::lock_guard lock(mutex_);
    job.decoded = std::move(decoded);
    job.mask = std::move(mask);
    job.bytes = {};
    job.done = true;
  }
  done_.notify_all();
}

long long PictureLoader::held_pixels() {
  long long total = 0;
  std::erase_if(held_, [&](const std::weak_ptr<Picture>& held) {
    const PictureRef picture = held.lock();
    if (!picture || picture->released) return true;
    total += static_cast<long long>(picture->width) * picture->height;
    return false;
  });
  return total;
}

void PictureLoader::hold(const PictureRef& picture) {
  if (picture) held_.push_back(picture);
}

PictureRef PictureLoader::load(std::string_view path) {
  auto bytes = storage_.read_data(path);
  if (!bytes) {
    log(LogLevel::warning, "picture ", path, ": file is missing or unreadable");
    return nullptr;
  }
  // The screen's pictures together stay within their budget, checked from the header before
  // anything is decoded.
  const std::optional<ImageSize> header = image_size(*bytes);
  if (header) {
    const long long pixels = static_cast<long long>(header->width) * header->height;
    const long long held = held_pixels();
    if (held + pixels > k_screen_pixel_budget) {
      log(LogLevel::warning, "picture ", path, ": its ", header->width, " x ", header->height,
          " pixels would take the pictures held past their budget of ", k_screen_pixel_budget,
          " pixels (", held, " held); not loaded");
      return nullptr;
    }
  }
  if (batch_open()) {
    const std::optional<ImageSize>& size = header;
    if (size && static_cast<long long>(size->width) * size->height <= k_fallback_pixel_cap) {
      auto picture = std::make_shared<Picture>();
      picture->name = std::string(path);
      picture->width = size->width;
      picture->height = size->height;
      picture->origin = {static_cast<float>(size->width / 2), static_cast<float>(size->height / 2)};
      picture->pending = true;
      picture->owner = link_;
      auto job = std::make_shared<Job>();
      job->picture = picture;
      job->path = std::string(path);
      job->bytes = std::move(*bytes);
      job->premultiply = renderer_.premultiplies();
      batch_.push_back(job);
#if WK_PICTURE_THREADS
      start_workers();
      {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
      }
      wake_.notify_one();
#else
      decode(*job);
#endif
      hold(picture);
      return picture;
    }
    // Refused or outsized headers take the ordinary path, which says why.
  }
  DecodeResult decoded = decode_image(*bytes);
  if (!decoded.pixels) {
    log(LogLevel::warning, "picture ", path, ": cannot decode (", decoded.error, ")");
    return nullptr;
  }
  PictureRef picture = from_pixels(*decoded.pixels, path);
  hold(picture);
  return picture;
}

void PictureLoader::begin_batch(int frames) {
  if (frames <= 0 || batch_open()) return;
  batch_frames_left_ = frames;
}

void PictureLoader::close_batch_if_empty() {
  if (batch_open() && batch_.empty()) batch_frames_left_ = 0;
}

void PictureLoader::next_frame() {
  if (!batch_open()) return;
  if (batch_frames_left_ == 1) {
    finish_batch();
    return;
  }
  --batch_frames_left_;
  // Pictures already decoded get their textures now, in the order asked for, so that their
  // pixels need not wait for the last frame; they stay hidden until then.
  while (uploaded_ < batch_.size()) {
    {
      std::lock_guard lock(mutex_);
      if (!batch_[uploaded_]->done) break;
    }
    upload(*batch_[uploaded_++]);
  }
}

void PictureLoader::upload(Job& job) {
  PictureRef picture = job.picture.lock();
  if (picture && !picture->released) {  // not gone or released while it decoded
    if (!job.decoded.pixels || job.decoded.pixels->width != picture->width ||
        job.decoded.pixels->height != picture->height) {
      job.failure = job.decoded.pixels ? "its size differs from its header" : job.decoded.error;
      const Pixels checks = fallback_pixels(picture->width, picture->height);
      picture->texture = renderer_.create_texture(checks, "fallback:" + job.path);
      picture->fallback = true;
    } else {
      picture->texture = renderer_.create_texture(*job.decoded.pixels, job.path);
      if (picture->texture == 0) job.failure = "the renderer could not make a texture";
    }
  }
  job.decoded = {};  // the pixels go as soon as the texture has them
}

void PictureLoader::reveal(Job& job) {
  PictureRef picture = job.picture.lock();
  if (!picture || picture->released) return;
  picture->pending = false;
  if (picture->fallback) {
    log(LogLevel::warning, "picture ", job.path, ": cannot decode (", job.failure, ")");
    if (failure_listener_) failure_listener_(job.path);
  } else if (picture->texture == 0) {
    log(LogLevel::warning, "picture ", job.path, ": ", job.failure);
    picture->released = true;
  } else {
    picture->mask = std::move(job.mask);
    ++loaded_;
  }
}

void PictureLoader::finish_batch() {
  if (!batch_open()) return;
  std::vector<std::shared_ptr<Job>> jobs = std::move(batch_);
  const size_t uploaded = uploaded_;
  batch_.clear();
  uploaded_ = 0;
  batch_frames_left_ = 0;
  for (size_t i = uploaded; i < jobs.size(); ++i) {
    {
      std::unique_lock lock(mutex_);
      done_.wait(lock, [&] { return jobs[i]->done; });
    }
    upload(*jobs[i]);
  }
  for (auto& job : jobs) reveal(*job);
  // The decoding threads' buffers are all free now; the game keeps only textures and masks.
  if (!jobs.empty()) release_free_memory();
}

PictureRef PictureLoader::from_pixels(const Pixels& pixels, std::string_view name) {
  TextureId texture = renderer_.create_texture(pixels, name);
  if (texture == 0) {
    log(LogLevel::warning, "picture ", name, ": the renderer could not make a texture");
    return nullptr;
  }
  auto picture = std::make_shared<Picture>();
  picture->name = std::string(name);
  picture->texture = texture;
  picture->width = pixels.width;
  picture->height = pixels.height;
  picture->origin = {static_cast<float>(pixels.width / 2), static_cast<float>(pixels.height / 2)};
  picture->mask = HitMask(pixels);
  picture->owner = link_;
  ++loaded_;
  return picture;
}

PictureRef PictureLoader::make_fallback(std::string_view for_path) {
  constexpr int size = 64;
  PictureRef picture =
      from_pixels(fallback_pixels(size, size), std::string("fallback:") + std::string(for_path));
  if (!picture) {
    // Even without a texture the game gets an object it can hold; it simply draws nothing.
    picture = std::make_shared<Picture>();
    picture->name = std::string("fallback:") + std::string(for_path);
    picture->width = size;
    picture->height = size;
  }
  picture->fallback = true;
  return picture;
}

void PictureLoader::release(Picture& picture) {
  if (picture.released) return;
  if (picture.texture != 0) renderer_.destroy_texture(picture.texture);
  picture.texture = 0;
  picture.released = true;
}

}  // namespace wk
