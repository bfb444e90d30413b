#include "temp_folder.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

namespace wk::assetgen {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "assetgen-XXXXXX").string();
  // mkdtemp creates the folder with mode 0700, so nobody else can plant files in it.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempFolder::unique_file(std::string_view extension) {
  std::string name = "f";
  name += std::to_string(next_++);
  name += extension;
  return path_ / name;
}

}  // namespace wk::assetgen
