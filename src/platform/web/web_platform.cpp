#include "platform/web/web_platform.h"

#include "platform/log.h"
#include "platform/pages/page_opener.h"
#include "platform/web/web_bridge.h"

namespace wk {

bool WebDevice::network_available() const {
  return web::online();
}

WorkshopData WebDevice::workshop_data() const {
  double fraction = 0;
  switch (web::workshop_data_state(&fraction)) {
    case 1:
      return {WorkshopDataState::ready, 1};
    case 2:
      return {WorkshopDataState::failed, fraction};
    default:
      return {WorkshopDataState::arriving, fraction};
  }
}

void WebDevice::retry_workshop_data() {
  web::retry_workshop_data();
}

void WebDevice::end_program() {
  // A page cannot close its tab; it leaves for the page before it instead, as a back gesture
  // out of the game would.
  log(LogLevel::info, "the game ends: leaving the page");
  web::leave_page();
}

void WebPages::request(std::string_view method, const nlohmann::json& args) {
  if (method != "open_page") {
    inner_.request(method, args);
    return;
  }
  // One of the game's own pages: a page of the site, beside the game's own page.
  if (const std::string page = text_field(args, "page"); !page.empty()) {
    if (!game_page_acceptable(page)) {
      log(LogLevel::warning, "pages: refused to open '", page, "'");
      return;
    }
    web::open_page(page);
    return;
  }
  const std::string url = text_field(args, "url");
  if (!page_address_acceptable(url)) {
    log(LogLevel::warning, "pages: refused to open '", url, "'");
    return;
  }
  web::open_page(url);
}

WebPlatform::WebPlatform(const WebOptions& options)
    // WebGL 2 is OpenGL ES 3.0.
    : window(SdlWindowOptions{.width = options.width, .height = options.height, .gles = true}),
      storage(options.data_dir, options.private_dir),
      renderer(window),
      audio(storage),
      text(storage),
      input(window, {}),
      device(window, renderer, text),
      pages(unserved),
      packs(pages, device, {options.downloads_dir, options.private_dir}),
      services(packs, storage, device, DesktopServices::Options{options.private_dir}),
      platform_{renderer, audio, input, storage, services, text, device} {
  renderer.set_before_present([this] { device.draw_toast(); });
}

}  // namespace wk
