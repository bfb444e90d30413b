// The table of asset groups. A new stage adds its group here and its content under content/.
#include <array>

#include "asset_group.h"
#include "content/age_pictures.h"
#include "content/app_icon.h"
#include "content/dialog_pictures.h"
#include "content/engine_test_assets.h"
#include "content/font_assets.h"
#include "content/frame_assets.h"
#include "content/hall_assets.h"
#include "content/language_packs.h"
#include "content/language_pictures.h"
#include "content/parents_pictures.h"
#include "content/policy_pages.h"
#include "content/solid_assets.h"
#include "content/sound_assets.h"
#include "content/stuffed_assets.h"
#include "content/stuffed_pattern.h"
#include "content/stuffed_tools.h"
#include "content/voice_assets.h"

namespace wk::assetgen {

// Gives the whole table as a view; calling it builds nothing. Each entry holds the group's name, a
// description of its contents and the function that makes its jobs, which runs only when a caller
// invokes it. The span keeps the table's order.
std::span<const AssetGroup> asset_groups() {
  // Static, because the returned span points into this array and must stay valid after the
  // function returns. The size is written by hand and has to match the number of entries: one too
  // many does not compile, but one too few compiles and leaves a blank group at the end, with no
  // name and no job function. When adding a group, raise the number together with the new entry.
  static constexpr std::array<AssetGroup, 17> groups{{
      {"engine_test", "the engine test screen: backdrop, ball, target, star, pinwheel, tap, hello",
       engine_test_jobs},
      {"fonts", "Noto fonts for the game's scripts", font_jobs},
      {"sounds", "every built-in effect and both music loops of the sound table", sound_jobs},
      {"voices", "every English voice line of the voice-line table", voice_jobs},
      {"frame", "the start screen's splash and the stage curtain", frame_jobs},
      {"hall", "backgrounds, the master and the fairy, the pause window and round buttons",
       hall_jobs},
      {"language", "the language screen: buttons, marks, progress bar, each language's label",
       language_picture_jobs},
      {"packs", "a voice pack for every language but English, beside the data in packs/",
       language_pack_jobs},
      {"solid", "the solid toys' details, outlines and paint parts, pots, props and gift boxes",
       solid_jobs},
      {"dialogs", "the dialog window, its buttons and the lost-connection picture", dialog_jobs},
      {"stuffed",
       "the stuffed toys' fill steps, finished toys and accessories, the fabric roll, "
       "the wool sack and tufts",
       stuffed_jobs},
      {"pattern",
       "the pattern stage: fabric parts, dotted lines, paper patterns, cut pieces, board",
       pattern_jobs},
      {"stuffed_tools", "the scissors, the sewing machine and its base plate", stuffed_tool_jobs},
      {"parents", "the gate's answer button, the parents' area's window, switches and buttons",
       parents_jobs},
      {"age", "the age gate's year-field highlight and the year wheel's frame", age_jobs},
      {"icons", "the program's icon at every size of the desktop's icon theme", app_icon_jobs},
      {"pages", "the privacy policy and the terms of use in every language", policy_page_jobs},
  }};
  // Converts to a span without copying, so every call refers to the same array.
  return groups;
}

}  // namespace wk::assetgen
