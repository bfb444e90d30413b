/*
 * Carries calls between the game and the page's script. The EM_JS functions hold the JavaScript
 * side, and the wk::web functions wrap them in C++ types. Progress is polled: the game starts a
 * fetch and then asks for its state, as nothing here calls back into it.
 */
#include "platform/web/web_bridge.h"

#include <emscripten.h>

#include <cstdlib>

// The page's script keeps its state in Module.workshop (web/workshop.js).
// clang-format off
EM_JS(void, wk_js_persist, (), { Module.workshop.persist(); });
EM_JS(int, wk_js_online, (), { return navigator.onLine ? 1 : 0; });
// The size counts UTF-8 bytes plus the ending zero. The buffer passes to the caller, who must free
// it; null means the allocation failed.
EM_JS(char*, wk_js_pack_list, (), {
  const text = JSON.stringify(Module.workshop.packList || []);
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  if (out) stringToUTF8(text, out, size);
  return out;
});
EM_JS(void, wk_js_fetch_start, (const char* code, const char* dir), {
  Module.workshop.fetchPack(UTF8ToString(code), UTF8ToString(dir));
});
// HEAPF64 is indexed in 8-byte elements, so the byte address is shifted right by 3.
EM_JS(int, wk_js_fetch_state, (double* received, double* total), {
  const f = Module.workshop.fetch;
  HEAPF64[received >> 3] = f.received;
  HEAPF64[total >> 3] = f.total;
  return f.state;
});
EM_JS(void, wk_js_fetch_cancel, (), { Module.workshop.cancelFetch(); });
// A total of 0 gives fraction 0 instead of a division by zero; 3 received of 12 gives 0.25.
EM_JS(int, wk_js_rest_state, (double* fraction), {
  const r = Module.workshop.rest;
  HEAPF64[fraction >> 3] = r.total > 0 ? r.received / r.total : 0;
  return r.state;
});
EM_JS(void, wk_js_rest_retry, (), { Module.workshop.retryRest(); });
EM_JS(void, wk_js_leave_page, (), { Module.workshop.leave(); });
EM_JS(void, wk_js_open_page, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener");
});
EM_JS(void, wk_js_report_frame, (const char* screen, const char* dialog, double frames,
                                  int fingers, int pending, int waiting), {
  Module.workshop.frame(UTF8ToString(screen), UTF8ToString(dialog), frames, fingers, pending != 0,
                        waiting != 0);
});
// clang-format on

namespace wk::web {

void persist_private_files() {
  wk_js_persist();
}

bool online() {
  return wk_js_online() != 0;
}

std::string pack_list_json() {
  char* text = wk_js_pack_list();
  if (text == nullptr) return "[]";
  // Copied before the free, as the text lives in the script's malloc buffer.
  std::string out(text);
  std::free(text);
  return out;
}

void start_pack_fetch(const std::string& code, const std::string& downloads_dir) {
  wk_js_fetch_start(code.c_str(), downloads_dir.c_str());
}

FetchProgress pack_fetch_progress() {
  double received = 0;
  double total = 0;
  const int state = wk_js_fetch_state(&received, &total);
  FetchProgress p;
  // A number outside the enum's range is reported as a lost connection, so callers never hold an
  // unnamed state. The check relies on no_space being the last enumerator.
  p.state = state >= 0 && state <= static_cast<int>(FetchState::no_space)
                ? static_cast<FetchState>(state)
                : FetchState::connection_lost;
  // Negative values and NaN fail the comparison and become 0; converting them to an unsigned type
  // would be undefined.
  p.received = received > 0 ? static_cast<std::uint64_t>(received) : 0;
  p.total = total > 0 ? static_cast<std::uint64_t>(total) : 0;
  return p;
}

void cancel_pack_fetch() {
  wk_js_fetch_cancel();
}

int workshop_data_state(double* fraction) {
  return wk_js_rest_state(fraction);
}

void retry_workshop_data() {
  wk_js_rest_retry();
}

void leave_page() {
  wk_js_leave_page();
}

void open_page(const std::string& url) {
  wk_js_open_page(url.c_str());
}

// The frame count crosses as a double, exact up to 2^53, and the flags as 0 or 1, which the script
// turns back into booleans.
void report_frame(const FrameReport& report) {
  wk_js_report_frame(report.screen.c_str(), report.dialog.c_str(),
                     static_cast<double>(report.frames), report.fingers,
                     report.pictures_pending ? 1 : 0, report.door_waiting ? 1 : 0);
}

}  // namespace wk::web
