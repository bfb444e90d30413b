// The game's built-in effects, made from the sound table: each character (tap, pop, whoosh,
// sparkle, the master's murmur, the sewing machine...) has one soft recipe, stretched to the
// table's length. Effects peak at -3 dBFS; the two that loop are seamless at their loop point.
#pragma once

#include "game/base/sound_table.h"
#include "wav.h"

namespace wk::assetgen {

// Whether the game plays this character as a loop (the file must then join end to start).
bool loops(game::SoundCharacter character);

// Exactly entry.seconds long. Music characters are made by make_music_loop instead.
Sound make_effect_sound(const game::SoundSpec& entry);

}  // namespace wk::assetgen
