/*
 * Keeps one paint selected among the pots of a stage and animates the choice. A press sets the
 * flags, on_step turns them into a scale, and on_draw uses that scale for both halo and pot. The
 * stage reads selected when a part is tapped. The hint timer stops on press and restarts on
 * release.
 */
#include "game/workshop/solid/g8_solid_paint.h"

#include <algorithm>

#include "game/game.h"
#include "game/menu/fairy_helper.h"
#include "game/workshop/common/colour_helpers.h"
#include "game/workshop/common/workshop_common.h"
#include "game/workshop/solid/g8_solid_2_control.h"
#include "game/workshop/solid/solid_parts_table.h"

namespace wk::game {

// The paint name serves twice, as the key for the colour and as the picture's file name, so both
// must know it.
void g8_solid_paint::show(int pot_index, std::string_view paint_name) {
  pot = pot_index;
  paint = std::string(paint_name);
  colour = g8_solid_get_str_col(paint_name);
  picture = workshop_picture(game(), std::string(paint_pot_folder) + paint + ".png");
}

void g8_solid_paint::on_press() {
  game().sounds.snd("snd_paint_pick");
  if (!selected) {
    selected = true;
    growing = true;
    if (auto* stage = control.get()) {
      // Pots are told apart by colour, so this one needs no check against itself, and a pot of
      // equal colour would keep its selection.
      for (auto* other : stage->live_pots())
        if (other->colour != colour) other->selected = false;
    }
  }
  hide_fairy_help(game());
  if (auto* stage = control.get()) stage->stop_timer(stage_hint_timer);
}

void g8_solid_paint::on_release_over() {
  if (auto* stage = control.get()) stage->set_timer(stage_hint_timer, paint_hint_frames);
}

// A selected pot grows to pot_pulse_top once, then shrinks to pot_selected_rest and stays. A
// deselected one drops straight to the rest size if above it, then eases down to 1.
void g8_solid_paint::on_step() {
  float s = scale.x;
  if (selected) {
    if (growing) {
      s = std::min(pot_pulse_top, s + pot_pulse_step);
      if (s >= pot_pulse_top) growing = false;
    } else {
      s = std::max(pot_selected_rest, s - pot_pulse_step);
    }
  } else {
    s = s > pot_selected_rest ? pot_selected_rest : std::max(1.0f, s - pot_pulse_step);
  }
  scale = {s, s};
}

void g8_solid_paint::on_draw() {
  if (selected && visible && picture) {
    Quad halo;  // the pot's own shape, filled with its paint, a little larger
    halo.texture = picture->texture;
    halo.position = pos;
    halo.origin = picture->origin;
    halo.scale = {scale.x + pot_halo_extra, scale.y + pot_halo_extra};
    halo.effect = Effect::silhouette;
    halo.effect_color = colour.color();
    halo.opacity = opacity;
    halo.depth = depth;
    halo.debug_name = "<paint halo>";
    if (picture->usable()) engine().platform().renderer.draw_quad(halo);
  }
  touch_object::on_draw();
}

}  // namespace wk::game
