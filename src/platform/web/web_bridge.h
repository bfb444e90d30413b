// The few things the browser build asks of the page's script (web/workshop.js): saving the
// private folder into IndexedDB, fetching language packs, the connection, opening pages. Every
// call returns at once; what takes time is polled.
#pragma once

#include <cstdint>
#include <string>

namespace wk::web {

// Copies what changed in the private folder into IndexedDB in one transaction, now or as soon as
// the one in flight has ended. Nothing happens when the browser refused storage.
void persist_private_files();
// navigator.onLine.
bool online();
// The language packs the page's pack folder lists (packs/index.json), as a JSON array text.
std::string pack_list_json();

// Fetching one pack's manifest and archive into the downloads folder.
enum class FetchState { idle, running, done, not_found, connection_lost, no_space };
struct FetchProgress {
  FetchState state = FetchState::idle;
  std::uint64_t received = 0;  // bytes of the archive so far
  std::uint64_t total = 0;     // its size as the server gave it; 0 until known
};
void start_pack_fetch(const std::string& code, const std::string& downloads_dir);
FetchProgress pack_fetch_progress();
void cancel_pack_fetch();

// The workshops' pictures (data-rest), which the page fetches once the hall shows: 0 arriving,
// 1 there, 2 failed; `fraction` of the bytes so far.
int workshop_data_state(double* fraction);
// Fetches them again after a failure.
void retry_workshop_data();

// Leaves the game for the page the tab showed before it (or starts it afresh when there is none).
void leave_page();
// Opens an address in a new tab (the game is not left).
void open_page(const std::string& url);
// What the page is told after every frame (window.workshopState; the browser test reads it).
struct FrameReport {
  std::string screen;  // the current screen
  std::string dialog;  // the kind of the dialog window open on it, "" for none
  std::int64_t frames = 0;
  int fingers = 0;  // the browser's fingers on the screen
  bool pictures_pending = false;
  bool door_waiting = false;  // a door of the hall waits for the workshops' pictures
};
void report_frame(const FrameReport& report);

}  // namespace wk::web
