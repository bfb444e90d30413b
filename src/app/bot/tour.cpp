#include "app/bot/tour.h"

#include <algorithm>
#include <sstream>

#include "game/frame/btn_pause.h"
#include "game/frame/modal_window.h"
#include "game/frame/navigation.h"
#include "game/frame/navigation_table.h"
#include "game/frame/pause.h"
#include "game/menu/btn_parental.h"
#include "game/menu/menu_ch_door.h"
#include "game/parents/cap_btn.h"
#include "game/parents/captcha.h"
#include "game/screens.h"
#include "game/ui/dialogs/dlg.h"
#include "platform/file_storage.h"
#include "platform/html_text.h"
#include "platform/log.h"

namespace wk::bot {

namespace {
// A step that has not finished in this many frames (half a minute) has failed.
constexpr std::int64_t k_step_limit = 1800;
// Frames to let a screen's entrance animations play before its picture.
constexpr int k_settle = 120;

}  // namespace

Tour::Tour(game::Game& game, std::filesystem::path dir, Shoot shoot)
    : game_(game), dir_(std::move(dir)), shoot_(std::move(shoot)) {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec) log(LogLevel::error, "tour: cannot make the folder ", dir_.string(), ": ", ec.message());
  plan();
}

Tour::Step Tour::go(std::string screen) {
  return [this, screen](TouchDriver&) {
    // A transition still running takes the request as its next one.
    game::go_to_screen(game_, screen, game::Transition::fade, game::Pictures::release);
    return true;
  };
}

Tour::Step Tour::arrive(std::string screen, int settle_frames) {
  return [this, screen, settle_frames](TouchDriver&) {
    Scene& scene = game_.engine.scene();
    if (countdown_ < 0) {
      if (scene.current_screen() != screen || game::transition_running(game_) ||
          scene.change_pending()) {
        return false;
      }
      countdown_ = settle_frames;
    }
    if (countdown_-- > 0) return false;
    countdown_ = -1;
    return true;
  };
}

Tour::Step Tour::wait(int frames) {
  return [this, frames](TouchDriver&) {
    if (countdown_ < 0) countdown_ = frames;
    if (countdown_-- > 0) return false;
    countdown_ = -1;
    return true;
  };
}

Tour::Step Tour::shot(std::string name) {
  return [this, name](TouchDriver&) {
    pending_shot_ = name;
    return true;
  };
}

Tour::Step Tour::call(std::function<void()> what) {
  return [what = std::move(what)](TouchDriver&) {
    what();
    return true;
  };
}

Tour::Step Tour::tap_first(std::function<const Object*()> find) {
  return [find = std::move(find)](TouchDriver& driver) {
    if (!driver.idle()) return false;
    const Object* target = find();
    if (!target) return false;
    driver.tap(target->pos);
    return true;
  };
}

void Tour::plan() {
  using std::string;
  // Objects are looked up when a step runs, on the scene of that moment.
  auto sc = [this]() -> Scene& { return game_.engine.scene(); };
  const string menu(game::screen_menu);

  // The start screen leads on by itself: its picture is taken while it plays.
  stops_.push_back({string(game::screen_start),
                    {arrive(string(game::screen_start), 30), shot(string(game::screen_start))}});
  stops_.push_back({menu, {go(menu), arrive(menu, k_settle), shot(menu)}});
  for (const char* kind : {"exit", "no_inet", "start_lang", "clear_shelf"}) {
    const string name = string("dialog_") + kind;
    stops_.push_back({name,
                      {arrive(menu, 10), call([this, kind] { game_.open_dialog(kind); }), wait(60),
                       shot(name), call([sc] { game::close_every_dialog(sc()); }), wait(20)}});
  }
  // The parents' gate as a parent meets it, answered right, into the parents' area.
  stops_.push_back(
      {"parents_gate",
       {arrive(menu, 10),
        // The hall answers touch once the fairy's introduction is over.
        [sc](TouchDriver&) {
          const auto doors = sc().all<game::menu_ch_door>();
          return !doors.empty() && !game::dialog_open(sc()) &&
                 std::all_of(doors.begin(), doors.end(),
                             [](const game::menu_ch_door* d) { return d->mt_enable; });
        },
        tap_first([sc]() -> const Object* { return sc().first<game::btnParental>(); }),
        [sc](TouchDriver&) { return game::gate_open(sc()) && !sc().all<game::capBtn>().empty(); },
        wait(60), shot("parents_gate"), tap_first([sc]() -> const Object* {
          game::captcha* gate = sc().first<game::captcha>();
          for (game::capBtn* b : sc().all<game::capBtn>())
            if (gate && b->num == gate->num3) return b;
          return nullptr;
        })}});
  const string parental(game::screen_parental);
  stops_.push_back({parental, {arrive(parental, k_settle), shot(parental)}});
  const string language(game::screen_language);
  stops_.push_back({language, {go(language), arrive(language, k_settle), shot(language)}});
  // The age gate comes before the hall when the consent service asks for it.
  const string age(game::screen_age_input);
  stops_.push_back(
      {age,
       {call([this] { game_.globals.show_age_window = game::Globals::AgeGate::asked; }), go(menu),
        arrive(age, k_settle), shot(age)}});
  for (const game::ScreenRow& screen : game::screen_table()) {
    if (screen.next.empty()) continue;  // the stages, in the order the workshops play them
    const string name(screen.name);
    stops_.push_back({name, {go(name), arrive(name, k_settle), shot(name)}});
    if (name == "rm_8_solid_0") {
      // The pause, by its button, and back to the stage by "play".
      const string pause(game::screen_pause);
      stops_.push_back(
          {pause,
           {tap_first([sc]() -> const Object* { return sc().first<game::btnPause>(); }),
            arrive(pause, 60), shot(pause), tap_first([sc]() -> const Object* {
              game::pause* p = sc().first<game::pause>();
              return p ? p->pPlay.get() : nullptr;
            }),
            arrive(name, 10)}});
    }
  }
  stops_.push_back({"end", {go(menu), arrive(menu, 10)}});
}

void Tour::before_frame(TouchDriver& driver) {
  while (!done()) {
    Stop& stop = stops_[stop_];
    if (step_ >= stop.steps.size()) {
      ++stop_;
      step_ = 0;
      step_frames_ = 0;
      continue;
    }
    if (step_frames_++ > k_step_limit) {
      log(LogLevel::error, "tour: ", stop.name, " not reached (stuck at step ", step_, " on ",
          game_.engine.scene().current_screen(), ")");
      missed_.push_back(stop.name);
      ++stop_;
      step_ = 0;
      step_frames_ = 0;
      countdown_ = -1;
      continue;
    }
    if (!stop.steps[step_](driver)) return;
    ++step_;
    step_frames_ = 0;
    // A shot waits for the frame to be drawn; everything else may go on in this frame.
    if (!pending_shot_.empty()) return;
  }
}

void Tour::after_frame() {
  // The transition screen is passed through in a frame or two, and the transition then plays on
  // over the next screen: its picture is the scene's drawing halfway into the first transition.
  if (!game::transition_running(game_)) {
    swap_frames_ = 0;
  } else if (!swap_shot_ && ++swap_frames_ == 12 && pending_shot_.empty()) {
    swap_shot_ = true;
    pending_shot_ = std::string(game::screen_swap);
  }
  if (pending_shot_.empty()) return;
  const std::string name = std::move(pending_shot_);
  pending_shot_.clear();
  if (shoot_(dir_ / (name + ".png"))) {
    pictures_.push_back(name);
  } else {
    log(LogLevel::error, "tour: the picture of ", name, " could not be written");
    missed_.push_back(name);
  }
}

bool Tour::write_index() const {
  std::ostringstream html;
  html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Every screen</title>\n"
       << "<style>body{font-family:sans-serif;background:#333;color:#eee}"
       << "figure{display:inline-block;margin:8px}img{width:320px;border:1px solid #888}"
       << "figcaption{text-align:center}</style></head><body>\n<h1>Every screen</h1>\n";
  for (const std::string& name : pictures_) {
    const std::string n = html_escaped(name);
    html << "<figure><a href=\"" << n << ".png\"><img src=\"" << n << ".png\" alt=\"" << n
         << "\"></a><figcaption>" << n << "</figcaption></figure>\n";
  }
  if (!missed_.empty()) {
    html << "<h2>Not reached</h2>\n<ul>\n";
    for (const std::string& name : missed_) html << "<li>" << html_escaped(name) << "</li>\n";
    html << "</ul>\n";
  }
  html << "</body></html>\n";
  return write_file_atomically(dir_ / "index.html", html.str());
}

}  // namespace wk::bot
