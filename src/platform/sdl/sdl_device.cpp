// The desktop's device facts and the drawing of toasts.
#include "platform/sdl/sdl_device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <ctime>

#include "platform/log.h"
#include "platform/sdl/sdl_window.h"

namespace wk {

// Answers questions about the machine and shows one toast at a time. The language is settled once
// at construction and cut to two letters, while clock and window size are read at each call.
// toast() renders its message to a texture and sets a deadline; draw_toast() paints it until that
// passes. The texture is also freed on destruction, so the renderer must outlive this object.
std::string language_code(std::string_view locale) {
  if (locale.size() < 2) return "en";
  std::string code;
  for (size_t i = 0; i < 2; ++i) {
    const auto c = static_cast<unsigned char>(locale[i]);
    if (!std::isalpha(c)) return "en";
    code += static_cast<char>(std::tolower(c));
  }
  // "eng" or "english" is not a two-letter code.
  if (locale.size() > 2 && std::isalpha(static_cast<unsigned char>(locale[2]))) return "en";
  return code;
}

namespace {
// Only the first entry, the most preferred locale, counts. SDL_free accepts null, so a missing
// list needs no separate path.
std::string system_language() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string code = "en";
  if (locales != nullptr && locales[0].language != nullptr)
    code = language_code(locales[0].language);
  SDL_free(locales);
  return code;
}
}  // namespace

// A language from the options is cut the same way: "de_AT" becomes "de", and an unusable one
// becomes "en", not the system's language.
SdlDevice::SdlDevice(const SdlWindow& window, Renderer& renderer, TextRaster& text,
                     const SdlDeviceOptions& options)
    : window_(window),
      renderer_(renderer),
      text_(text),
      os_(options.os),
      language_(options.language.empty() ? system_language() : language_code(options.language)),
      offline_(options.offline) {}

SdlDevice::~SdlDevice() {
  drop_toast();
}

Vec2 SdlDevice::window_size() const {
  return window_.drawable_size();
}

std::int64_t SdlDevice::unix_time() const {
  return static_cast<std::int64_t>(std::time(nullptr));
}

void SdlDevice::drop_toast() {
  if (toast_texture_ != 0) renderer_.destroy_texture(toast_texture_);
  toast_texture_ = 0;
  message_.clear();
}

void SdlDevice::toast(std::string_view message) {
  log(LogLevel::info, "toast: ", message);
  drop_toast();
  message_ = std::string(message);
  TextStyle style;
  style.size = 22;
  style.color = k_white;
  style.wrap_width = 900;
  const Pixels picture = text_.render(message_, style);
  toast_texture_ = renderer_.create_texture(picture, "<toast>");
  toast_size_ = {static_cast<float>(picture.width), static_cast<float>(picture.height)};
  toast_until_ms_ = SDL_GetTicks64() + static_cast<std::uint64_t>(k_toast_seconds * 1000);
}

void SdlDevice::draw_toast() {
  if (message_.empty()) return;
  const std::uint64_t now = SDL_GetTicks64();
  // Must come before the subtraction below: both times are unsigned, so a passed deadline would
  // wrap to a huge remainder.
  if (now >= toast_until_ms_) {
    drop_toast();
    return;
  }
  // Fades out over its last third of a second.
  const float left = static_cast<float>(toast_until_ms_ - now) / 1000.0f;
  const float fade = std::clamp(left / 0.3f, 0.0f, 1.0f);
  const Vec2 window = renderer_.window_size();
  const float scale = std::clamp(window.y / 575.0f, 0.5f, 3.0f);  // readable on large windows
  const Vec2 text_size = toast_size_ * scale;
  const Vec2 padding = Vec2{20, 10} * scale;
  const Vec2 box = text_size + padding * 2;
  // In a 1024 by 575 window the scale is 1: a text of 200 by 30 gets a box of 240 by 50 with its
  // corner at 392, 501.
  const Vec2 corner{std::floor((window.x - box.x) / 2), std::floor(window.y - box.y - 24 * scale)};

  // The game's drawing may have left another target, scissor or camera set; the toast is laid out
  // in plain window pixels.
  renderer_.set_target(0);
  renderer_.set_scissor(std::nullopt);
  renderer_.set_camera({{0, 0, window.x, window.y}, {0, 0, window.x, window.y}});
  Quad back;
  back.source = {0, 0, box.x, box.y};
  back.position = corner;
  back.tint = {0.1f, 0.1f, 0.12f, 0.8f};
  back.opacity = fade;
  renderer_.draw_quad(back);
  if (toast_texture_ != 0) {
    Quad words;
    words.texture = toast_texture_;
    words.position = corner + padding;
    words.scale = {scale, scale};
    words.opacity = fade;
    renderer_.draw_quad(words);
  }
}

void SdlDevice::keep_screen_on(bool on) {
  screen_kept_on_ = on;
  if (on) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace wk
