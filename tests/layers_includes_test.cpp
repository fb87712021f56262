// The folders of src/ are layers: a file includes headers of its own folder and of the folders
// below it, never of a folder above nor the whole program context (the link checks catch calls,
// this catches headers alone).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Each layer and the layers it may include, its own among them: returns and print stand side by
// side on the computations, help on print, the import on returns, the frame on all, and the
// command line on the frame.
struct Layer {
  const char* folder;
  std::vector<std::string> sees;
};
const std::vector<Layer> kLayers{
    {"platform", {"platform"}},
    {"screen", {"platform", "screen"}},
    {"forms", {"platform", "screen", "forms"}},
    {"calc", {"platform", "screen", "forms", "calc"}},
    {"returns", {"platform", "screen", "forms", "calc", "returns"}},
    {"print", {"platform", "screen", "forms", "calc", "print"}},
    {"help", {"platform", "screen", "forms", "calc", "print", "help"}},
    {"import", {"platform", "screen", "forms", "calc", "returns", "import"}},
    {"frame", {"platform", "screen", "forms", "calc", "returns", "print", "help", "import", "frame", "program.h"}},
    {"cli", {"platform", "screen", "forms", "calc", "returns", "print", "help", "import", "frame", "program.h", "cli"}},
};

bool is_layer(const std::string& folder) {
  return std::ranges::any_of(kLayers, [&](const Layer& l) { return folder == l.folder; });
}

// Whether a file of the layer may include "folder/name.h". A header outside the layers is
// anyone's; the whole program context (program.h) composes every layer's, so only the layers
// that hold it whole (the frame and the command line above it) may include it.
bool may_include(const Layer& layer, const std::string& included) {
  if (included == "program.h") return std::ranges::find(layer.sees, included) != layer.sees.end();
  std::string folder = included.substr(0, included.find('/'));
  return !is_layer(folder) || std::ranges::find(layer.sees, folder) != layer.sees.end();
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
