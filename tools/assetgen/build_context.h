// What every job of a run shares: where outputs go, the record of slow recipes, a scratch folder.
#pragma once

#include "output_dir.h"
#include "recipe_cache.h"
#include "temp_folder.h"

namespace wk::assetgen {

struct BuildContext {
  OutputDir& out;
  RecipeCache& recipes;
  TempFolder& scratch;
};

}  // namespace wk::assetgen
