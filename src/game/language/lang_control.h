// The language screen's controller: lists the packs, lays out the language buttons, fetches a
// pack with a progress bar, and copes with a missing connection through the dialogs.
#pragma once

#include <string>
#include <vector>

#include "game/game_object.h"
#include "game/language/lang_screen_table.h"

namespace wk::game {

class Game;

class lang_control : public GameObject {
 public:
  void on_create() override;
  void on_timer(int timer) override;
  void on_async(const AsyncMessage& message) override;
  void on_draw() override;
  void on_screen_end() override;
  void on_operation(int operation) override;

  // Removes the buttons there are and lays out one per listed code, suggested one first.
  void build_language_buttons();
  // The "retry" answer of the start dialog.
  void retry_download();
  // The back button's action.
  void back();
  // A tap on a language button whose pack is missing.
  void download_tapped(std::string_view code);
  // Opens "no_inet" with its texts in `code`'s language.
  void show_no_inet_in(std::string_view code);

  // The suggested language: the device's while none is chosen, else the current one.
  std::string suggested() const;
  bool listed(std::string_view code) const;

  std::vector<std::string> lang_list;  // the service's packs, then "en"
  std::string pending_loc;             // the language being fetched
  int load = 0;                        // a download is running: the bar instead of the buttons
  double dl = 0;                       // bytes so far and in all, as last reported
  double dl_size = lang_initial_total;
  // A total has been reported for the running download; until then the bar stays empty, whatever
  // byte counts arrive (the total of 100 above is only a stand-in).
  bool total_known = false;
  // The language whose download a button started; empty otherwise. Lives as long as the screen.
  std::string curr_download;

  static constexpr int op_build_language_buttons = 0;
  static constexpr int op_retry_download = 1;
  static constexpr int k_timer_online = 0;

 private:
  std::string device_code() const;
  bool start_fetch(std::string_view code);
  void remove_buttons();
  // The device language's texts in the start dialog, then the current language again.
  void show_start_dialog(bool with_toast);
};

// Where each of `count` language buttons stands, the first row at height `top`.
std::vector<Vec2> language_button_places(std::size_t count, float top);

// Chooses English and goes to the menu (an English device at the first start, or the start
// dialog's "play in English").
void def_lang(Game& game);
// The start dialog's "retry", run in the language screen's controller if there is one.
void retry_download(Game& game);

}  // namespace wk::game
