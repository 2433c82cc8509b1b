#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The house in floors: every folder of our code sits on a floor and includes only from the floors
// below it, so no folder depends on one above and no folders form an include cycle. A new folder
// gets its floor here; an upward include that the design needs is listed as an exception.
namespace {

namespace fs = std::filesystem;

const std::map<std::string, int, std::less<>> kFloors = {
    // The engine layer: the core, the subsystems on it, the engine that composes them, the backends.
    {"platform/core", 0},
    {"platform/haptics", 1},
    {"platform/timing", 1},
    {"platform/storage", 1},
    {"platform/input", 1},
    {"platform/physics", 1},
    {"platform/audio", 1},
    {"platform/tween", 2},
    {"platform/analytics", 2},
    {"platform/render", 2},
    {"platform/video", 2},
    {"platform/ui", 3},
    {"platform/ads", 4},
    {"platform/engine", 5},
    {"platform/backends", 6},
    {"platform/backends/gl", 7},
    {"platform/backends/sdl", 7},
    {"platform/backends/sqlite", 7},
    {"platform/backends/stub", 7},
    {"platform/backends/web", 7},
    // The game: constants and formats at the bottom, the components by subsystem, then the
    // builders that wire them into a scene and the scripting that reaches all of them.
    {"game", 10},
    {"game/levelfiles", 11},
    {"game/text", 11},
    {"game/script", 12},
    {"game/art", 13},
    {"game/assets", 14},
    {"game/storage", 15},
    {"game/audio", 16},
    {"game/ads", 17},
    {"game/ui", 18},
    {"game/movement", 19},
    {"game/level", 20},
    {"game/rooms", 21},
    {"game/flow", 22},
    {"game/builders", 23},
    {"game/scripting", 24},
    // This build's settings, handed to the game by the session.
    {"content", 30},
    // The hosts.
    {"app/session", 40},
    {"app/scenario", 41},
    {"app/desktop", 42},
    {"app/web", 42},
    {"app/web/icons", 42},
};

// Level and room components reach the game's manager through its singleton, as the design has it.
struct Exception {
  std::string_view from;
  std::string_view header;
};
constexpr Exception kExceptions[] = {
    {"game/level", "game/flow/GameManager.h"},
    {"game/rooms", "game/flow/GameManager.h"},
};

// The engine composes the floors below it; only hosts and their backends may see it.
bool mayIncludeEngine(std::string_view folder) {
  return folder.starts_with("app/") || folder.starts_with("platform/backends");
}

struct Include {
  std::string file;
  int line;
  std::string header;
};

bool isOurs(std::string_view header) {
  return header.starts_with("platform/") || header.starts_with("game/") || header.starts_with("app/") ||
         header.starts_with("content/");
}

std::optional<std::string> quotedInclude(std::string_view line) {
  const auto start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos || line[start] != '#') return std::nullopt;
  line.remove_prefix(start + 1);
  line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
  if (!line.starts_with("include")) return std::nullopt;
  const auto open = line.find('"');
  const auto close = open == std::string_view::npos ? open : line.find('"', open + 1);
  if (close == std::string_view::npos) return std::nullopt;
  return std::string(line.substr(open + 1, close - open - 1));
}

std::vector<Include> includesUnder(const fs::path& root, const std::vector<std::string>& tops) {
  std::vector<Include> found;
  for (const std::string& top : tops) {
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const fs::path& path = entry.path();
      if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
      std::ifstream in(path);
      std::string text;
      for (int number = 1; std::getline(in, text); ++number) {
        const auto header = quotedInclude(text);
        if (header && isOurs(*header)) found.push_back({fs::relative(path, root).generic_string(), number, *header});
      }
    }
  }
  return found;
}

std::string folderOf(std::string_view file) {
  const auto slash = file.rfind('/');
  return std::string(slash == std::string_view::npos ? "" : file.substr(0, slash));
}

// What is wrong with one include, or nothing.
std::optional<std::string> fault(const Include& include) {
  const std::string from = folderOf(include.file);
  const std::string to = folderOf(include.header);
  if (from == to) return std::nullopt;
  const auto fromFloor = kFloors.find(from);
  const auto toFloor = kFloors.find(to);
  if (fromFloor == kFloors.end()) return "the folder " + from + " has no floor in the table";
  if (toFloor == kFloors.end()) return "it includes " + include.header + ", whose folder " + to + " has no floor";
  if (to == "platform/engine" && !mayIncludeEngine(from)) {
    return "it includes " + include.header + ", which only hosts and backends may: include the subsystem used";
  }
  if (toFloor->second < fromFloor->second) return std::nullopt;
  const bool allowed = std::any_of(std::begin(kExceptions), std::end(kExceptions), [&](const Exception& exception) {
    return exception.from == from && exception.header == include.header;
  });
  if (allowed) return std::nullopt;
  return "it includes " + include.header + " from floor " + std::to_string(toFloor->second) + ", not below " + from +
         "'s floor " + std::to_string(fromFloor->second);
}

std::vector<std::string> faults(const std::vector<Include>& includes) {
  std::vector<std::string> found;
  for (const Include& include : includes) {
    if (const auto why = fault(include))
      found.push_back(include.file + ":" + std::to_string(include.line) + ": " + *why);
  }
  return found;
}

}  // namespace

TEST(FolderFloors, EveryIncludeOfOurCodeComesFromAFloorBelowOrIsAListedException) {
  const std::vector<Include> includes = includesUnder(BEADSHOP_SOURCE_DIR, {"platform", "game", "app", "content"});
  ASSERT_GT(includes.size(), 500u) << "the source tree was not found under " << BEADSHOP_SOURCE_DIR;
  for (const std::string& found : faults(includes)) ADD_FAILURE() << found;
}

TEST(FolderFloors, TellsTheFileAndLineOfAnUpwardIncludeAndOfAFolderWithoutAFloor) {
  const std::vector<Include> planted = {
      {"platform/render/Camera.cpp", 12, "platform/ui/Canvas.h"},
      {"game/level/Money.cpp", 5, "game/flow/GameManager.h"},
      {"game/level/Money.cpp", 6, "game/flow/GameManagerDialogs.h"},
      {"game/storage/SaveSystem.cpp", 3, "platform/engine/Engine.h"},
      {"game/newroom/Thing.cpp", 1, "game/Tunables.h"},
      {"app/desktop/main.cpp", 4, "app/session/GameSession.h"},
      {"game/flow/GameManager.cpp", 9, "game/flow/GameManager.h"},
  };
  EXPECT_EQ(faults(planted), (std::vector<std::string>{
                                 "platform/render/Camera.cpp:12: it includes platform/ui/Canvas.h from floor 3, not "
                                 "below platform/render's floor 2",
                                 "game/level/Money.cpp:6: it includes game/flow/GameManagerDialogs.h from floor 22, "
                                 "not below game/level's floor 20",
                                 "game/storage/SaveSystem.cpp:3: it includes platform/engine/Engine.h, which only "
                                 "hosts and backends may: include the subsystem used",
                                 "game/newroom/Thing.cpp:1: the folder game/newroom has no floor in the table",
                             }));
}
