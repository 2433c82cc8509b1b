#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/ChildProcess.h"
#include "support/DumpReading.h"
#include "support/TemporaryFolder.h"

// Runs of the real program as a child process, for tests of what it does to its data folder.
namespace test {

constexpr auto kProgramRunTime = std::chrono::seconds(60);

inline std::chrono::steady_clock::time_point programDeadline() {
  return std::chrono::steady_clock::now() + kProgramRunTime;
}

inline std::vector<std::string> headless(const std::filesystem::path& folder, const std::filesystem::path& script) {
  return {BEADSHOP_APP, "--headless", "--data-dir", folder.string(), "--script", script.string()};
}

// Runs the program to its end; its exit code, with every line it printed (stderr too) in `lines`.
inline int runToEnd(const std::vector<std::string>& args, std::vector<std::string>& lines) {
  ChildProcess program(args, true);
  const int status = program.waitForEnd(programDeadline());
  lines = program.wholeLines();
  return exitCodeOf(status);
}

// The dump line among `lines`, or an empty one.
inline std::string dumpIn(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (line.starts_with("{\"t\": ")) return line;
  }
  return {};
}

inline int countContaining(std::string_view text, std::string_view part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The stored preferences as a fresh run of the program on `folder` sees them; `scratch` holds the
// script, so the data folder itself gets nothing new.
inline Prefs storedPrefs(const std::filesystem::path& folder, const std::filesystem::path& scratch) {
  const std::filesystem::path script = scratch / "look.script";
  engine::test::writeText(script, "dump\n");
  std::vector<std::string> lines;
  EXPECT_EQ(runToEnd(headless(folder, script), lines), 0) << testing::PrintToString(lines);
  return dumpedPrefs(dumpIn(lines));
}

inline Prefs storedPrefs(const engine::test::TemporaryFolder& folder) {
  return storedPrefs(folder.path(), folder.path());
}

}  // namespace test
