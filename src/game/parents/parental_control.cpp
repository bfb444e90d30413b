/*
 * Builds the parents' area and draws what lies behind its buttons. on_create loads the window and
 * the plate, may start the welcome line, and creates the switches, buttons and links as separate
 * scene objects. on_draw then paints only the window, the plate and the title, at fixed places
 * from the table.
 */
#include "game/parents/parental_control.h"

#include "game/frame/fsnd.h"
#include "game/frame/screen_names.h"
#include "game/game.h"
#include "game/language/interface_texts.h"
#include "game/parents/btn_back_parental.h"
#include "game/parents/btn_clear_shelf.h"
#include "game/parents/btn_music.h"
#include "game/parents/btn_other.h"
#include "game/parents/btn_sound.h"
#include "game/parents/lang_menu.h"
#include "game/parents/parents_table.h"
#include "game/parents/policy_link.h"

namespace wk::game {

void create_parental_screen(Game& game) {
  // The position plays no part in the drawing, as on_draw takes its coordinates from the table;
  // the depth does.
  game.engine.scene().create<parental_control>({0, 0}, parental_control_depth);
}

void parental_control::on_create() {
  window_ =
      game()
          .sprites.loadSprite(parental_window_picture.path, parental_window_picture.cache_name)
          .picture;
  plate_ =
      game().sprites.loadSprite(link_plate_picture.path, link_plate_picture.cache_name).picture;
  // The welcome is for coming in through the gate, not for coming back from the language screen.
  if (globals().room_pre == screen_menu) snd_lfplay(game(), parental_welcome_line);
  Scene& s = scene();
  s.create<btnBackParental>(parental_back_position, parental_back_depth);
  s.create<btnSound>(sound_switch_position, parental_item_depth);
  s.create<btnMusic>(music_switch_position, parental_item_depth);
  s.create<lang_menu>(lang_menu_position, parental_item_depth);
  // Has to be created before the shelf's button, which reads its visible flag: hidden, it gives up
  // its place and the shelf's button stands at y 388 instead of 468.
  const btnOther& other = s.create<btnOther>(other_games_position, parental_item_depth);
  // The shelf's row closes up the column when there is no other games' row.
  s.create<btnClearShelf>(other.visible ? clear_shelf_position : other_games_position,
                          parental_item_depth);
  s.create<policy_link>(privacy_link_position, parental_item_depth, "privacy_policy",
                        ParentsPage::privacy_policy);
  s.create<policy_link>(terms_link_position, parental_item_depth, "terms_of_use",
                        ParentsPage::terms_of_use);
}

void parental_control::on_draw() {
  Renderer& renderer = engine().platform().renderer;
  if (window_ && window_->usable()) {
    draw_picture(renderer, *window_, {.position = parental_window_position, .depth = depth});
  }
  // Half a step nearer than the window: at -2.5 the plate lies over the window at -2 and under the
  // links at -3.
  if (plate_ && plate_->usable())
    draw_picture(renderer, *plate_, {.position = link_plate_position, .depth = depth - 0.5f});
  // Asked for on each draw rather than kept, and left out while there is no picture for it.
  if (PictureRef title = interface_text_picture(game(), parental_title_key)) {
    draw_picture(renderer, *title, {.position = parental_title_position, .depth = depth - 0.5f});
  }
}

}  // namespace wk::game
