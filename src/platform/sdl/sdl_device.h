// Facts about the desktop machine, and the toast: a short message drawn over the bottom of the
// window for about three seconds without stopping the game.
#pragma once

#include <cstdint>
#include <string>

#include "platform/device.h"
#include "platform/renderer.h"
#include "platform/text_raster.h"

namespace wk {

class SdlWindow;

struct SdlDeviceOptions {
  OsKind os = OsKind::desktop;
  std::string language;  // empty = the system's preferred language
  bool offline = false;
};

class SdlDevice final : public Device {
 public:
  SdlDevice(const SdlWindow& window, Renderer& renderer, TextRaster& text,
            const SdlDeviceOptions& options);
  ~SdlDevice() override;
  SdlDevice(const SdlDevice&) = delete;
  SdlDevice& operator=(const SdlDevice&) = delete;

  Vec2 window_size() const override;
  OsKind os() const override { return os_; }
  std::string language() const override { return language_; }
  bool network_available() const override { return !offline_; }
  std::int64_t unix_time() const override;
  bool power_saving() const override { return !screen_kept_on_; }
  void keep_screen_on(bool on) override;
  void end_program() override { ended_ = true; }
  bool end_requested() const override { return ended_; }
  void toast(std::string_view message) override;

  // Draws the current toast on the window; the renderer calls this before presenting.
  void draw_toast();
  // The message on screen now; empty when none is.
  const std::string& current_toast() const { return message_; }

  static constexpr double k_toast_seconds = 3.0;

 private:
  bool screen_kept_on_ = false;
  void drop_toast();

  const SdlWindow& window_;
  Renderer& renderer_;
  TextRaster& text_;
  OsKind os_;
  std::string language_;
  bool offline_;
  bool ended_ = false;
  std::string message_;
  TextureId toast_texture_ = 0;
  Vec2 toast_size_;
  std::uint64_t toast_until_ms_ = 0;
};

// Two lower-case letters from a locale name like "de_AT" or "pt-BR"; "en" when it has none.
std::string language_code(std::string_view locale);

}  // namespace wk
