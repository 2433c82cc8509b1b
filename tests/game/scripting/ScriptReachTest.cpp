// Every field of the singletons (and of the records their fields hold) that holds a scene reference
// is reachable from scripts. C++ cannot list a class's fields, so the test reads them from the
// game's headers: every public data member whose type holds an `engine::Ref<`, alone or in a list.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/scripting/ScriptAccess.h"
#include "support/ScriptedGame.h"

namespace {

struct DeclaredClass {
  std::vector<std::string> sceneFields;  // in declaration order
  bool singleton = false;                // holds its live instance in a static Ref
};

// The text with its comments blanked out, string literals kept whole.
std::string withoutComments(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') {
      const std::size_t end = text.find('"', i + 1);
      out += text.substr(i, end - i + 1);
      i = end;
    } else if (text.compare(i, 2, "//") == 0) {
      i = text.find('\n', i) - 1;
    } else if (text.compare(i, 2, "/*") == 0) {
      i = text.find("*/", i) + 1;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// One member declaration of a class body, at the body's own depth, with the access it has.
void readMember(std::string statement, bool& isPublic, const std::string& className, DeclaredClass& declared) {
  static const std::regex label(R"(^\s*(public|private|protected)\s*:)");
  std::smatch match;
  while (std::regex_search(statement, match, label)) {
    isPublic = match[1] == "public";
    statement = match.suffix();
  }
  statement = trimmed(statement);
  static const std::regex instance(R"(static\s+engine::Ref<(\w+)>\s+(Inst|me|instance)$)");
  if (std::regex_search(statement, match, instance) && match[1] == className) declared.singleton = true;
  for (const char* skipped : {"static ", "inline ", "using ", "friend ", "struct ", "class ", "enum ", "template"}) {
    if (statement.starts_with(skipped)) return;
  }
  // The declaration without its initialiser; a function has its parameters before any.
  const std::string declaration = trimmed(statement.substr(0, statement.find_first_of("={")));
  if (!isPublic || declaration.find('(') != std::string::npos) return;
  if (declaration.find("engine::Ref<") == std::string::npos) return;
  static const std::regex name(R"((\w+)$)");
  if (std::regex_search(declaration, match, name)) declared.sceneFields.push_back(match[1]);
}

// The members of the class body that starts just after `open`.
DeclaredClass readBody(const std::string& text, std::size_t open, const std::string& className, bool isPublic) {
  DeclaredClass declared;
  std::string statement;
  int depth = 0;
  for (std::size_t i = open + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '{') ++depth;
    if (c == '}' && depth-- == 0) break;
    statement += c;
    // A statement ends at its semicolon, or at the brace that closes an inline function's body.
    if (depth == 0 && (c == ';' || c == '}')) {
      readMember(statement.substr(0, statement.size() - 1), isPublic, className, declared);
      statement.clear();
    }
  }
  return declared;
}

std::map<std::string, DeclaredClass> classesDeclaredIn(const std::filesystem::path& folder) {
  std::map<std::string, DeclaredClass> classes;
  static const std::regex opening(R"((enum\s+)?\b(class|struct)\s+(\w+)\s*(final\s*)?(:[^{;]*)?\{)");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream file(entry.path());
    std::stringstream read;
    read << file.rdbuf();
    const std::string text = withoutComments(read.str());
    for (std::sregex_iterator found(text.begin(), text.end(), opening), end; found != end; ++found) {
      if ((*found)[1].matched) continue;  // an enum's values
      const std::size_t open = static_cast<std::size_t>(found->position() + found->length() - 1);
      classes[(*found)[3]] = readBody(text, open, (*found)[3], (*found)[2] == "struct");
    }
  }
  return classes;
}

// A field is reachable when its path names an object, or names a field that holds nothing now, a
// list or a record: anything but a field scripts do not know.
void expectReachable(const engine::Scene& scene, const std::string& path) {
  const game::ScriptTarget target = game::resolveScriptPath(scene, path);
  if (target.error.empty()) return;
  const bool known = target.error == path + " holds nothing" || target.error.starts_with(path + " is a list") ||
                     target.error.starts_with(path + " is a record");
  EXPECT_TRUE(known) << path << ": " << target.error
                     << "\n(bind the field in its class's bindScript, beside the class)";
}

// Singletons whose fields scripts do not walk: the coin burst is reached as GameManager.CoinAnim,
// and the ads are driven by the script's own ad commands.
const std::set<std::string> kUnwalkedSingletons = {"UICoinAnimation", "AdsManager"};
// Records, and the path to one of each in a level.
const std::map<std::string, std::string> kRecords = {
    {"MachineController", "LevelManager.MachineList[0]"},
    {"TotalColor", "DesignManager.colorTile[0]"},
};

TEST(ScriptReach, EverySceneReferenceOfTheSingletonsAndTheirRecordsIsReachable) {
  const auto classes = classesDeclaredIn(std::filesystem::path(BEADSHOP_SOURCE_DIR) / "game");
  // The reading finds what it must, so that the check below cannot pass on nothing.
  ASSERT_TRUE(classes.contains("GameManager"));
  const auto& gameFields = classes.at("GameManager").sceneFields;
  for (const char* field : {"PlayerC", "TopPanel", "SelectedBtnRingList", "keychainButtonList"}) {
    EXPECT_NE(std::find(gameFields.begin(), gameFields.end(), field), gameFields.end()) << field;
  }
  ASSERT_TRUE(classes.contains("StartingRoomManager"));
  const auto& roomFields = classes.at("StartingRoomManager").sceneFields;
  EXPECT_NE(std::find(roomFields.begin(), roomFields.end(), "characterMoveList"), roomFields.end());
  ASSERT_TRUE(classes.contains("SoundManager"));
  EXPECT_EQ(classes.at("SoundManager").sceneFields, (std::vector<std::string>{"loadDiamondSound", "music"}))
      << "public only";

  test::ScriptedGame game;
  ASSERT_EQ(game.run("wait 4\nclick StartingRoomManager.OkButtonAssignTask\nwait 1.5\n"), 0) << game.errors();
  const engine::Scene& scene = game.engine().scene();
  std::set<std::string> walked;
  for (const auto& [name, declared] : classes) {
    const auto record = kRecords.find(name);
    if (!declared.singleton && record == kRecords.end()) continue;
    if (kUnwalkedSingletons.contains(name)) continue;
    SCOPED_TRACE(name);
    walked.insert(name);
    const std::string prefix = record == kRecords.end() ? name : record->second;
    for (const std::string& field : declared.sceneFields) expectReachable(scene, prefix + "." + field);
  }
  for (const char* name :
       {"GameManager", "LevelManager", "DesignManager", "PlayerController", "StartingRoomManager",
        "PlayerJoystickControll", "Camera_Follow", "SoundManager", "MachineController", "TotalColor"}) {
    EXPECT_TRUE(walked.contains(name)) << name;
  }
}

}  // namespace
