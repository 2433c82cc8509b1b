#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Key.h"

namespace app {

// The commands of a scenario script, one per line. PATH arguments are kept as written; they name
// objects that may only exist later in the run, so they are resolved when the command runs.
namespace command {
struct Frames {
  long long count;
  bool operator==(const Frames&) const = default;
};
struct Wait {
  double seconds;
  bool operator==(const Wait&) const = default;
};
struct Stick {
  engine::Vec2 direction;  // each component in [-1, 1]
  bool operator==(const Stick&) const = default;
};
struct Release {
  bool operator==(const Release&) const = default;
};
struct Hold {
  bool operator==(const Hold&) const = default;
};
struct Unhold {
  bool operator==(const Unhold&) const = default;
};
struct PressKey {
  engine::Key key;
  bool operator==(const PressKey&) const = default;
};
// A screen pixel, origin top left, y down.
struct Tap {
  engine::Vec2 point;
  bool operator==(const Tap&) const = default;
};
struct Click {
  std::string path;
  bool operator==(const Click&) const = default;
};
// `operation` is "Class.Operation", already checked against the operations a script may call.
struct Call {
  std::string operation;
  std::optional<int> argument;
  bool operator==(const Call&) const = default;
};
struct WalkTo {
  std::string path;
  bool operator==(const WalkTo&) const = default;
};
struct Pause {
  bool operator==(const Pause&) const = default;
};
struct Resume {
  bool operator==(const Resume&) const = default;
};
enum class AdFill { Ready, None, Fail, Reward };
struct Ad {
  AdFill fill;
  int code = 0;  // the error code of Fail
  bool operator==(const Ad&) const = default;
};
struct Shot {
  std::string file;
  bool operator==(const Shot&) const = default;
};
struct Drop {
  std::string file;
  bool operator==(const Drop&) const = default;
};
struct Lang {
  std::string code;
  bool operator==(const Lang&) const = default;
};
struct Dump {
  bool operator==(const Dump&) const = default;
};
struct Quit {
  bool operator==(const Quit&) const = default;
};
}  // namespace command

using Command = std::variant<command::Frames, command::Wait, command::Stick, command::Release, command::Hold,
                             command::Unhold, command::PressKey, command::Tap, command::Click, command::Call,
                             command::WalkTo, command::Pause, command::Resume, command::Ad, command::Shot,
                             command::Drop, command::Lang, command::Dump, command::Quit>;

struct ScriptLine {
  int line;  // 1-based, for FILE:LINE messages
  Command command;
  bool operator==(const ScriptLine&) const = default;
};

struct Script {
  std::string file;
  std::vector<ScriptLine> lines;
  bool operator==(const Script&) const = default;
};

// Either a script that can run, or the one line (FILE:LINE: message) saying why it cannot.
struct ScriptParse {
  std::optional<Script> script;
  std::string error;
  bool operator==(const ScriptParse&) const = default;
};

inline constexpr std::size_t kMaxScriptBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxScriptLineLength = 1024;

// One command a line; `#` starts a comment; blank lines are skipped. `file` names the script in
// messages.
ScriptParse parseScript(std::string_view file, std::string_view text);
// Reads and parses the script at `path`, refusing files past kMaxScriptBytes.
ScriptParse loadScript(const std::string& path);
// The script in `path`, or nothing after writing its fault to `err` in one line.
std::optional<Script> loadScriptOrReport(const std::string& path, std::ostream& err);

}  // namespace app
