/*
 * Holds what the workshop stages share: random praise, a latch for the end of a stage, picture
 * loading and the tray rectangle. A stage calls ClosingPraise::start first, then heard() and
 * joy_over() in either order as the two ends come. Whichever call completes the pair returns true,
 * and the stage can finish on it.
 */
#include "game/workshop/solid/workshop_common.h"

#include <string>

#include "game/frame/fsnd.h"
#include "game/game.h"

namespace wk::game {

namespace {
constexpr std::string_view praise_prefix = "inspiration_yes_";
constexpr int praise_count = 10;
constexpr std::string_view workshop_folder = "games/rm_8/";
}  // namespace

void play_praise(Game& game, Handle<GameObject> who, int operation) {
  const int n = game.engine.random().range(1, praise_count);
  snd_lfplay(game, std::string(praise_prefix) + std::to_string(n), std::move(who), operation);
}

void ClosingPraise::start(Game& game, Handle<GameObject> stage, int operation, bool with_joy) {
  if (started_) return;
  started_ = true;
  // Without joy that half counts as over from the start, so heard() alone completes the pair.
  joy_over_ = !with_joy;
  play_praise(game, std::move(stage), operation);
}

bool ClosingPraise::heard() {
  heard_ = true;
  return ready();
}

bool ClosingPraise::joy_over() {
  joy_over_ = true;
  return ready();
}

bool ClosingPraise::ready() {
  if (done_ || !started_ || !heard_ || !joy_over_) return false;
  done_ = true;
  return true;
}

PictureRef workshop_picture(Game& game, std::string_view path) {
  std::string_view short_path = path;
  // For example, "games/rm_8/filling/wool_0.png" is cached as "spr_filling/wool_0.png"; a path
  // outside the folder is kept whole after "spr_".
  if (short_path.starts_with(workshop_folder)) short_path.remove_prefix(workshop_folder.size());
  std::string name = "spr_" + std::string(short_path);
  return game.sprites.loadSprite(path, name).picture;
}

void draw_tray(Game& game, float width, float opacity, float depth, std::string_view name,
               Color colour) {
  const Globals& g = game.globals;
  Quad tray;  // no texture: a flat rectangle of the tint
  tray.source = {0, 0, width, g.view_y_end - g.view_y};
  tray.position = {g.view_x, g.view_y};
  tray.tint = colour;
  tray.opacity = opacity;
  tray.depth = depth;
  tray.debug_name = name;
  game.engine.platform().renderer.draw_quad(tray);
}

}  // namespace wk::game
