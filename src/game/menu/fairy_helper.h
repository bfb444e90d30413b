// The fairy: the game's hints. Hidden until a screen calls her; then she shows up with a chime,
// speaks a line and points at the place to tap, or flies from an object to where it must go.
// In the menu she also gives the introduction at double size and tells the menu when done.
#pragma once

#include <string>

#include "game/frame/fsnd.h"
#include "game/game_object.h"

namespace wk::game {

class fairy_helper : public GameObject {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_animation_end(std::string_view track) override;
  void on_operation(int operation) override;

  bool shown() const { return opacity > 0; }
  // The three ways of calling her, told apart by what is passed.
  void call_intro(std::string_view line, Handle<GameObject> creator);
  void call_point(std::string_view line, Vec2 at);
  void call_point_and_fly(std::string_view line, Vec2 at, Vec2 destination);
  void hide();

  int state = 0;  // 0 introduction, 1 point, 2 point and fly
  std::string help_snd;
  float x_dest = 0;
  float y_dest = 0;
  bool talk_end = false;
  bool move_end = false;
  bool flying = false;
  Handle<GameObject> creator;
  float spd = 20;

  // Operations others run on her.
  static constexpr int op_talk_done = 1;
  // What her creator gets when an introduction is over.
  static constexpr int op_creator_done = 15;

 private:
  void start_performance(std::string_view line);
  void play(std::string_view track, float speed);
  void play(std::string_view track) { play(track, speed_); }
  void fly_to_target();
  float speed_ = 1;
  // Her hint line while it is heard: she listens for the end of her own line only, so a line
  // of an earlier hint that gives way to this one does not end this one.
  Handle<fsnd> line_;
  bool awaiting_line_ = false;
};

// The calls screens make. Each finds the screen's fairy; with none on the screen nothing happens.
void call_fairy_help(Game& game, std::string_view line, Handle<GameObject> creator);
void call_fairy_help(Game& game, std::string_view line, float x, float y);
void call_fairy_help(Game& game, std::string_view line, float x, float y, float x_dest,
                     float y_dest);
void hide_fairy_help(Game& game);

// True while the arithmetic gate is open (her introduction's end waits for it to close).
bool parental_gate_open(Game& game);

}  // namespace wk::game
