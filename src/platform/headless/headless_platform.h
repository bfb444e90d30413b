// Everything headless in one bundle: storage on real folders, the rest in memory.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/file_storage.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/headless_text.h"
#include "platform/headless/recording_renderer.h"
#include "platform/headless/scripted_extensions.h"
#include "platform/headless/scripted_input.h"
#include "platform/platform.h"

namespace wk {

// Owns the services and the Platform put together from them. Members are built in the order they
// are declared, which the constructor relies on.
class HeadlessPlatform {
 public:
  HeadlessPlatform(std::filesystem::path data_dir, std::filesystem::path private_dir,
                   Vec2 window = {1024, 575});

  Platform& platform() { return platform_; }
  void set_window_size(Vec2 size);

  // Must stay above audio, which keeps a reference to it for reading sound files.
  FileStorage storage;
  RecordingRenderer renderer;
  HeadlessAudio audio;
  ScriptedInput input;
  ScriptedExtensions extensions;
  HeadlessText text;
  HeadlessDevice device;

 private:
  // Stays last, so that the services it is made from already exist.
  Platform platform_;
};

}  // namespace wk
