// Putting the desktop parts together.
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <string>
#include <string_view>

#include "platform/log.h"

namespace wk {

namespace {
// Builds the desktop's parts from one set of options and ties them together. Each part takes
// references to parts built before it, and platform_ presents them to the game through their
// common interfaces. The renderer calls back before presenting so that toasts land on top of the
// picture. While the window is hidden, the bundle holds the sound and feeds waiting events to the
// input.
SdlWindowOptions window_options(const SdlOptions& o) {
  SdlWindowOptions w;
  w.width = o.width;
  w.height = o.height;
  w.vsync = o.vsync;
  w.resizable = o.resizable;
  w.hidden = o.hidden;
  w.gles = o.gles;
  w.title = o.title;
  w.centred = o.centred;
  w.x = o.x;
  w.y = o.y;
  w.fullscreen = o.fullscreen;
  return w;
}

// The path is tidied as text, without looking at the disk: data_dir "game/data" gives
// "game/packs".
std::filesystem::path packs_dir(const SdlOptions& o) {
  return o.packs_dir.empty() ? (o.data_dir / ".." / "packs").lexically_normal() : o.packs_dir;
}
}  // namespace

// SDL allocates the returned string, so it is copied into the path before SDL_free. The fallback
// is relative to the current directory.
std::filesystem::path default_private_dir() {
  char* pref = SDL_GetPrefPath("workshop", "workshop");
  if (pref == nullptr) {
    log(LogLevel::warning, "no per-user folder (", SDL_GetError(),
        "); private files go to ./private");
    return std::filesystem::path("private");
  }
  std::filesystem::path dir(pref);
  SDL_free(pref);
  return dir;
}

SdlPlatform::SdlPlatform(const SdlOptions& options)
    : window(window_options(options)),
      storage(options.data_dir,
              options.private_dir.empty() ? default_private_dir() : options.private_dir),
      renderer(window),
      audio(storage, options.audio),
      text(storage, options.font_folders),
      input(window, options.record_file),
      device(window, renderer, text, {options.os, options.device_lang, options.offline}),
      pages(unserved, std::string(desktop_page_opener), storage.data_dir()),
      extensions(pages, device, {packs_dir(options), storage.private_dir()}),
      services(options.desktop_services
                   ? std::optional<DesktopServices>(std::in_place, extensions, storage, device,
                                                    DesktopServices::Options{storage.private_dir()})
                   : std::nullopt),
      platform_{
          renderer,
          audio,
          input,
          storage,
          services ? static_cast<Extensions&>(*services) : static_cast<Extensions&>(extensions),
          text,
          device} {
  // The callback keeps this object's address, which holds good because the bundle cannot be copied
  // or moved.
  renderer.set_before_present([this] { device.draw_toast(); });
}

bool SdlPlatform::rest_while_hidden() {
  if (!window.ok() || window.showing()) return false;
  log(LogLevel::info, "the window is out of sight: nothing drawn or heard until it is back");
  audio.suspend(true);
  // A quit request ends the wait even if the window never shows again. Events handled here wait in
  // the input's next frame, since no poll runs meanwhile.
  while (!window.showing() && !input.quit_requested()) {
    SDL_Event e;
    // The timeout only guards against a window manager that never says the window is back.
    if (SDL_WaitEventTimeout(&e, 1000) != 0) input.handle(e);
  }
  audio.suspend(false);
  return true;
}

bool SdlPlatform::save_screenshot(const std::filesystem::path& png) {
  auto pixels = renderer.read_window();
  // Pixels are four bytes each with alpha last, so bytes 3, 7, 11 and so on are set.
  if (!pixels) return false;
  // The window is opaque; the screenshot is too, whatever alpha the drawing left behind.
  for (size_t i = 3; i < pixels->rgba.size(); i += 4) pixels->rgba[i] = 255;
  const std::vector<std::uint8_t> bytes = encode_png(*pixels);
  if (bytes.empty()) return false;
  // The view borrows the encoded bytes without copying, so they must live until the write is done.
  const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!write_file_atomically(png, content)) {
    log(LogLevel::warning, "screenshot ", png.string(), " cannot be written");
    return false;
  }
  return true;
}

}  // namespace wk
