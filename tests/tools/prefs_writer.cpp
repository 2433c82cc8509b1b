// Sets an increasing int in the SQLite preference store and prints each value once its set has
// returned, so a test can kill this process at any moment and check that nothing printed was lost.
// Usage: prefs_writer <database file> <key>

#include <signal.h>
#include <sys/prctl.h>

#include <cstdio>

#include "platform/backends/sqlite/SqlitePreferenceStore.h"
#include "platform/core/Log.h"

namespace {

// Far more sets than a test waits for; the bound only stops a writer nobody kills.
constexpr int kMaxSets = 10'000'000;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: prefs_writer <database file> <key>\n");
    return 2;
  }
  // A writer whose test died must not keep running.
  prctl(PR_SET_PDEATHSIG, SIGKILL);

  engine::Log log;
  log.setEcho(true);
  const auto store = engine::SqlitePreferenceStore::open(argv[1], log);
  // Any line means the database fell back or was replaced; the test wants a clean run.
  if (!log.lines().empty()) return 1;

  for (int value = 1; value <= kMaxSets; ++value) {
    store->setInt(argv[2], value);
    if (std::printf("%d\n", value) < 0 || std::fflush(stdout) != 0) return 0;
  }
  return 0;
}
