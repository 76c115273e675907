// The layer check: every include in src/ and app/ points down the layer order, or is marked.
//
//   tovren_layer_check ROOT
//
// scans ROOT/src and ROOT/app and prints each include that reaches a higher layer as
//   src/game/interface/views/MainView.cpp:11: interface must not include town/model/Tovren.h
// An include line that ends in "// layer-exception: <reason>" is accepted; a marker on an include
// that breaks no rule is an error too, so the marked edges stay exactly the ones that need it.
// Exits 0 when nothing is reported, 1 otherwise, 2 on a usage error.
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The layer order, lowest first. A file may include its own layer and every layer below it.
// This table is the one place that says which folder belongs to which layer; a folder missing
// from it is reported, so a new folder is placed on purpose.
struct Folder {
  std::string_view prefix;  // path under the root, with a trailing slash
  int layer;
};

constexpr std::string_view kLayerNames[] = {
    "engine core", "engine subsystems", "backends", "foundation", "interface",
    "town",        "progression",       "minigames", "scenes",     "app",
};

constexpr Folder kFolders[] = {
    // engine core: objects, the frame, and what the frame itself is made of.
    {"src/engine/core/", 0},
    {"src/engine/routine/", 0},
    {"src/engine/time/", 0},
    {"src/engine/event/", 0},
    {"src/engine/text/", 0},
    // engine subsystems: each hooks into the frame from above.
    {"src/engine/assets/", 1},
    {"src/engine/audio/", 1},
    {"src/engine/input/", 1},
    {"src/engine/nav/", 1},
    {"src/engine/physics2d/", 1},
    {"src/engine/physics3d/", 1},
    {"src/engine/platform/", 1},
    {"src/engine/render/", 1},
    {"src/engine/tween/", 1},
    {"src/engine/ui/", 1},
    // the engine's one start and stop: it arms the subsystems beside them, and nothing below
    // the backends includes it.
    {"src/engine/runtime/", 1},
    // backends: the headless one and the only code that sees SDL and GL.
    {"src/engine/backend/", 2},
    {"src/game/foundation/", 3},
    {"src/game/interface/", 4},
    {"src/game/town/", 5},
    {"src/game/progression/", 6},
    {"src/game/minigames/", 7},
    {"src/game/scenes/", 8},
    {"app/", 9},
};

constexpr std::string_view kMarker = "// layer-exception:";

std::optional<int> LayerOf(std::string_view path) {
  for (const Folder& f : kFolders)
    if (path.substr(0, f.prefix.size()) == f.prefix) return f.layer;
  return std::nullopt;
}

/// The quoted or bracketed name of an `#include` line, or nothing for any other line.
std::optional<std::string> IncludedName(const std::string& line) {
  std::size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return std::nullopt;
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return std::nullopt;
  i = line.find_first_not_of(" \t", i + 7);
  if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) return std::nullopt;
  const char close = line[i] == '"' ? '"' : '>';
  const std::size_t end = line.find(close, i + 1);
  if (end == std::string::npos) return std::nullopt;
  return line.substr(i + 1, end - i - 1);
}

/// The marker's reason on `line`, trimmed; nothing when the line has no marker.
std::optional<std::string> MarkerReason(const std::string& line) {
  const std::size_t at = line.find(kMarker);
  if (at == std::string::npos) return std::nullopt;
  std::string reason = line.substr(at + kMarker.size());
  const std::size_t first = reason.find_first_not_of(" \t");
  const std::size_t last = reason.find_last_not_of(" \t\r");
  return first == std::string::npos ? std::string() : reason.substr(first, last - first + 1);
}

bool IsSource(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".inl";
}

struct Report {
  std::vector<std::string> lines;
  int accepted = 0;
};

void CheckFile(const fs::path& root, const fs::path& file, Report& report) {
  const std::string rel = fs::relative(file, root).generic_string();
  const std::optional<int> from = LayerOf(rel);
  if (!from) {
    report.lines.push_back(rel + ": no layer is set for this folder (add it to the table in tools/LayerCheck.cpp)");
    return;
  }
  std::ifstream in(file);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::optional<std::string> name = IncludedName(line);
    const std::optional<std::string> reason = MarkerReason(line);
    const std::string where = rel + ":" + std::to_string(number) + ": ";
    if (!name) {
      if (reason) report.lines.push_back(where + "layer-exception outside an include line");
      continue;
    }
    // Only paths from the source root name a layer; bare names are the folder's own headers and
    // bracketed names are the system's and the libraries'.
    std::optional<int> to;
    std::string shown;
    for (std::string_view tree : {"engine/", "game/"}) {
      if (name->compare(0, tree.size(), tree) == 0) {
        to = LayerOf("src/" + *name);
        shown = name->substr(tree.size());
        if (!to) report.lines.push_back(where + "no layer is set for the folder of " + *name);
      }
    }
    const bool breaks = to && *to > *from;
    if (breaks && reason && !reason->empty()) {
      ++report.accepted;
    } else if (breaks) {
      report.lines.push_back(where + std::string(kLayerNames[*from]) + " must not include " + shown +
                             (reason ? " (a layer-exception needs its reason)" : ""));
    } else if (reason) {
      report.lines.push_back(where + "layer-exception on an include that breaks no layer rule");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tovren_layer_check ROOT (the tree holding src/ and app/)\n";
    return 2;
  }
  const fs::path root = fs::path(argv[1]);
  if (!fs::is_directory(root / "src")) {
    std::cerr << "tovren_layer_check: " << root.string() << " has no src/ folder\n";
    return 2;
  }
  std::vector<fs::path> files;
  for (const char* top : {"src", "app"}) {
    if (!fs::is_directory(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top))
      if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
  }
  // Directory order differs between file systems; a sorted report reads the same everywhere.
  std::sort(files.begin(), files.end());
  Report report;
  for (const fs::path& file : files) CheckFile(root, file, report);
  for (const std::string& line : report.lines) std::cout << line << "\n";
  std::cout << "layer check: " << files.size() << " files, problems " << report.lines.size()
            << ", marked exceptions " << report.accepted << "\n";
  return report.lines.empty() ? 0 : 1;
}
