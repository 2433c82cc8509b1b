// The scenario script parser over arbitrary text, as loadScript hands it a file within its size bound.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "FuzzFolder.h"
#include "app/scenario/ScenarioScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A return of -1 tells libFuzzer to keep the input out of the corpus, unlike the usual 0.
  if (size > app::kMaxScriptBytes) return -1;  // refused unread by loadScript
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string fileName = "fuzz.script";

  const app::ScriptParse parsed = app::parseScript(fileName, text);
  fuzz::require(parsed.script.has_value() == parsed.error.empty(), "a script or its error, never both or neither");
  if (!parsed.script) {
    fuzz::require(parsed.error.starts_with(fileName + ":"), "the error names the file and line");
    fuzz::require(parsed.error.find_first_of("\n\r") == std::string::npos, "the error is one line");
    return 0;
  }
  // Newlines plus one is the highest line number a command can have: "a\nb" gives 2, and empty
  // text gives 1.
  const std::size_t lineCount = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  int previous = 0;
  for (const app::ScriptLine& line : parsed.script->lines) {
    fuzz::require(line.line > previous && static_cast<std::size_t>(line.line) <= lineCount,
                  "commands keep their lines in order");
    previous = line.line;
    // Each axis is checked on its own, so (1, 1) passes; a NaN fails, because it compares false
    // with any bound.
    if (const auto* stick = std::get_if<app::command::Stick>(&line.command)) {
      fuzz::require(std::abs(stick->direction.x) <= 1.0f && std::abs(stick->direction.y) <= 1.0f,
                    "a stick direction lies within [-1, 1]");
    }
  }
  return 0;
}
