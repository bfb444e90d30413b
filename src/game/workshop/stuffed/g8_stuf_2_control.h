// The pattern stage: the paper pieces of the toy's pattern arrive two by two and are laid on
// their outlines on the fabric; then each is cut out by the scissors at a tap; the cut pieces fly
// to the master, he rejoices, and the curtain leads to sewing.
#pragma once

#include <array>
#include <vector>

#include "game/frame/stage_control.h"
#include "game/menu/blacksmith.h"
#include "game/workshop/common/workshop_common.h"
#include "game/workshop/stuffed/g8_stuf_cloth.h"
#include "game/workshop/stuffed/g8_stuf_pattern.h"
#include "game/workshop/stuffed/pattern_table.h"

namespace wk::game {

class fairy_helper;
class g8_stuf_scissors;

class g8_stuf_2_control : public stage_control {
 public:
  static constexpr Vec2 control_position{-500, -500};
  static constexpr float control_depth = pattern_control_depth;

  void on_timer(int timer) override;
  void on_operation(int operation) override;
  void on_master_track_end(std::string_view track) override;

  // Offers the next pair of paper pieces at the left edge.
  void offer_patterns();
  // A piece has snapped onto its outline.
  void pattern_laid();
  // No piece lies on (or glides to) the outline of `place`.
  bool outline_free(int place) const;
  // `piece` is being laid on the outline of `place`, a piece that looks just like it: it becomes
  // that piece, and the paper that was to go there (waiting or still to come) takes its number.
  void lay_on_twin(g8_stuf_pattern& piece, int place);
  // The scissors are round `piece`.
  void cut_finished(g8_stuf_pattern& piece);
  // A piece was pressed: the hint waits again.
  void piece_pressed();
  // The first cut piece to arrive at the master makes him rejoice.
  void pieces_arrived();

  bool cutting() const { return cutting_; }
  int toy = 0;
  int pattern_count = 0;
  int pattern_placed = 0;
  int curnt_n = 0;  // into `offer_order`
  // The piece numbers in the order their papers are offered, two by two.
  std::array<int, max_pattern_pieces> offer_order{};
  int cuted_parts = 0;

  g8_stuf_cloth* cloth() const { return cloth_.get(); }
  blacksmith* master() const { return master_.get(); }
  // The paper pieces this stage has offered that are still about, in the order they came.
  std::vector<g8_stuf_pattern*> pieces() const { return live(pieces_); }
  // The scissors cutting round a piece, while they are about.
  Handle<g8_stuf_scissors> scissors;

  static constexpr int op_offer_patterns = 30;
  static constexpr int op_finish_stage = 31;
  static constexpr int op_praise_heard = 32;

 protected:
  void build_stage() override;

 private:
  void begin_cutting();

  Handle<blacksmith> master_;
  Handle<g8_stuf_cloth> cloth_;
  std::vector<Handle<g8_stuf_pattern>> pieces_;
  Handle<fairy_helper> fairy_;
  bool cutting_ = false;
  ClosingPraise praise_;
};

}  // namespace wk::game
