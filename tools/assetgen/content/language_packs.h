// The language packs: for every language but English, each voice line spoken from
// its translated text (by the natural voice of voice.h where the language has one, else by
// espeak-ng), gathered into <packs>/<code>.tar with <code>.manifest.json beside it
// (sizes and SHA-256 sums). The packs folder sits beside the data folder; the desktop pack
// service installs from it.
#pragma once

#include <filesystem>
#include <vector>

#include "build_context.h"
#include "job_pool.h"

namespace wk::assetgen {

// <data>/../packs
std::filesystem::path packs_folder(const OutputDir& data);

// One job per pack; each speaks its lines on a few threads of its own, so the packs are made
// side by side. Spoken lines are kept in <packs>/.voices and spoken again only when their text
// or voice changes.
std::vector<Job> language_pack_jobs(BuildContext& build);

}  // namespace wk::assetgen
