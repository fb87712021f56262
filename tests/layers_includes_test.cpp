// The folders of src/ are layers: a file includes headers of its own folder and of the folders
// below it, never of a folder above nor the whole program context (the link checks catch calls,
// this catches headers alone).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr std::array<const char*, 7> kLayers{"platform", "screen", "forms", "calc", "returns", "import", "frame"};

// The layer of an included "folder/name.h"; -1 for a header outside the layers. The whole
// program context (program.h) composes every layer's, so only the top layer may include it.
int layer_of(const std::string& included) {
  if (included == "program.h") return static_cast<int>(kLayers.size()) - 1;
  std::string folder = included.substr(0, included.find('/'));
  auto it = std::ranges::find(kLayers, folder);
  return it == kLayers.end() ? -1 : static_cast<int>(it - kLayers.begin());
}

TEST(Layers, NoFileIncludesAHeaderOfALayerAboveIt) {
  const std::filesystem::path src = std::filesystem::path(CA94_SOURCE_DIR) / "src";
  int files = 0;
  for (int layer = 0; layer < static_cast<int>(kLayers.size()); ++layer) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src / kLayers[layer])) {
      if (!entry.is_regular_file()) continue;
      ++files;
      std::ifstream in(entry.path());
      std::string line;
      for (int n = 1; std::getline(in, line); ++n) {
        const std::string directive = "#include \"";
        if (!line.starts_with(directive)) continue;
        std::string included = line.substr(directive.size(), line.find('"', directive.size()) - directive.size());
        EXPECT_LE(layer_of(included), layer) << entry.path().string() << ":" << n << " includes " << included;
      }
    }
  }
  EXPECT_GT(files, 0);
}

}  // namespace
