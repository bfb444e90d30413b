// The two music loops: the menu's gentle lullaby and the workshop's busier tune. Both are in
// C major, a whole number of bars long so the last bar leads straight back into the first, and
// brought to -14 LUFS.
#pragma once

#include "game/base/sound_table.h"
#include "wav.h"

namespace wk::assetgen {

struct MusicPlan {
  float beats_per_minute;
  int bars;  // of four beats
};

// The tempo and length chosen for a loop of `seconds`: the bar count that puts the tempo nearest
// to the character's own (92 for the menu, 104 for the workshop), kept within 90-110.
MusicPlan plan_music(game::SoundCharacter character, float seconds);

// Exactly `seconds` long (the table's length), seamless when repeated.
Sound make_music_loop(game::SoundCharacter character, float seconds);

}  // namespace wk::assetgen
