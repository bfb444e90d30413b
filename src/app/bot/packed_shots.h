// Pictures of the toys in their boxes. For each toy packed, the bot writes a picture of the open
// box on the table the moment the toy may be carried in (<toy>_box.png) and one of the toy
// standing in it (<toy>.png), so that what a child sees of the toy they made can be looked at, and
// compared with the empty box, for every toy. Beside an autoplay plan it watches the toys the plan
// packs; alone it plays by itself: it opens packaging for each of the thirteen toys in turn (the
// solid ones unpainted, the stuffed ones in their natural fabric) and packs it by touches.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/bot/autoplay.h"
#include "game/game.h"
#include "game/workshop/common/pack_toy.h"
#include "runtime/handle.h"

namespace wk::bot {

class PackedShots {
 public:
  // Writes the picture of the frame just drawn to the file; false when it could not.
  using Shoot = std::function<bool(const std::filesystem::path&)>;

  PackedShots(game::Game& game, std::filesystem::path dir, Shoot shoot, bool plays_itself);

  // Playing by itself: opens the next toy's packaging and packs it; call once before each frame.
  void before_frame(TouchDriver& driver);
  // Looks at the frame just drawn; call once after each frame.
  void after_frame();
  // Playing by itself, every toy has been pictured (or could not be reached).
  bool done() const { return plays_itself_ && next_toy_ > toy_count && !packing_; }

  // The pictures of toys in their boxes written, in order (names without ".png"), and the toys
  // the bot playing by itself could not pack.
  const std::vector<std::string>& pictures() const { return pictures_; }
  const std::vector<std::string>& missed() const { return missed_; }

  static constexpr int toy_count = 13;  // the four solid toys, then the nine stuffed ones

 private:
  bool write(const std::string& name);
  void open_next_toy();

  game::Game& game_;
  std::filesystem::path dir_;
  Shoot shoot_;
  bool plays_itself_;
  std::vector<std::string> pictures_;
  std::vector<std::string> missed_;
  std::vector<std::string> written_;  // every name written, the empty boxes' too
  Handle<game::pack_toy> box_shot_;   // the figure whose empty box is pictured
  Handle<game::pack_toy> toy_shot_;   // the figure pictured in its box
  std::string name_;                  // the picture's name for this figure
  int settled_ = 0;                   // frames the toy has stood in the box
  // Playing by itself: the toy to open next (0 before the game has started), the packaging
  // screen being played and the frames spent on it.
  int next_toy_ = 0;
  bool packing_ = false;
  std::string screen_;
  int frames_on_toy_ = 0;
};

}  // namespace wk::bot
