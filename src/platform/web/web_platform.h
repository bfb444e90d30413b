// Everything the browser build runs on, in one bundle: the desktop's SDL window (a WebGL 2
// canvas), GL renderer, SDL_mixer audio, SDL_ttf text and input, with the browser's own storage,
// connection, pages and language packs.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/gl_renderer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_text.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/unserved_extensions.h"
#include "platform/services/desktop_services.h"
#include "platform/web/web_packs.h"
#include "platform/web/web_storage.h"

namespace wk {

struct WebOptions {
  std::filesystem::path data_dir = "/data";
  std::filesystem::path private_dir = "/private";  // kept in IndexedDB by the page
  std::filesystem::path downloads_dir = "/downloads";
  int width = 1024;
  int height = 575;
};

// The desktop device, with the browser's connection.
class WebDevice final : public Device {
 public:
  WebDevice(const SdlWindow& window, Renderer& renderer, TextRaster& text)
      : inner_(window, renderer, text, {}) {}
  Vec2 window_size() const override { return inner_.window_size(); }
  OsKind os() const override { return inner_.os(); }
  std::string language() const override { return inner_.language(); }
  bool network_available() const override;
  std::int64_t unix_time() const override { return inner_.unix_time(); }
  bool power_saving() const override { return inner_.power_saving(); }
  void keep_screen_on(bool on) override { inner_.keep_screen_on(on); }
  void end_program() override;
  bool end_requested() const override { return false; }  // a page is closed by its tab
  void toast(std::string_view message) override { inner_.toast(message); }
  void draw_toast() { inner_.draw_toast(); }
  WorkshopData workshop_data() const override;
  void retry_workshop_data() override;

 private:
  SdlDevice inner_;
};

// Pages open in a new tab: "open_page" {"url"} with an http or https address, or {"page"} with
// one of the game's own pages, a page of the site.
class WebPages final : public Extensions {
 public:
  explicit WebPages(Extensions& inner) : inner_(inner) {}
  void request(std::string_view method, const nlohmann::json& args) override;
  nlohmann::json query(std::string_view method, const nlohmann::json& args) override {
    return inner_.query(method, args);
  }
  std::vector<AsyncMessage> take_messages() override { return inner_.take_messages(); }

 private:
  Extensions& inner_;
};

class WebPlatform {
 public:
  explicit WebPlatform(const WebOptions& options);
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  // False (already logged) when the canvas has no WebGL 2.
  bool ok() const { return window.ok() && renderer.ok(); }
  Platform& platform() { return platform_; }

  SdlWindow window;
  WebStorage storage;
  GlRenderer renderer;
  SdlAudio audio;
  SdlText text;
  SdlInput input;
  WebDevice device;
  UnservedExtensions unserved;
  WebPages pages;
  WebPackExtensions packs;
  DesktopServices services;

 private:
  Platform platform_;
};

}  // namespace wk
