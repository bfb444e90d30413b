/*
 * Lays out pots, toy parts and a hidden way onward, then passes colour from pot to part. A pot
 * marks itself selected; a pressed part calls part_pressed, which copies that colour to the part,
 * its linked parts and the shared colour list. Letting go calls completion_check, which works out
 * the painted share from that list, not from the parts. Enough paint fades in the button, whose
 * operation finishes the stage.
 */
#include "game/workshop/solid/g8_solid_2_control.h"

#include <algorithm>
#include <cmath>

#include "game/frame/fsnd.h"
#include "game/game.h"
#include "game/menu/characters_table.h"
#include "game/menu/fairy_helper.h"
#include "game/workshop/common/workshop_common.h"
#include "game/workshop/solid/g8_solid_paint.h"
#include "game/workshop/solid/g8_solid_part.h"
#include "game/workshop/solid/solid_parts_table.h"
#include "platform/log.h"

namespace wk::game {

namespace {

const SolidToyParts& parts_of(int toy) {
  return solid_toy_parts[toy];
}

// Tells whether a part matters for the painted share: it must be paintable and absent from the
// first not_counted_count entries of the exception list.
bool counted(const SolidToyParts& parts, int index) {
  if (!parts.parts[index].paintable) return false;
  for (int i = 0; i < parts.not_counted_count; ++i)
    if (parts.not_counted[i] == index) return false;
  return true;
}

}  // namespace

void g8_solid_2_control::build_stage() {
  Globals& g = globals();
  toy = g.solid_toy_type;
  if (toy < 0 || toy >= solid_toy_count) {
    log(LogLevel::warning, "solid toy number ", toy, " unknown; painting the robot");
    toy = solid_robot;
  }
  toy_name = std::string(solid_toy_names[toy]);
  Scene& s = scene();
  auto& button = s.create<g8_stuf_btn_next_lvl>(next_button_position, next_button_depth);
  button.stage = handle_of<stage_control>(*this);
  button_ = s.handle_of(button);
  snd_lfplay(game(), paint_task_line);

  const SolidToyParts& parts = parts_of(toy);
  // One entry per part, all white, because painted_share reads white as unpainted. Colours of the
  // toy made before are wiped here.
  g.solid_toy_parts_col.assign(parts.parts.size(), k_white);
  board_ = workshop_picture(game(), paint_board_picture);
  // Two pots share each row: i = 4 and i = 5 both stand 4 row steps down, in columns 0 and 1.
  // Neighbouring rows are thus two row steps apart.
  for (int i = paint_pot_count - 1; i >= 0; --i) {
    const Vec2 at{g.view_x + pot_x + pot_column_step * (i % 2) + pot_shift[i],
                  pot_y + pot_row_step * i - pot_row_step * (i % 2)};
    auto& pot = s.create<g8_solid_paint>(at, pot_depth);
    pot.control = handle_of(*this);
    pots_.push_back(handle_of(pot));
    pot.show(i, parts.paints[i]);
  }
  for (int k = 0; k < static_cast<int>(parts.parts.size()); ++k) {
    const SolidPartSpec& info = parts.parts[k];
    auto& part = s.create<g8_solid_part>(info.at, info.depth);
    part.control = handle_of(*this);
    parts_.push_back(handle_of(part));
    part.show(toy, k);
  }
  fairy_ = handle_of(s.create<fairy_helper>(fairy_stage_position, paint_fairy_depth));
  set_timer(stage_hint_timer, paint_first_hint_frames);
}

std::vector<g8_solid_paint*> g8_solid_2_control::live_pots() const {
  return live(pots_);
}

g8_solid_paint* g8_solid_2_control::selected_pot() const {
  for (auto* pot : live(pots_))
    if (pot->selected) return pot;
  return nullptr;
}

// Paints the pressed part if a pot is selected; with none, the part keeps its colour. Either way
// that colour is spread to linked parts and stored. The hint timer stops here and is set again by
// completion_check when the finger lifts, so the two belong together.
void g8_solid_2_control::part_pressed(g8_solid_part& part) {
  Globals& g = globals();
  if (part.paintable) {
    if (const g8_solid_paint* pot = selected_pot()) {
      part.col = pot->colour.color();
      game().sounds.snd("snd_paint_apply");
    }
  }
  const auto store = [&](int index, Color c) {
    if (index >= 0 && index < static_cast<int>(g.solid_toy_parts_col.size()))
      g.solid_toy_parts_col[index] = c;
  };
  for (const LinkedParts& link : parts_of(toy).links) {
    const auto end = link.parts.begin() + link.count;
    // Only the first link.count entries are in use, hence the shortened end for both searches.
    if (std::find(link.parts.begin(), end, part.index) == end) continue;
    for (auto* other : live(parts_)) {
      if (std::find(link.parts.begin(), end, other->index) == end) continue;
      other->col = part.col;
      store(other->index, part.col);
    }
  }
  store(part.index, part.col);
  hide_fairy_help(game());
  stop_timer(stage_hint_timer);
}

// With 3 of 4 counted parts coloured the result is 75. A toy with no counted parts gives 100,
// which also avoids dividing by zero. A part whose stored colour is pure white stays unpainted
// here.
float g8_solid_2_control::painted_share() const {
  const SolidToyParts& parts = parts_of(toy);
  const std::vector<Color>& colours = globals().solid_toy_parts_col;
  int total = 0;
  int painted = 0;
  for (int k = 0; k < static_cast<int>(parts.parts.size()); ++k) {
    if (!counted(parts, k)) continue;
    ++total;
    if (k < static_cast<int>(colours.size()) && colours[k] != k_white) ++painted;
  }
  return total == 0 ? 100.0f : 100.0f * painted / total;
}

// Runs after each tap on a part. The flags are only ever raised: level_end keeps the hints on the
// button from then on, and all_parts_painted lets the praise play once.
void g8_solid_2_control::completion_check() {
  const float share = painted_share();
  if (share >= paint_share_for_button) {
    if (auto* button = button_.get()) button->fade_in();
    level_end = true;
  }
  if (share >= 100 && !all_parts_painted) {
    play_praise(game());
    all_parts_painted = true;
  }
  set_timer(stage_hint_timer, paint_hint_frames);
}

// Hints move through three stages: a random pot the first time, then the first part still white,
// then the button once level_end is set. The pot hint is used up even if the fairy was busy and
// could not show it.
void g8_solid_2_control::on_timer(int timer) {
  if (timer != stage_hint_timer) return;
  const fairy_helper* fairy = fairy_.get();
  const bool hidden = fairy && !fairy->shown();
  if (!level_end) {
    if (!first_help) {
      const int pot = engine().random().range(0, paint_pot_count - 1);
      first_help = true;
      if (hidden) {
        for (auto* p : live(pots_)) {
          if (p->pot != pot) continue;
          call_fairy_help(game(), paint_hint_line, p->pos.x, p->pos.y);
          break;
        }
      }
    } else if (hidden) {
      for (auto* part : live(parts_)) {
        // Looks at any paintable part, so it may point at one that the painted share leaves out.
        if (!part->paintable || part->col != k_white) continue;
        call_fairy_help(game(), paint_hint_line, part->pos.x, part->pos.y);
        break;
      }
    }
  } else if (hidden) {
    if (auto* button = button_.get()) {
      call_fairy_help(game(), "", button->pos.x, button->pos.y + paint_fairy_below_button);
      // The absolute value keeps the sign negative on each repeat; a plain negation would turn her
      // back every second time.
      if (auto* f = fairy_.get()) f->scale.x = -std::abs(f->scale.x);
    }
  }
  set_timer(stage_hint_timer, paint_hint_frames);
}

void g8_solid_2_control::on_operation(int operation) {
  if (operation == g8_stuf_btn_next_lvl::op_next_clicked) {
    // Keeps a late tap from picking another paint once the button has been clicked.
    for (auto* pot : live(pots_)) pot->mt_enable = false;
    finish_stage();
  }
}

void g8_solid_2_control::on_draw() {
  if (!board_) return;
  const Globals& g = globals();
  draw_picture(engine().platform().renderer, *board_,
               {.position = {g.view_x + paint_board_x, paint_board_y}, .depth = depth});
}

}  // namespace wk::game
