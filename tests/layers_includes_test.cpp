// The folders of src/ are layers: a file includes headers of its own folder and of the folders
// below it, never of a folder above (the link checks catch calls, the include paths of each
// layer's library and this test catch headers alone).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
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
    {"frame", {"platform", "screen", "forms", "calc", "returns", "print", "help", "import", "frame"}},
    {"cli", {"platform", "screen", "forms", "calc", "returns", "print", "help", "import", "frame", "cli"}},
};

bool is_layer(const std::string& folder) {
  return std::ranges::any_of(kLayers, [&](const Layer& l) { return folder == l.folder; });
}

// Whether a file of the layer may include "folder/name.h". A header outside the layers is
// anyone's.
bool may_include(const Layer& layer, const std::string& included) {
  std::string folder = included.substr(0, included.find('/'));
  return !is_layer(folder) || std::ranges::find(layer.sees, folder) != layer.sees.end();
}

// The header a line includes, however the directive is spaced or bracketed; none for any other
// line.
std::optional<std::string> included_header(const std::string& line) {
  static const std::regex directive(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
  std::smatch m;
  if (!std::regex_search(line, m, directive)) return std::nullopt;
  return m[1].str();
}

TEST(Layers, EveryFormOfTheIncludeDirectiveIsRead) {
  const std::pair<const char*, const char*> kLines[] = {
      {"#include \"frame/frame.h\"", "frame/frame.h"},
      {"  #include \"frame/frame.h\"", "frame/frame.h"},
      {"\t#include \"frame/frame.h\"", "frame/frame.h"},
      {"#  include \"frame/frame.h\"", "frame/frame.h"},
      {"#include<frame/frame.h>", "frame/frame.h"},
  };
  for (const auto& [line, header] : kLines) EXPECT_EQ(included_header(line), header) << line;
  EXPECT_EQ(included_header("// #include \"frame/frame.h\""), std::nullopt);
  EXPECT_EQ(included_header("int include = 0;"), std::nullopt);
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
        std::optional<std::string> included = included_header(line);
        if (!included) continue;
        EXPECT_TRUE(may_include(layer, *included)) << entry.path().string() << ":" << n << " includes " << *included;
      }
    }
  }
  EXPECT_GT(files, 0);
}

}  // namespace
