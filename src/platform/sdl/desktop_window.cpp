// The desktop window's place, fullscreen, icon, and the messages shown when the game cannot start.
#include "platform/sdl/desktop_window.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <sstream>

#include "platform/file_storage.h"
#include "platform/log.h"
#include "platform/pixels.h"

namespace wk {

namespace {

// Remembered sides outside these two limits are refused by parse_window_place, and update() does
// not keep a window below the smaller one.
constexpr int k_smallest_window = 64;
// Also bounds remembered positions in both directions, so a sum such as x + w stays within 200000,
// far inside an int.
constexpr int k_largest_window = 100000;

// Edges may touch: a window 1920 wide at x = 0 is inside an area 1920 wide.
bool inside(const ScreenRect& r, const ScreenRect& area) {
  return r.x >= area.x && r.y >= area.y && r.x + r.w <= area.x + area.w &&
         r.y + r.h <= area.y + area.h;
}

// The right and bottom edges are left out, so with two screens side by side, each 1920 wide, x =
// 1920 belongs to the second one only.
bool holds_point(const ScreenRect& area, int x, int y) {
  return x >= area.x && y >= area.y && x < area.x + area.w && y < area.y + area.h;
}

// Prefers the area free of panels and docks, falls back to the full bounds, and skips a screen
// that gives neither. An SDL error makes the count negative, which yields an empty list.
std::vector<ScreenRect> usable_screens() {
  std::vector<ScreenRect> out;
  const int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(i, &r) != 0 && SDL_GetDisplayBounds(i, &r) != 0) continue;
    if (r.w > 0 && r.h > 0) out.push_back({r.x, r.y, r.w, r.h});
  }
  return out;
}

}  // namespace

// The largest 16:9 window within nine tenths of the area, centred. For 1000 x 1000 the width is
// min(900, 1600) = 900 and the height 900 * 9 / 16 = 506, placed at 50, 247 from the area's
// corner.
ScreenRect first_window_rect(const ScreenRect& usable) {
  const double room_w = usable.w * 0.9;
  const double room_h = usable.h * 0.9;
  int w = static_cast<int>(std::min(room_w, room_h * 16.0 / 9.0));
  w -= w % 2;
  int h = w * 9 / 16;
  // On a very small area the shape is given up and the window takes all of it, at least 1 x 1 so
  // that the size stays valid.
  if (w < k_smallest_window || h < k_smallest_window) {
    w = std::max(1, usable.w);
    h = std::max(1, usable.h);
  }
  return {usable.x + (usable.w - w) / 2, usable.y + (usable.h - h) / 2, w, h};
}

// Only the rectangle is ever changed; the fullscreen flag passes through. A window wholly inside
// one screen keeps its place, and without screens there is nothing to fit to.
WindowPlace fit_window_place(WindowPlace remembered, const std::vector<ScreenRect>& usable) {
  if (usable.empty()) return remembered;
  ScreenRect& r = remembered.rect;
  for (const ScreenRect& area : usable)
    if (inside(r, area)) return remembered;
  const int cx = r.x + r.w / 2;
  const int cy = r.y + r.h / 2;
  // The screen holding the window's centre wins; the first one serves when the centre is on none,
  // as after a monitor was unplugged.
  const ScreenRect* screen = &usable.front();
  for (const ScreenRect& area : usable) {
    if (holds_point(area, cx, cy)) {
      screen = &area;
      break;
    }
  }
  if (r.w > screen->w || r.h > screen->h) {
    // Too big for the screen it is on: the first window's size there.
    r = first_window_rect(*screen);
    return remembered;
  }
  // The size test above keeps each upper bound at or above its lower one, as std::clamp requires.
  // An 800 x 600 window at 3000, 100 on a single 1920 x 1080 screen moves to x = 1920 - 800 = 1120
  // and keeps y = 100.
  r.x = std::clamp(r.x, screen->x, screen->x + screen->w - r.w);
  r.y = std::clamp(r.y, screen->y, screen->y + screen->h - r.h);
  return remembered;
}

// Strict on purpose of all or nothing: the five keys may come in any order, but each must appear
// exactly once with a whole number. Blank lines and "\r\n" endings are accepted.
std::optional<WindowPlace> parse_window_place(std::string_view text) {
  WindowPlace place;
  int* const fields[] = {&place.rect.x, &place.rect.y, &place.rect.w, &place.rect.h};
  const std::string_view names[] = {"x", "y", "width", "height"};
  bool seen[5] = {};
  int fullscreen = 0;
  while (!text.empty()) {
    // A last line without a newline makes find return npos, which min turns into the rest of the
    // text.
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view key = line.substr(0, eq);
    const std::string_view value = line.substr(eq + 1);
    int number = 0;
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The number must use up the whole value, so "640px" and an empty value both fail.
    if (ec != std::errc() || ptr != value.data() + value.size()) return std::nullopt;
    // Slot 4 belongs to "fullscreen". An unknown key also stays at 4, so the name is tested before
    // the slot is used.
    size_t which = 4;
    for (size_t i = 0; i < 4; ++i)
      if (key == names[i]) which = i;
    if (which == 4 && key != "fullscreen") return std::nullopt;
    if (seen[which]) return std::nullopt;
    seen[which] = true;
    if (which < 4) {
      *fields[which] = number;
    } else {
      fullscreen = number;
    }
  }
  for (bool s : seen)
    if (!s) return std::nullopt;
  if (fullscreen != 0 && fullscreen != 1) return std::nullopt;
  for (int size : {place.rect.w, place.rect.h})
    if (size < k_smallest_window || size > k_largest_window) return std::nullopt;
  // Positions far beyond any screen are refitted, but must not overflow doing it.
  for (int at : {place.rect.x, place.rect.y})
    if (at < -k_largest_window || at > k_largest_window) return std::nullopt;
  place.fullscreen = fullscreen == 1;
  return place;
}

// Writes the five keys that parse_window_place demands; a key added or renamed here must change
// there too.
std::string format_window_place(const WindowPlace& place) {
  std::ostringstream out;
  out << "x=" << place.rect.x << "\ny=" << place.rect.y << "\nwidth=" << place.rect.w
      << "\nheight=" << place.rect.h << "\nfullscreen=" << (place.fullscreen ? 1 : 0) << '\n';
  return out.str();
}

// Needs SDL's video part running, since no screens means nullopt. A file that cannot be read gives
// the first size silently, one that cannot be parsed gives it with a warning.
std::optional<WindowPlace> opening_window_place(const std::filesystem::path& file) {
  const std::vector<ScreenRect> screens = usable_screens();
  if (screens.empty()) return std::nullopt;
  // A private file like the game's others, with their size limit.
  if (const auto bytes = read_file_bytes(file, k_private_read_limit)) {
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (const auto remembered = parse_window_place(text)) {
      return fit_window_place(*remembered, screens);
    }
    log(LogLevel::warning, "the window's place in ", file.string(),
        " cannot be read; the window opens at its first size");
  }
  return WindowPlace{first_window_rect(screens.front()), false};
}

// SDL holds a bare pointer to this object from here on, so it must stay at one address, and the
// window must outlive it because the destructor still queries it. A null window turns the keeper
// off.
WindowPlaceKeeper::WindowPlaceKeeper(SDL_Window* window, std::filesystem::path file,
                                     WindowPlace opened)
    : window_(window), file_(std::move(file)), place_(opened) {
  if (window_ == nullptr) return;
  update();
  SDL_AddEventWatch(&WindowPlaceKeeper::on_event, this);
}

WindowPlaceKeeper::~WindowPlaceKeeper() {
  if (window_ == nullptr) return;
  // The watch goes first, so no later event can reach an object being destroyed; then the final
  // state is read and saved.
  SDL_DelEventWatch(&WindowPlaceKeeper::on_event, this);
  update();
  if (!write_file_atomically(file_, format_window_place(place_))) {
    log(LogLevel::warning, "the window's place cannot be kept in ", file_.string());
  }
}

// The fullscreen flag is always refreshed, but the rectangle only in the plain windowed state. A
// game closed in fullscreen thus still remembers the size to return to.
void WindowPlaceKeeper::update() {
  const Uint32 flags = SDL_GetWindowFlags(window_);
  place_.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
  if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED |
                SDL_WINDOW_HIDDEN)) != 0) {
    return;
  }
  ScreenRect r;
  SDL_GetWindowPosition(window_, &r.x, &r.y);
  SDL_GetWindowSize(window_, &r.w, &r.h);
  // The position is the inside's; a window opened there gets its frame there, so the frame's
  // corner is kept (or every start would move the window down by its title bar).
  int top = 0;
  int left = 0;
  // With a title bar 30 high and the inside at y = 130, 100 is kept. If the borders are unknown,
  // the position stays as read.
  if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
    r.x -= left;
    r.y -= top;
  }
  if (r.w >= k_smallest_window && r.h >= k_smallest_window) place_.rect = r;
}

// Runs as events are added to SDL's queue, without the game's loop passing them on. SDL ignores a
// watch's return value, so 0 filters nothing.
int WindowPlaceKeeper::on_event(void* self, SDL_Event* event) {
  auto* keeper = static_cast<WindowPlaceKeeper*>(self);
  if (event->type == SDL_WINDOWEVENT &&
      event->window.windowID == SDL_GetWindowID(keeper->window_)) {
    keeper->update();
  }
  return 0;
}

void toggle_fullscreen(SDL_Window* window) {
  if (window == nullptr) return;
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  // The desktop kind of fullscreen keeps the screen's current resolution instead of switching
  // modes.
  if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    log(LogLevel::warning, "fullscreen cannot be changed: ", SDL_GetError());
  }
}

bool set_window_icon(SDL_Window* window, const std::filesystem::path& png) {
  if (window == nullptr) return false;
  const auto bytes = read_file_bytes(png);
  if (!bytes) {
    log(LogLevel::warning, "no window icon at ", png.string());
    return false;
  }
  DecodeResult decoded = decode_image(*bytes);
  if (!decoded.pixels || decoded.pixels->empty()) {
    log(LogLevel::warning, "the window icon ", png.string(), " cannot be read: ", decoded.error);
    return false;
  }
  Pixels& p = *decoded.pixels;
  // The surface borrows the pixels, so `decoded` must live until it is freed. RGBA32 means the
  // byte order R, G, B, A on any machine, as decode_image delivers it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(p.rgba.data(), p.width, p.height, 32,
                                                            p.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    log(LogLevel::warning, "the window icon cannot be made: ", SDL_GetError());
    return false;
  }
  SDL_SetWindowIcon(window, surface);  // SDL copies the pixels
  SDL_FreeSurface(surface);
  return true;
}

// On success the video part is left running for the caller; each failure after its start shuts it
// down again. `why` is set only when the answer is false.
bool display_available(std::string& why) {
  // Without a Wayland session SDL's Wayland driver only prints a complaint of its own before
  // the next driver is tried; the X11 and console drivers are left to try.
  if (SDL_getenv("SDL_VIDEODRIVER") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why = std::string("no display was found (") + SDL_GetError() + ")";
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver != nullptr ? driver : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const bool invisible = name == "offscreen" || name == "dummy" || name.empty();
  // A driver that shows nothing counts as no display unless SDL_VIDEODRIVER names it, so a run
  // with "dummy" asked for passes.
  if (invisible && (asked == nullptr || std::strstr(asked, name.c_str()) == nullptr)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    why = "no display was found (is DISPLAY or WAYLAND_DISPLAY set?)";
    return false;
  }
  if (SDL_GetNumVideoDisplays() < 1) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    why = "the display reports no screen";
    return false;
  }
  return true;
}

void show_fatal_error(SDL_Window* window, const std::string& title, const std::string& message) {
  // Logged first, so the message is kept even if no box can be shown.
  log(LogLevel::error, message);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), window);
}

}  // namespace wk
