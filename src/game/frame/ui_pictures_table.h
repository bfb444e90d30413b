// The interface's own pictures: the pause window, its three buttons and the round buttons of the
// frame and the parents' area, with the size each is drawn at (design units, one pixel each).
#pragma once

#include <array>
#include <string_view>

namespace wk::game {

struct UiPictureSpec {
  std::string_view path;
  int width;
  int height;
};

inline constexpr UiPictureSpec pause_window_picture{"UI/pause/pause_wind.png", 520, 360};
inline constexpr UiPictureSpec pause_replay_picture{"UI/pause/pause_replay.png", 130, 130};
inline constexpr UiPictureSpec pause_home_picture{"UI/pause/pause_home.png", 130, 130};
inline constexpr UiPictureSpec pause_play_picture{"UI/pause/pause_play.png", 130, 130};
inline constexpr UiPictureSpec pause_button_picture{"UI/buttons/btn_pause.png", 100, 100};
inline constexpr UiPictureSpec close_button_picture{"UI/buttons/btn_close.png", 80, 80};
inline constexpr UiPictureSpec parental_button_picture{"UI/buttons/btn_parental.png", 100, 100};

// Every picture above, for whoever needs them all (the asset kit, the manifest check).
inline constexpr std::array<UiPictureSpec, 7> ui_pictures{{
    pause_window_picture,
    pause_replay_picture,
    pause_home_picture,
    pause_play_picture,
    pause_button_picture,
    close_button_picture,
    parental_button_picture,
}};

}  // namespace wk::game
