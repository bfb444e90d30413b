// The set of interfaces a backend hands to the runtime. The runtime owns none of them.
#pragma once

#include "platform/audio.h"
#include "platform/device.h"
#include "platform/extensions.h"
#include "platform/input.h"
#include "platform/renderer.h"
#include "platform/storage.h"
#include "platform/text_raster.h"

namespace wk {

struct Platform {
  Renderer& renderer;
  Audio& audio;
  Input& input;
  Storage& storage;
  Extensions& extensions;
  TextRaster& text;
  Device& device;
};

}  // namespace wk
