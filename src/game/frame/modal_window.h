// The base of every modal window: the dialogs and the arithmetic gate. Screens ask whether one
// is open before they let a tap through or start a hint.
#pragma once

#include "game/game_object.h"

namespace wk::game {

enum class ModalKind { dialog, parental_gate };

class modal_window : public GameObject {
 public:
  explicit modal_window(ModalKind kind) : modal_kind(kind) {}
  const ModalKind modal_kind;

  // Every modal window sits at this depth, with its screen shield just beneath it.
  static constexpr float k_depth = -11113;
};

inline bool modal_open(const Scene& scene, ModalKind kind) {
  for (const modal_window* w : scene.all<modal_window>())
    if (w->modal_kind == kind) return true;
  return false;
}
inline bool dialog_open(const Scene& scene) {
  return modal_open(scene, ModalKind::dialog);
}
inline bool gate_open(const Scene& scene) {
  return modal_open(scene, ModalKind::parental_gate);
}

}  // namespace wk::game
