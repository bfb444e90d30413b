// Writes a drawn picture into the data folder as PNG.
#pragma once

#include <string_view>

#include "build_context.h"
#include "canvas.h"

namespace wk::assetgen {

// False with one error line when cairo failed while drawing or encoding.
bool write_picture(BuildContext& build, std::string_view path, const Canvas& canvas);

}  // namespace wk::assetgen
