// The back half of a gift box: the inside and back wall, drawn behind the toy. It follows its
// front every frame and goes with it.
#pragma once

#include "game/game_object.h"

namespace wk::game {

class g8_pack_package;

class g8_pack_package_back : public GameObject {
 public:
  void on_end_step() override;
  void on_animation_end(std::string_view track) override;

  void show(std::string_view path, std::string_view cache_name);
  void play(std::string_view track, bool loop);

  Handle<g8_pack_package> front;
};

}  // namespace wk::game
