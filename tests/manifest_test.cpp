// Every asset path the game's code and tables name exists in the generated data folder.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The cast matters: std::isalnum has undefined behaviour for a negative char, which a UTF-8 byte
// in a source may be.
bool path_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' ||
         c == '/';
}

// The strict > refuses a string that is nothing but the extension, such as ".png".
bool ends_with(const std::string& s, const std::string& end) {
  return s.size() > end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// String literals that look like data paths: folders with "/", ending in an asset extension.
void collect_literals(const std::string& text, std::set<std::string>& paths) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '"') continue;
    size_t j = i + 1;
    while (j < text.size() && path_char(text[j])) ++j;
    // A space, a backslash or a % stops the scan early and drops the literal; the search then
    // resumes one character after its opening quote.
    if (j >= text.size() || text[j] != '"') continue;
    const std::string s = text.substr(i + 1, j - i - 1);
    const bool asset = ends_with(s, ".png") || ends_with(s, ".json") || ends_with(s, ".ogg") ||
                       ends_with(s, ".ttf") || ends_with(s, ".atlas");
    // An absolute path would replace the data folder when joined to it with /, and ".." could
    // climb out of it.
    if (asset && s.find('/') != std::string::npos && s.front() != '/' &&
        s.find("..") == std::string::npos) {
      paths.insert(s);
    }
    // Continues from the closing quote, so that it is not taken for the opening of another
    // literal.
    i = j;
  }
}

// Reads raw text, so a quoted path inside a comment counts too, while a path joined from pieces at
// run time is not found whole.
std::set<std::string> asset_paths_named_in_sources(const fs::path& root) {
  std::set<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    collect_literals(text.str(), paths);
  }
  return paths;
}

TEST(Manifest, EveryAssetTheGameNamesExists) {
  const fs::path data = WORKSHOP_DATA;
  const auto paths = asset_paths_named_in_sources(fs::path(WORKSHOP_SOURCE) / "src" / "game");
  // With no paths found, the loop below would pass without checking anything.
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
    // Each .json path named in the sources is taken for a skeleton, so it needs an .atlas of the
    // same name beside it.
    if (fs::path(p).extension() != ".json") continue;
    fs::path atlas = data / p;
    atlas.replace_extension(".atlas");
    ASSERT_TRUE(fs::is_regular_file(atlas)) << atlas;
    std::ifstream in(atlas);
    std::string first_line;
    // The first line that is not blank names the page. An empty atlas leaves the name empty, and
    // the last check then fails on the folder itself.
    while (std::getline(in, first_line) &&
           first_line.find_first_not_of(" \t\r") == std::string::npos) {
    }
    // Files with CRLF endings leave a '\r' that would spoil the file name.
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
