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

struct Layer {
  const char* folder;
  int rank;  // returns and print stand side by side: neither may include the other
};
constexpr std::array<Layer, 8> kLayers{{{"platform", 0}, {"screen", 1}, {"forms", 2}, {"calc", 3},
                                         {"returns", 4}, {"print", 4}, {"import", 5}, {"frame", 6}}};

// The layer of an included "folder/name.h"; none for a header outside the layers. The whole
// program context (program.h) composes every layer's, so only the top layer may include it.
const Layer* layer_of(const std::string& included) {
  std::string folder = included == "program.h" ? "frame" : included.substr(0, included.find('/'));
  auto it = std::ranges::find_if(kLayers, [&](const Layer& l) { return folder == l.folder; });
  return it == kLayers.end() ? nullptr : &*it;
}

// A file may include its own layer's headers and those of layers of a lower rank.
bool may_include(const Layer& own, const std::string& included) {
  const Layer* other = layer_of(included);
  return !other || other == &own || other->rank < own.rank;
}

TEST(Layers, NoFileIncludesAHeaderOfALayerAboveIt) {
  const std::filesystem::path src = std::filesystem::path(CA94_SOURCE_DIR) / "src";
  int files = 0;
  for (const Layer& layer : kLayers) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src / layer.folder)) {
      if (!entry.is_regular_file()) continue;
      ++files;
      std::ifstream in(entry.path());
      std::string line;
      for (int n = 1; std::getline(in, line); ++n) {
        const std::string directive = "#include \"";
        if (!line.starts_with(directive)) continue;
        std::string included = line.substr(directive.size(), line.find('"', directive.size()) - directive.size());
        EXPECT_TRUE(may_include(layer, included)) << entry.path().string() << ":" << n << " includes " << included;
      }
    }
  }
  EXPECT_GT(files, 0);
}

}  // namespace
