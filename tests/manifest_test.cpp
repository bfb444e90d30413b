// Every asset path the game's code and tables name exists in the generated data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::set<std::string> asset_paths_named_in_sources(const fs::path& root) {
  // A string literal that looks like a data path: folders with "/", ending in an asset extension.
  static const std::regex literal(
      R"re("([A-Za-z0-9_\-]+(?:/[A-Za-z0-9_\-.]+)+\.(?:png|json|ogg|ttf|atlas))")re");
  std::set<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    for (std::sregex_iterator it(s.begin(), s.end(), literal), end; it != end; ++it)
      paths.insert((*it)[1]);
  }
  return paths;
}

TEST(Manifest, EveryAssetTheGameNamesExists) {
  const fs::path data = WORKSHOP_DATA;
  const auto paths = asset_paths_named_in_sources(fs::path(WORKSHOP_SOURCE) / "src" / "game");
  ASSERT_FALSE(paths.empty());
  std::vector<std::string> missing;
  for (const std::string& p : paths)
    if (!fs::is_regular_file(data / p)) missing.push_back(p);
  EXPECT_TRUE(missing.empty()) << "missing from " << data << ": "
                               << ::testing::PrintToString(missing);
}

TEST(Manifest, SkeletonsHaveTheirAtlasAndPages) {
  const fs::path data = WORKSHOP_DATA;
  for (const std::string& p :
       asset_paths_named_in_sources(fs::path(WORKSHOP_SOURCE) / "src" / "game")) {
    if (fs::path(p).extension() != ".json") continue;
    fs::path atlas = data / p;
    atlas.replace_extension(".atlas");
    ASSERT_TRUE(fs::is_regular_file(atlas)) << atlas;
    std::ifstream in(atlas);
    std::string first_line;
    while (std::getline(in, first_line) &&
           first_line.find_first_not_of(" \t\r") == std::string::npos) {
    }
    while (!first_line.empty() && (first_line.back() == '\r' || first_line.back() == ' '))
      first_line.pop_back();
    EXPECT_TRUE(fs::is_regular_file(atlas.parent_path() / first_line))
        << "page " << first_line << " of " << atlas;
  }
}

TEST(Manifest, FontsArePresent) {
  EXPECT_TRUE(fs::is_regular_file(fs::path(WORKSHOP_DATA) / "fonts/NotoSans-Bold.ttf"));
  EXPECT_TRUE(fs::is_regular_file(fs::path(WORKSHOP_DATA) / "fonts/NotoSans-Regular.ttf"));
}

}  // namespace
