#include "runtime/picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/log.h"
#include "platform/memory.h"

namespace wk {

HitMask::HitMask(const Pixels& pixels, std::uint8_t threshold)
    : width_(pixels.width), height_(pixels.height) {
  if (pixels.empty()) return;
  const size_t count = static_cast<size_t>(width_) * height_;
  bits_.assign((count + 63) / 64, 0);
  // Sixty-four pixels to a word, walking the alpha bytes in order: pictures are made while a
  // screen is being built.
  const std::uint8_t* alpha = pixels.rgba.data() + 3;
  for (size_t word = 0; word < bits_.size(); ++word) {
    const size_t n = std::min<size_t>(64, count - word * 64);
    std::uint64_t bits = 0;
    for (size_t b = 0; b < n; ++b, alpha += 4)
      bits |= static_cast<std::uint64_t>(*alpha > threshold) << b;
    bits_[word] = bits;
  }
}

bool HitMask::hit(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  const size_t i = static_cast<size_t>(y) * width_ + x;
  return (bits_[i / 64] >> (i % 64)) & 1u;
}

bool Picture::hit_texel(float x, float y) const {
  if (!usable()) return false;
  if (mask.width() == 0) return x >= 0 && y >= 0 && x < width && y < height;
  return mask.hit(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

Picture::~Picture() {
  if (released || texture == 0) return;
  if (auto renderer = owner.lock()) (*renderer)->destroy_texture(texture);
}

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

namespace {
constexpr float k_deg = std::numbers::pi_v<float> / 180.0f;

// Design-space corner of a texel point, for a picture drawn at position/scale/angle.
Vec2 transform(Vec2 texel, const Picture& pic, Vec2 position, Vec2 scale, float angle) {
  const float lx = (texel.x - pic.origin.x) * scale.x;
  const float ly = (texel.y - pic.origin.y) * scale.y;
  const float c = std::cos(angle * k_deg);
  const float s = std::sin(angle * k_deg);
  // Counterclockwise on a y-down screen.
  return {position.x + lx * c + ly * s, position.y - lx * s + ly * c};
}
}  // namespace

void draw_picture(Renderer& renderer, const Picture& picture, const PictureDraw& how) {
  if (!picture.usable()) return;
  Quad q;
  q.texture = picture.texture;
  q.source = {0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)};
  q.position = how.position;
  q.origin = picture.origin;
  q.scale = how.scale;
  q.angle = how.angle;
  q.tint = how.tint;
  q.opacity = how.opacity;
  q.blend = how.blend;
  q.depth = how.depth;
  q.debug_name = picture.name;
  renderer.draw_quad(q);
}

Rect picture_bounds(const Picture& picture, Vec2 position, Vec2 scale, float angle) {
  const Vec2 corners[4] = {
      transform({0, 0}, picture, position, scale, angle),
      transform({static_cast<float>(picture.width), 0}, picture, position, scale, angle),
      transform({0, static_cast<float>(picture.height)}, picture, position, scale, angle),
      transform({static_cast<float>(picture.width), static_cast<float>(picture.height)}, picture,
                position, scale, angle)};
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (const Vec2& c : corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool picture_hit(const Picture& picture, Vec2 position, Vec2 scale, float angle, Vec2 point,
                 bool precise) {
  if (!picture.usable() && !picture.fallback) return false;
  if (!precise) return picture_bounds(picture, position, scale, angle).contains(point);
  if (scale.x == 0 || scale.y == 0) return false;
  // Undo the drawing transform to find the texel under the point.
  const float dx = point.x - position.x;
  const float dy = point.y - position.y;
  const float c = std::cos(angle * k_deg);
  const float s = std::sin(angle * k_deg);
  const float lx = dx * c - dy * s;
  const float ly = dx * s + dy * c;
  return picture.hit_texel(lx / scale.x + picture.origin.x, ly / scale.y + picture.origin.y);
}

}  // namespace wk
