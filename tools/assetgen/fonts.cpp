/*
 * Checks a font's name, reads the file from the system folder and writes it through the build's
 * output.
 */
#include "fonts.h"

#include <string>

#include "platform/log.h"

namespace wk::assetgen {

bool copy_font(BuildContext& build, std::string_view file, std::string_view source_folder) {
  const std::string relative = "fonts/" + std::string(file);
  // A slash would pass the path check but place the font in a subfolder.
  if (!is_safe_relative_path(relative) || file.find('/') != std::string_view::npos) {
    log(LogLevel::error, "assetgen: font name '", file, "' is not a plain file name");
    build.out.note_failed();
    return false;
  }
  const auto bytes = read_file_bytes(std::filesystem::path(source_folder) / std::string(file));
  // An empty file counts as missing, so it never replaces a good copy.
  if (!bytes || bytes->empty()) {
    log(LogLevel::error, "assetgen: font ", file, " is missing from ", source_folder,
        " (install the fonts-noto-core package)");
    build.out.note_failed();
    return false;
  }
  return build.out.write(relative, *bytes) != WriteOutcome::failed;
}

}  // namespace wk::assetgen
