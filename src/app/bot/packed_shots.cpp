#include "app/bot/packed_shots.h"

#include <algorithm>

#include "app/bot/plan_packaging.h"
#include "game/frame/navigation.h"
#include "game/frame/screen_names.h"
#include "game/workshop/common/colour_helpers.h"
#include "game/workshop/packaging/g8_pack_package.h"
#include "game/workshop/solid/g8_solid_toy.h"
#include "game/workshop/solid/solid_toy_table.h"
#include "game/workshop/stuffed/g8_stuf_toy.h"
#include "game/workshop/stuffed/stuffed_toy_table.h"
#include "platform/log.h"

namespace wk::bot {

namespace {
// The toy has landed a few frames before: the picture shows it at rest in the box.
constexpr int settle_frames_in_box = 3;
// Packing one toy takes well under this (a minute); longer, and the toy is given up.
constexpr int toy_frame_limit = 3600;

std::string toy_name(Scene& scene) {
  if (const auto* solid = scene.first<game::g8_solid_toy>()) {
    if (solid->toy >= 0 && solid->toy < game::solid_toy_count)
      return std::string(game::solid_toy_names[solid->toy]);
  }
  if (const auto* stuffed = scene.first<game::g8_stuf_toy>()) {
    if (stuffed->toy >= 0 && stuffed->toy < game::stuffed_toy_count)
      return std::string(game::stuffed_toy_names[stuffed->toy]);
  }
  return "toy";
}

bool box_on_table(Scene& scene) {
  for (const auto* box : scene.all<game::g8_pack_package>())
    if (box->placed) return true;
  return false;
}
}  // namespace

PackedShots::PackedShots(game::Game& game, std::filesystem::path dir, Shoot shoot,
                         bool plays_itself)
    : game_(game), dir_(std::move(dir)), shoot_(std::move(shoot)), plays_itself_(plays_itself) {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec) log(LogLevel::error, "packed toys: cannot make the folder ", dir_.string());
}

bool PackedShots::write(const std::string& name) {
  if (!shoot_(dir_ / (name + ".png"))) {
    log(LogLevel::warning, "packed toy picture ", name, ".png could not be written");
    return false;
  }
  written_.push_back(name);
  return true;
}

void PackedShots::open_next_toy() {
  game::Globals& g = game_.globals;
  const int t = next_toy_ - 1;
  if (t < game::solid_toy_count) {
    g.solid_toy_type = t;
    g.solid_toy_parts_col.clear();  // unpainted: every part in its picture's own colours
    screen_ = "rm_8_solid_packaging";
  } else {
    const int s = t - game::solid_toy_count;
    g.toy_type = s;
    g.toy_acces_n = (s + 3) % game::choice_accessory_count;  // the giraffe in its flower
    g.toy_sel_col = game::g8_get_str_col(game::stuffed_toys[s].natural_fabric).color();
    screen_ = "rm_8_stuffed_packaging";
  }
  game::go_to_screen(game_, screen_, game::Transition::fade, game::Pictures::release);
  packing_ = true;
  frames_on_toy_ = 0;
}

void PackedShots::before_frame(TouchDriver& driver) {
  if (!plays_itself_ || done()) return;
  Scene& scene = game_.engine.scene();
  if (scene.change_pending() || game::transition_running(game_)) return;
  if (next_toy_ == 0) {
    // The start screen leads on by itself first.
    if (scene.current_screen() == game::screen_start) return;
    next_toy_ = 1;
    open_next_toy();
    return;
  }
  if (!packing_ || scene.current_screen() != screen_) return;
  const game::pack_toy* toy = scene.first<game::pack_toy>();
  const bool pictured = toy && toy_shot_.get() == toy;
  if (pictured || ++frames_on_toy_ > toy_frame_limit) {
    if (!pictured) {
      log(LogLevel::error, "packed toys: toy ", next_toy_ - 1, " was not packed on ", screen_);
      missed_.push_back(screen_ + " " + std::to_string(next_toy_ - 1));
    }
    packing_ = false;
    if (++next_toy_ <= toy_count) open_next_toy();
    return;
  }
  if (driver.idle()) queue_packing_step(scene, driver);
}

void PackedShots::after_frame() {
  Scene& scene = game_.engine.scene();
  game::pack_toy* toy = scene.first<game::pack_toy>();
  if (!toy || !toy->packing) return;
  if (box_shot_.get() != toy && toy_shot_.get() != toy) {
    // A new visit: the toy's name, made unique when the same toy comes round again.
    name_ = toy_name(scene);
    const std::string base = name_;
    for (int n = 2; std::find(written_.begin(), written_.end(), name_) != written_.end(); ++n)
      name_ = base + "_" + std::to_string(n);
  }
  if (!toy->placed) {
    settled_ = 0;
    // The box stands open and the toy may now be carried in: the empty box.
    if (box_shot_.get() != toy && toy->mt_enable && box_on_table(scene)) {
      box_shot_ = scene.handle_of(*toy);
      write(name_ + "_box");
    }
    return;
  }
  if (toy_shot_.get() == toy || ++settled_ < settle_frames_in_box) return;
  toy_shot_ = scene.handle_of(*toy);
  if (write(name_)) pictures_.push_back(name_);
}

}  // namespace wk::bot
