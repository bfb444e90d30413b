/*
 * Joins the services into one Platform and keeps the two copies of the window size, in the
 * renderer and in the device, equal at the start and on a resize.
 */
#include "platform/headless/headless_platform.h"

namespace wk {

HeadlessPlatform::HeadlessPlatform(std::filesystem::path data_dir,
                                   std::filesystem::path private_dir, Vec2 window)
    : storage(std::move(data_dir), std::move(private_dir)),
      renderer(window),
      audio(storage),
      platform_{renderer, audio, input, storage, extensions, text, device} {
  device.window = window;
}

void HeadlessPlatform::set_window_size(Vec2 size) {
  renderer.set_window_size(size);
  device.window = size;
}

}  // namespace wk
