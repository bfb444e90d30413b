// The desktop program as a person meets it: its two options and the usage for any other, one
// clear line and exit code 1 without a display, an error box without its data or without
// OpenGL, and under a virtual display
// a first window sized to the screen with the game's icon, remembered with its size and fullscreen
// across starts, F11 and Alt+Enter switching fullscreen, and a remembered place off every screen
// brought back onto one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/bot_run.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

#ifdef WORKSHOP_DESKTOP

std::string read_all(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Outcome {
  int exit_code;
  std::string out;
  std::string err;
};

Outcome run(const std::string& command) {
  wk::testing::TempDir scratch;
  const fs::path out = scratch.path() / "out.txt";
  const fs::path err = scratch.path() / "err.txt";
  const int status = std::system((command + " >" + out.string() + " 2>" + err.string()).c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128, read_all(out), read_all(err)};
}

TEST(DesktopProgram, AnswersHelpAndVersionAndRefusesEveryOtherOptionWithTheUsage) {
  const std::string program = WORKSHOP_DESKTOP;
  const Outcome help = run(program + " --help");
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_NE(help.out.find("usage: workshop [--help | --version]"), std::string::npos) << help.out;
  const Outcome version = run(program + " --version");
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.out.rfind("Toy Workshop ", 0), 0u) << version.out;
  for (const char* wrong : {"--fullscreen", "-x", "level2"}) {
    const Outcome refused = run(program + " " + wrong);
    EXPECT_EQ(refused.exit_code, 2) << wrong;
    EXPECT_NE(refused.err.find(std::string("unknown option ") + wrong), std::string::npos);
    EXPECT_NE(refused.err.find("usage: workshop"), std::string::npos);
    EXPECT_TRUE(refused.out.empty());
  }
}

TEST(DesktopProgram, WithoutADisplaySaysSoInOneLineAndExits1) {
  const Outcome o = run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 " +
                        std::string(WORKSHOP_DESKTOP));
  EXPECT_EQ(o.exit_code, 1) << o.err;
  EXPECT_NE(o.err.find("no display"), std::string::npos) << o.err;
  EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
}

#if defined(WORKSHOP_VIRTUAL_DISPLAY) && !defined(WORKSHOP_NO_WINDOW_TOOLS)

// A virtual display of its own for each run (the X server picks a free number, so the tests may
// run side by side), with these server options.
std::string virtual_display(const std::string& options) {
  return std::string("bash ") + WORKSHOP_SOURCE + "/tests/app/virtual_display.sh -s '" + options +
         "' ";
}
const std::string k_screen = "-screen 0 1920x1080x24";

TEST(DesktopProgram, AFatalErrorShowsAnErrorBoxAsWellAsTheLogAndExits1) {
  struct Case {
    const char* what;
    std::string environment;
    std::string display;  // the virtual display's options
    const char* logged;
  };
  const Case cases[] = {
      {"no data", "WORKSHOP_DATA_DIR=/nonexistent/data", k_screen,
       "data cannot be found in /nonexistent/data"},
      {"no OpenGL", "", k_screen + " -extension GLX", "it needs OpenGL 3.3"},
  };
  for (const Case& c : cases) {
    wk::testing::TempDir home;
    const fs::path log = home.path() / "log.txt";
    // The box is a window titled as the game; Return answers it and the program ends.
    const Outcome o =
        run("SESSION_LOG=" + log.string() + " XDG_DATA_HOME=" + home.path().string() + " " +
            c.environment + " timeout 60 " + virtual_display(c.display) + "bash " +
            WORKSHOP_SOURCE + "/tests/app/desktop_session.sh " + WORKSHOP_DESKTOP + " Return");
    EXPECT_NE(o.out.find("exit 1"), std::string::npos) << c.what << o.out << o.err;
    EXPECT_EQ(o.out.find("no window"), std::string::npos) << c.what << ": no error box was shown";
    EXPECT_NE(read_all(log).find(c.logged), std::string::npos) << c.what << read_all(log);
  }
}

class DesktopWindow : public ::testing::Test {
 protected:
  // One start of the program under a virtual 1920x1080 display; returns the window's size as
  // the display saw it before closing, "1920x1080" say.
  std::string session(const std::string& keys, bool window_manager = true) {
    const Outcome o = run("LIBGL_ALWAYS_SOFTWARE=1 XDG_DATA_HOME=" + home.path().string() +
                          " timeout 120 " + virtual_display(k_screen) + "bash " + WORKSHOP_SOURCE +
                          "/tests/app/desktop_session.sh " + (window_manager ? "--wm " : "") +
                          WORKSHOP_DESKTOP + " " + keys);
    EXPECT_NE(o.out.find("exit 0"), std::string::npos) << o.out << o.err;
    icon = word_after(o.out, "icon ");
    return word_after(o.out, "window ");
  }
  static std::string word_after(const std::string& text, const std::string& label) {
    const size_t at = text.find(label);
    if (at == std::string::npos) return "none";
    const size_t from = at + label.size();
    return text.substr(from, text.find_first_of(" \n", from) - from);
  }
  fs::path place_file() const { return home.path() / "workshop/workshop/window_place.txt"; }
  std::string place() const { return read_all(place_file()); }

  wk::testing::TempDir home;
  std::string icon;  // the window's icon as the desktop saw it in the last session, "128x128"
};

TEST_F(DesktopWindow, OpensLargeRemembersItselfAndSwitchesFullscreenWithF11AndAltEnter) {
  const std::string first = "x=96\ny=54\nwidth=1728\nheight=972\n";
  EXPECT_EQ(session(""), "1728x972");
  EXPECT_EQ(icon, "128x128");  // the game's icon on the window, not the desktop's default
  EXPECT_EQ(place(), first + "fullscreen=0\n");
  EXPECT_EQ(session("F11"), "1920x1080");
  EXPECT_EQ(place(), first + "fullscreen=1\n");  // the ordinary size is kept for leaving
  EXPECT_EQ(session(""), "1920x1080");           // and it comes back fullscreen
  EXPECT_EQ(session("alt+Return"), "1728x972");
  EXPECT_EQ(place(), first + "fullscreen=0\n");
}

TEST_F(DesktopWindow, AResizedWindowComesBackAtItsNewSize) {
  EXPECT_EQ(session("size:1280x720"), "1280x720");
  EXPECT_NE(place().find("width=1280\nheight=720\nfullscreen=0\n"), std::string::npos) << place();
  EXPECT_EQ(session(""), "1280x720");
  // Fullscreen and back keeps the size the person chose.
  EXPECT_EQ(session("F11 F11"), "1280x720");
}

TEST_F(DesktopWindow, APlaceOffEveryScreenIsBroughtBackAndAStrangeFileIsReplaced) {
  fs::create_directories(place_file().parent_path());
  std::ofstream(place_file()) << "x=5000\ny=3000\nwidth=800\nheight=600\nfullscreen=0\n";
  EXPECT_EQ(session("", false), "800x600");
  EXPECT_EQ(place(), "x=1120\ny=480\nwidth=800\nheight=600\nfullscreen=0\n");
  // A file that is not ours: the first window, and a good file afterwards.
  std::ofstream(place_file()) << "\x89PNG garbage";
  EXPECT_EQ(session("", false), "1728x972");
  EXPECT_EQ(place(), "x=96\ny=54\nwidth=1728\nheight=972\nfullscreen=0\n");
}

#endif
#endif

}  // namespace
