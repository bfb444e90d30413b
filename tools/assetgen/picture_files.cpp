/*
 * Encodes the canvas only if it reports no error and treats an empty PNG as a failure too, so an
 * empty file never replaces an existing picture.
 */
#include "picture_files.h"

#include "platform/log.h"

namespace wk::assetgen {

bool write_picture(BuildContext& build, std::string_view path, const Canvas& canvas) {
  const std::vector<std::uint8_t> png = canvas.ok() ? canvas.png() : std::vector<std::uint8_t>{};
  if (png.empty()) {
    log(LogLevel::error, "assetgen: picture ", path, ": cairo failed to draw or encode it");
    build.out.note_failed();
    return false;
  }
  return build.out.write(path, png) != WriteOutcome::failed;
}

}  // namespace wk::assetgen
