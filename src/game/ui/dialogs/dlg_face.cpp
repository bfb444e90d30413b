#include "game/ui/dialogs/dlg_face.h"

namespace wk::game {

std::optional<Rect> dlg_face::touch_box() const {
  const Object* w = window.get();
  // The window as drawn: nothing while it is still invisible in its first frame.
  if (w == nullptr || w->opacity <= 0 || !w->picture) return std::nullopt;
  return picture_bounds(*w->picture, w->pos, w->scale, w->angle);
}

}  // namespace wk::game
