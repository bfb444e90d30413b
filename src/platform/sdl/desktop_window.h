// The desktop program's window conveniences, outside the game: where the window opens (sized to
// the screen the first time, then where the person left it: size, position, fullscreen, kept in
// a small file of the desktop's own beside the game's private files; a remembered place that no
// longer fits any screen is fitted again), fullscreen on F11 and Alt+Enter, the window's icon,
// and telling a person at the screen why the game cannot start.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace wk {

// A rectangle in screen points (SDL's window coordinates).
struct ScreenRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool operator==(const ScreenRect&) const = default;
};

struct WindowPlace {
  ScreenRect rect;  // the window's inside, when not fullscreen
  bool fullscreen = false;
  bool operator==(const WindowPlace&) const = default;
};

// The name of the file in the private folder.
inline constexpr std::string_view window_place_file = "window_place.txt";

// The first window on a screen whose usable area is `usable`: the largest 16:9 window that
// leaves a tenth of the area free around it, centred.
ScreenRect first_window_rect(const ScreenRect& usable);

// `remembered` as it opens on screens with these usable areas (the first is the main screen):
// unchanged when it lies wholly on one of them; otherwise shrunk to fit and moved onto the
// screen that holds its centre (the main screen when none does). No screens: unchanged.
WindowPlace fit_window_place(WindowPlace remembered, const std::vector<ScreenRect>& usable);

// "x=..\ny=..\nwidth=..\nheight=..\nfullscreen=0|1\n"; nullopt for anything else, and for a
// size below 64 or above 100000 points.
std::optional<WindowPlace> parse_window_place(std::string_view text);
std::string format_window_place(const WindowPlace& place);

// Where to open the window: the remembered place in `file` fitted to today's screens, else a
// first window on the main screen. Needs SDL's video started. nullopt when SDL knows no screen.
std::optional<WindowPlace> opening_window_place(const std::filesystem::path& file);

// Follows the window's size, position and fullscreen as they change and writes them to `file`
// when destroyed (the game closing). Sizes seen while fullscreen or maximised are not kept: the
// window comes back at its ordinary size.
class WindowPlaceKeeper {
 public:
  // `opened`: where the window was opened (its ordinary size, when it opened fullscreen).
  WindowPlaceKeeper(SDL_Window* window, std::filesystem::path file, WindowPlace opened);
  ~WindowPlaceKeeper();
  WindowPlaceKeeper(const WindowPlaceKeeper&) = delete;
  WindowPlaceKeeper& operator=(const WindowPlaceKeeper&) = delete;

  // What would be written now.
  const WindowPlace& place() const { return place_; }
  // Reads the window's state again (done on every window event).
  void update();

 private:
  static int on_event(void* self, SDL_Event* event);

  SDL_Window* window_;
  std::filesystem::path file_;
  WindowPlace place_;
};

// Desktop fullscreen on and off (F11, Alt+Enter).
void toggle_fullscreen(SDL_Window* window);

// The window's icon from a picture file (a PNG of the data folder). False, logged, when the
// file cannot be read or decoded.
bool set_window_icon(SDL_Window* window, const std::filesystem::path& png);

// Starts SDL's video and says whether it reaches a screen a person can see. SDL falls back to
// drivers that draw nowhere ("offscreen", "dummy") when no display answers; those count as no
// display unless SDL_VIDEODRIVER asks for them by name. `why` gets the reason when false.
bool display_available(std::string& why);

// An error box over the screen (on `window` when there is one) besides the log line; quietly
// nothing when there is no display to show it on.
void show_fatal_error(SDL_Window* window, const std::string& title, const std::string& message);

}  // namespace wk
