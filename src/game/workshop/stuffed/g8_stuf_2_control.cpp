/*
 * Runs the pattern stage in two phases, laying the papers and then cutting them. offer_patterns
 * hands out papers along offer_order, and pattern_laid counts them and brings the next pair. When
 * the last one lies, the master speaks the cutting line, and the end of his track starts
 * begin_cutting. Once cut pieces arrive, praise and joy start together, and the stage finishes
 * when praise_ has been told of both ends.
 */
#include "game/workshop/stuffed/g8_stuf_2_control.h"

#include <string>

#include "game/game.h"
#include "game/menu/characters_table.h"
#include "game/menu/fairy_helper.h"
#include "game/workshop/common/workshop_common.h"
#include "game/workshop/stuffed/g8_board.h"
#include "game/workshop/stuffed/g8_stuf_toy.h"
#include "game/workshop/stuffed/pattern_table.h"

namespace wk::game {

void g8_stuf_2_control::build_stage() {
  Scene& s = scene();
  toy = checked_stuffed_toy(globals().toy_type);
  const FabricLayout& layout = fabric_layouts[static_cast<size_t>(toy)];
  // This is the highest piece number, not the number of pieces: six pieces give 5, so loops run up
  // to and including it, and all are laid at pattern_count + 1.
  pattern_count = layout.pieces - 1;
  pattern_placed = curnt_n = cuted_parts = 0;
  for (int i = 0; i < max_pattern_pieces; ++i) offer_order[static_cast<size_t>(i)] = i;

  auto& master = s.create<blacksmith>(pattern_master_position, k_default_depth);
  master.stage = handle_of<stage_control>(*this);
  master.say(pattern_line_lay);
  master_ = s.handle_of(master);

  s.create<g8_board>(pattern_board_position, pattern_board_depth);
  auto& cloth = s.create<g8_stuf_cloth>(fabric_centre, pattern_cloth_depth);
  cloth.control = handle_of(*this);
  cloth.show_toy(toy);
  cloth_ = s.handle_of(cloth);
  const std::string_view name = stuffed_toy_names[static_cast<size_t>(toy)];
  for (int i = 0; i < layout.pieces; ++i) {
    game().sprites.loadSprite(tissue_picture(name, i), tissue_cache(i));
    game().sprites.loadSprite(tissue_fly_picture(name, i), tissue_fly_cache(i));
  }
  offer_patterns();

  fairy_ = handle_of(s.create<fairy_helper>(pattern_fairy_position, pattern_fairy_depth));
  set_timer(stage_hint_timer, pattern_first_hint_frames);
}

void g8_stuf_2_control::offer_patterns() {
  if (pattern_placed >= pattern_count) return;
  for (int i = curnt_n; i <= curnt_n + 1 && i <= pattern_count; ++i) {
    const int piece = offer_order[static_cast<size_t>(i)];
    // The place alternates with the position in offer_order, while the shift belongs to the piece
    // itself, as lay_on_twin may have changed which piece comes at this position.
    const Vec2 at{pattern_wait_x, pattern_wait_y + pattern_wait_shift(toy, piece) +
                                      pattern_wait_step * static_cast<float>(i % 2)};
    auto& paper = scene().create<g8_stuf_pattern>(at, pattern_piece_depth);
    paper.control = handle_of(*this);
    pieces_.push_back(handle_of(paper));
    paper.show(toy, piece);
  }
  curnt_n += 2;
}

bool g8_stuf_2_control::outline_free(int place) const {
  for (const auto* p : pieces())
    if (p->numb == place && p->placed) return false;
  return true;
}

// Swaps two numbers so that each piece still exists exactly once. If paper 2 is laid on outline 4,
// the paper numbered 4 becomes 2, or, when it has not been offered yet, its entry in offer_order
// does. The outline should be free first (see outline_free), or a paper already lying there would
// be renumbered.
void g8_stuf_2_control::lay_on_twin(g8_stuf_pattern& piece, int place) {
  const int own = piece.numb;
  if (own == place) return;
  bool handed = false;
  for (auto* other : pieces()) {
    if (other == &piece || other->numb != place) continue;
    other->take_number(own);
    handed = true;
  }
  // Entries before curnt_n have already become papers, so only the later ones are searched.
  for (int i = curnt_n; !handed && i <= pattern_count; ++i) {
    int& waiting = offer_order[static_cast<size_t>(i)];
    if (waiting != place) continue;
    waiting = own;
    handed = true;
  }
  piece.take_number(place);
}

void g8_stuf_2_control::pattern_laid() {
  // Tested before the count goes up, so it holds for the second, fourth and sixth paper laid, when
  // the offered pair is used up. With seven pieces the sixth brings the last paper alone.
  if (pattern_placed % 2 == 1) offer_patterns();
  ++pattern_placed;
  if (pattern_placed == pattern_count + 1)
    if (blacksmith* m = master()) m->say(pattern_line_cut);
}

void g8_stuf_2_control::on_master_track_end(std::string_view track) {
  if (track == master_happy) {
    if (praise_.joy_over()) finish_stage();
  } else if (track == master_start_speak && pattern_placed >= pattern_count + 1) {
    begin_cutting();
  }
}

void g8_stuf_2_control::begin_cutting() {
  if (cutting_) return;
  cutting_ = true;
  for (auto* piece : pieces()) piece->begin_cutting();
}

void g8_stuf_2_control::piece_pressed() {
  set_timer(stage_hint_timer, pattern_first_hint_frames);
  hide_fairy_help(game());
}

void g8_stuf_2_control::cut_finished(g8_stuf_pattern& piece) {
  // Pieces that are not fully opaque or are already in their cut fade are left as they are.
  for (auto* p : pieces())
    if (p->opacity >= 1 && !p->cut_fading()) p->mt_enable = true;
  piece.start_cut_fade();
  if (g8_stuf_cloth* c = cloth()) c->fade_dot_line(piece.numb);
  ++cuted_parts;
}

void g8_stuf_2_control::pieces_arrived() {
  game().sounds.snd("snd_happy");
  blacksmith* m = master();
  // The curtain waits for both his joy and the praise to be over.
  praise_.start(game(), handle_of<GameObject>(*this), op_praise_heard, m != nullptr);
  // Must follow start(), which sets the joy half anew and would wipe out an end reported before
  // it. With no master, start() is told not to wait for joy.
  if (m) m->rejoice();
}

void g8_stuf_2_control::on_timer(int timer) {
  if (timer != stage_hint_timer) return;
  const fairy_helper* fairy = fairy_.get();
  if (!fairy || fairy->shown()) return;
  // The hint goes to the first enabled piece in order of arrival. While laying, pieces already on
  // their outline are passed over and the fairy is given both the paper's position and its target;
  // while cutting, the piece's position is enough.
  for (auto* piece : pieces()) {
    if (!piece->mt_enable) continue;
    if (!piece->second_phase) {
      if (piece->placed) continue;
      call_fairy_help(game(), pattern_line_lay, piece->pos.x, piece->pos.y, piece->tar_x,
                      piece->tar_y);
      set_timer(stage_hint_timer, pattern_lay_hint_frames);
    } else {
      call_fairy_help(game(), pattern_line_cut, piece->pos.x, piece->pos.y);
      set_timer(stage_hint_timer, pattern_cut_hint_frames);
    }
    return;
  }
}

void g8_stuf_2_control::on_operation(int operation) {
  if (operation == op_offer_patterns) offer_patterns();
  if (operation == op_finish_stage) finish_stage();
  // The praise may end before or after the joy; heard() returns true here only if the joy is
  // already over, otherwise on_master_track_end finishes the stage.
  if (operation == op_praise_heard && praise_.heard()) finish_stage();
}

}  // namespace wk::game
