// Writes a language pack as the pack service offers it: `code`.tar with the files and
// `code`.manifest.json naming each with its size and sum, into `folder` (made if missing).
// `files` is any range of (name, content) pairs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "platform/packs/pack_archive.h"
#include "platform/packs/sha256.h"

namespace wk::testing {

template <class Files>
void write_pack_source(const std::filesystem::path& folder, const std::string& code,
                       const Files& files) {
  std::filesystem::create_directories(folder);
  PackManifest manifest{code, {}};
  std::vector<TarInput> inputs;
  for (const auto& [name, text] : files) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    manifest.files.push_back({name, text.size(), sha256_hex(std::span(bytes, text.size()))});
    inputs.push_back({name, std::span(bytes, text.size())});
  }
  const std::vector<std::uint8_t> tar = write_tar(inputs);
  std::ofstream(folder / (code + ".tar"), std::ios::binary)
      .write(reinterpret_cast<const char*>(tar.data()), static_cast<std::streamsize>(tar.size()));
  std::ofstream(folder / (code + ".manifest.json")) << manifest_to_json(manifest).dump();
}

}  // namespace wk::testing
