// Everything the desktop game runs on, in one bundle: window, GL renderer, SDL_mixer audio,
// SDL_ttf text, input, device and the files beside the program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_storage.h"
#include "platform/packs/pack_extensions.h"
#include "platform/pages/page_extensions.h"
#include "platform/platform.h"
#include "platform/sdl/gl_renderer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_text.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/unserved_extensions.h"
#include "platform/services/desktop_services.h"

namespace wk {

struct SdlOptions {
  std::filesystem::path data_dir;
  std::filesystem::path private_dir;  // empty = SDL's per-user folder for the game
  int width = 1024;
  int height = 575;
  bool vsync = true;
  bool resizable = true;
  bool hidden = false;
  bool gles = false;  // an OpenGL ES 3.0 context (see SdlWindowOptions)
  std::string title = "Toy Workshop";
  std::filesystem::path record_file;  // when set, what a person plays is saved as a touch script
  OsKind os = OsKind::desktop;
  std::string device_lang;  // empty = system locale
  bool offline = false;
  std::filesystem::path packs_dir;  // language packs to install; empty = <data_dir>/../packs
  // Where fonts the data folder lacks are found: an installed game's come from Debian's packages.
  std::vector<std::filesystem::path> font_folders{debian_noto_folders.begin(),
                                                  debian_noto_folders.end()};
  // The desktop's consent, analytics and store services in front of the rest. The bot brings
  // its own (with its test switches) and turns these off.
  bool desktop_services = true;
  SdlAudioOptions audio;  // which audio driver; silent for tests that must not make noise
  // Where the window opens (see SdlWindowOptions): centred unless a place is given.
  bool centred = true;
  int x = 0;
  int y = 0;
  bool fullscreen = false;
};

class SdlPlatform {
 public:
  explicit SdlPlatform(const SdlOptions& options);
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // False (already logged) when the window or OpenGL could not start; the parts then do nothing.
  bool ok() const { return window.ok() && renderer.ok(); }
  Platform& platform() { return platform_; }
  // Writes the window's picture to a PNG file: as last presented when the renderer keeps
  // presented frames, otherwise as drawn so far in this frame. False when nothing could be read
  // or written.
  bool save_screenshot(const std::filesystem::path& png);
  // Presenting waits for the display.
  bool vsync() const { return window.vsync(); }
  // While the window is minimised or hidden: holds every sound and waits for window events
  // (using no processor time) until the window shows again or is closed, then lets the sound go
  // on. False at once when the window is showing. Events that arrive meanwhile reach the next
  // frame's input as usual.
  bool rest_while_hidden();

  // In construction order; destroyed in reverse, so the window (and SDL) outlive every part.
  SdlWindow window;
  FileStorage storage;
  GlRenderer renderer;
  SdlAudio audio;
  SdlText text;
  SdlInput input;
  SdlDevice device;
  UnservedExtensions unserved;              // services the desktop does not have
  PageExtensions pages;                     // pages open in the system's browser
  PackExtensions extensions;                // the language packs, in front of them
  std::optional<DesktopServices> services;  // consent, analytics, store, in front of all

 private:
  Platform platform_;
};

// The folder for private files when none is given: SDL's per-user folder, or ./private.
std::filesystem::path default_private_dir();

}  // namespace wk
