// The game's built-in sounds: effects and the two music loops, each with what it should sound
// like, so the asset kit can make it. A sound counts as music when its name contains "msc".
#pragma once

#include <array>
#include <string_view>

namespace wk::game {

enum class SoundCharacter {
  music_menu,      // gentle loop, major key
  music_workshop,  // busier loop, still soft
  jingle,          // a few rising notes
  tap,             // short soft click
  tap_soft,        // the second kind of tap
  pop,             // bright little pop
  murmur,          // wordless talking, loops
  sparkle_up,      // rising shimmer
  sparkle_down,    // falling shimmer
  whoosh,          // air moving
  snap,            // wooden click into place
  splash,          // wet paint
  thud,            // soft landing
  creak,           // a lid opening
  chime,           // a happy ding
  snip,            // scissors
  machine,         // sewing machine, loops
  fluff,           // wool
};

struct SoundSpec {
  std::string_view name;
  SoundCharacter character;
  float seconds;
};

inline constexpr std::array<SoundSpec, 25> sound_table{{
    {"snd_msc_menu", SoundCharacter::music_menu, 32},
    {"snd_msc_game", SoundCharacter::music_workshop, 32},
    {"snd_start", SoundCharacter::jingle, 1.6f},
    {"snd_curtain", SoundCharacter::whoosh, 1.0f},
    {"snd_button", SoundCharacter::tap, 0.12f},
    {"snd_tap_alt", SoundCharacter::tap_soft, 0.15f},
    {"snd_happy", SoundCharacter::chime, 0.9f},
    {"snd_master_talk", SoundCharacter::murmur, 1.2f},
    {"snd_fairy_show", SoundCharacter::sparkle_up, 0.8f},
    {"snd_fairy_hide", SoundCharacter::sparkle_down, 0.7f},
    {"snd_return", SoundCharacter::whoosh, 0.35f},
    {"snd_detail_snap", SoundCharacter::snap, 0.2f},
    {"snd_paint_pick", SoundCharacter::pop, 0.2f},
    {"snd_paint_apply", SoundCharacter::splash, 0.4f},
    {"snd_box_place", SoundCharacter::thud, 0.3f},
    {"snd_box_open_1", SoundCharacter::creak, 0.5f},
    {"snd_box_open_2", SoundCharacter::pop, 0.35f},
    {"snd_box_tap_2", SoundCharacter::tap, 0.15f},
    {"snd_fabric_choose", SoundCharacter::sparkle_up, 0.5f},
    {"snd_pattern_show", SoundCharacter::whoosh, 0.6f},
    {"snd_pattern_arrive", SoundCharacter::thud, 0.25f},
    {"snd_game8_cut", SoundCharacter::snip, 0.5f},
    {"snd_game8_sewingmachine", SoundCharacter::machine, 1.0f},
    {"snd_wool_fill", SoundCharacter::fluff, 0.6f},
    {"snd_accessory_place", SoundCharacter::chime, 0.4f},
}};

// Where a built-in sound's file lives in the data folder.
inline constexpr std::string_view sound_folder = "sounds/";
inline constexpr std::string_view sound_extension = ".ogg";

}  // namespace wk::game
