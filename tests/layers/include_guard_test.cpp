// Every include of the program's sources against the layer order. The build
// keeps each layer's include path to the layers before it, but a relative
// include ("../windows/program.h") is found beside the file whatever the
// include path says, and platform/qt lies inside the platform's folder: so
// every include, relative or not, is read here and resolved as the compiler
// would, to the file it names.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The layers in their order, and what each may include. Only the two mains
// and the renderer's own files name the Qt face.
const std::map<std::string, std::set<std::string>>& allowedLayers() {
  static const std::map<std::string, std::set<std::string>> allowed{
      {"platform", {"platform"}},
      {"platform/qt", {"platform", "platform/qt"}},
      {"number", {"number"}},
      {"model", {"platform", "number", "model"}},
      {"windows", {"platform", "number", "model", "windows"}},
      {"reports", {"platform", "number", "model", "windows", "reports"}},
      {"app", {"platform", "number", "model", "windows", "reports", "app"}},
      {"setup", {"platform", "number", "model", "setup"}},
  };
  return allowed;
}

// The layer of a path relative to the tree's root ("" for none: tests,
// benchmarks, tools and anything outside the program).
std::string layerOf(const fs::path& relative) {
  auto it = relative.begin();
  if (it == relative.end()) return {};
  const std::string top = it->string();
  if (top == "platform") {
    ++it;
    auto next = it;
    if (it != relative.end() && ++next != relative.end() && it->string() == "qt") return "platform/qt";
    return top;
  }
  return allowedLayers().count(top) ? top : std::string();
}

// Each include line of a file that names a file of the tree's layers, as the
// file it resolves to (relative to root), with its line number and text.
struct Include {
  int line;
  std::string text;
  fs::path target;
};

std::vector<Include> layerIncludes(const fs::path& root, const fs::path& file) {
  static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> found;
  std::ifstream in(file);
  std::string text;
  for (int n = 1; std::getline(in, text); ++n) {
    std::smatch m;
    if (!std::regex_search(text, m, directive)) continue;
    const fs::path named = m[2].str();
    fs::path target;
    // A quoted name is looked up beside the including file first.
    const fs::path beside = file.parent_path() / named;
    if (m[1] == "\"" && fs::exists(beside)) {
      target = fs::weakly_canonical(beside).lexically_relative(fs::weakly_canonical(root));
    } else {
      // Then through the include path, whose roots name a layer's folder:
      // a name beginning with one is that layer's whether it exists or not.
      target = named.lexically_normal();
    }
    if (layerOf(target).empty()) continue;
    found.push_back({n, text, target});
  }
  return found;
}

bool mayNameTheQtFace(const fs::path& relative) {
  return relative == fs::path("app/main.cpp") || relative == fs::path("setup/main.cpp");
}

// The includes of the tree under root that go against the layer order, one
// line each: "file:line: include -> layer of its target".
std::vector<std::string> includesAgainstTheLayers(const fs::path& root) {
  std::vector<std::string> faults;
  std::vector<fs::path> files;
  for (const char* layer : {"platform", "number", "model", "windows", "reports", "app", "setup"}) {
    if (!fs::is_directory(root / layer)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
      const std::string ext = entry.path().extension().string();
      if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const fs::path relative = file.lexically_relative(root);
    const std::string from = layerOf(relative);
    for (const Include& inc : layerIncludes(root, file)) {
      const std::string to = layerOf(inc.target);
      if (allowedLayers().at(from).count(to)) continue;
      if (to == "platform/qt" && mayNameTheQtFace(relative)) continue;
      faults.push_back(relative.string() + ":" + std::to_string(inc.line) + ": " + inc.text + " -> " + to);
    }
  }
  return faults;
}

// A small tree of its own: a header of each layer to be named.
class IncludeGuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("include_guard_" + std::to_string(getpid()));
    fs::remove_all(root);
    for (const char* f : {"platform/text_file.h", "platform/forms/form.h", "platform/qt/form_face.h",
                          "number/number.h", "model/draw_history.h", "windows/program.h", "reports/text_reports.h",
                          "app/pb32_program.h", "setup/setup_program.h"})
      write(f, "#pragma once\n");
  }
  void TearDown() override { fs::remove_all(root); }
  void write(const fs::path& relative, const std::string& text) {
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative) << text;
  }
  fs::path root;
};

struct Case {
  const char* file;
  const char* include;
  bool against;  // true: the guard must name it
};

TEST_F(IncludeGuardTest, ReadsEveryIncludeAgainstTheLayerOrder) {
  const Case cases[] = {
      // Relative includes: found beside the file whatever the include path.
      {"model/bad.cpp", "#include \"../windows/program.h\"", true},
      {"model/sub/bad.cpp", "#include \"../../windows/program.h\"", true},
      {"platform/forms/bad.h", "#include \"../qt/form_face.h\"", true},
      {"windows/bad.cpp", "#include \"../reports/text_reports.h\"", true},
      {"model/ok.cpp", "#include \"draw_history.h\"", false},
      {"model/ok.cpp", "#include \"../platform/text_file.h\"", false},
      {"platform/forms/ok.cpp", "#include \"form.h\"", false},
      // Through the include path, quoted or angled, present or not.
      {"model/bad.cpp", "#include \"windows/program.h\"", true},
      {"model/bad.cpp", "#include <windows/program.h>", true},
      {"model/bad.cpp", "  #  include \"windows/no_such_file.h\"", true},
      {"platform/bad.cpp", "#include \"model/draw_history.h\"", true},
      {"platform/qt/bad.cpp", "#include \"windows/program.h\"", true},
      {"reports/bad.cpp", "#include \"app/pb32_program.h\"", true},
      {"setup/bad.cpp", "#include \"windows/program.h\"", true},
      {"number/bad.cpp", "#include \"platform/text_file.h\"", true},
      {"reports/ok.cpp", "#include \"windows/program.h\"", false},
      {"setup/ok.cpp", "#include \"model/draw_history.h\"", false},
      {"model/ok.cpp", "#include \"number/number.h\"", false},
      {"model/ok.cpp", "#include <QString>", false},
      // The Qt face: the two mains and the renderer's own files only.
      {"model/bad.cpp", "#include \"platform/qt/form_face.h\"", true},
      {"windows/bad.cpp", "#include \"platform/qt/form_face.h\"", true},
      {"reports/bad.cpp", "#include \"platform/qt/form_face.h\"", true},
      {"app/pb32_program.cpp", "#include \"platform/qt/form_face.h\"", true},
      {"setup/install.cpp", "#include \"platform/qt/form_face.h\"", true},
      {"app/main.cpp", "#include \"platform/qt/form_face.h\"", false},
      {"setup/main.cpp", "#include \"platform/qt/form_face.h\"", false},
      {"platform/qt/ok.cpp", "#include \"platform/qt/form_face.h\"", false},
      {"platform/qt/ok.cpp", "#include \"form_face.h\"", false},
      {"platform/qt/ok.cpp", "#include \"platform/forms/form.h\"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.include);
    write(c.file, std::string("// a file\n") + c.include + "\n");
    const std::vector<std::string> faults = includesAgainstTheLayers(root);
    if (c.against) {
      ASSERT_EQ(faults.size(), 1u);
      EXPECT_EQ(faults[0].substr(0, faults[0].find(": ")), std::string(c.file) + ":2");
    } else {
      EXPECT_THAT(faults, ::testing::IsEmpty());
    }
    fs::remove(root / c.file);
  }
}

TEST_F(IncludeGuardTest, FilesOutsideTheProgramAreNotItsLayers) {
  // The tests reach every layer, and a file of the program named from one is
  // no fault of the program.
  write("tests/model/a_test.cpp", "#include \"../../windows/program.h\"\n#include \"platform/qt/form_face.h\"\n");
  write("bench/a_bench.cpp", "#include \"platform/qt/form_face.h\"\n");
  EXPECT_THAT(includesAgainstTheLayers(root), ::testing::IsEmpty());
}

TEST(IncludeGuard, TheProgramsSourcesKeepTheLayerOrder) {
  EXPECT_THAT(includesAgainstTheLayers(PB32_SOURCE_DIR), ::testing::IsEmpty());
}

}  // namespace
