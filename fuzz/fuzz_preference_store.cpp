// The preference store's open over arbitrary bytes as its database file: it reads every key of
// either type, or moves the damaged file aside with one log line, and the store it hands back
// keeps what is set in it across a reopen.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "FuzzFolder.h"
#include "platform/backends/sqlite/SqlitePreferenceStore.h"
#include "platform/core/Log.h"

namespace {

constexpr std::string_view kProbeKey = "fuzz.probe";

// The store's outcome is read from its log messages, so the checks below depend on the wording of
// those lines.
bool logged(const engine::Log& log, std::string_view part) {
  for (const engine::LogLine& line : log.lines()) {
    if (line.text.find(part) != std::string::npos) return true;
  }
  return false;
}

std::string contentOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each getter is given a fallback, which shows whether it found a value of its own type or fell
// back.
void readEveryKey(const engine::PreferenceStore& store) {
  for (const engine::PreferenceEntry& entry : store.entries()) {
    fuzz::require(store.value(entry.key) == entry.value, "an entry reads back as listed");
    fuzz::require(store.hasKey(entry.key), "a listed key is there");
    if (const int* number = std::get_if<int>(&entry.value)) {
      // Flipping the lowest bit gives a fallback that differs from every stored int, 6 becoming 7,
      // and cannot overflow as adding 1 could.
      fuzz::require(store.getInt(entry.key, *number ^ 1) == *number, "an int key reads as its int");
      fuzz::require(store.getFloat(entry.key, 0.5f) == 0.5f, "an int key reads as no float");
    } else {
      const float stored = std::get<float>(entry.value);
      // NaN is unequal to itself, so it is ruled out before the equality check that follows.
      fuzz::require(!std::isnan(stored), "no stored float is NaN");
      fuzz::require(store.getFloat(entry.key, stored + 1.0f) == stored, "a float key reads as its float");
      fuzz::require(store.getInt(entry.key, 7) == 7, "a float key reads as no int");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& folder = fuzz::fuzzFolder();
  const std::filesystem::path file = folder / "preferences.db";
  std::filesystem::path damaged = file;
  damaged += ".damaged";
  // Inputs run in the same process share this folder, so files left by the previous one are
  // cleared before they can affect this run.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
  fuzz::writeBytes(file, {data, size});

  engine::Log log;
  bool persistent = false;
  {
    // The enclosing block destroys this store before the file is opened again, so the second open
    // does not overlap the first.
    const std::unique_ptr<engine::PreferenceStore> store = engine::SqlitePreferenceStore::open(file, log);
    fuzz::require(log.lines().size() <= 1, "opening logs at most one line");
    if (logged(log, "moved it to")) {
      fuzz::require(contentOf(damaged) == std::string_view(reinterpret_cast<const char*>(data), size),
                    "the damaged file is kept aside as it was");
    }
    readEveryKey(*store);
    persistent = !logged(log, "in memory only");
    // Set twice so that the second write has to replace the first: a reopen that gives 41 fails
    // the check.
    store->setInt(kProbeKey, 41);
    store->setInt(kProbeKey, 42);
    persistent = persistent && !logged(log, "could not save");
  }
  // A store held only in memory, or one that logged a failed save, has promised nothing about a
  // reopen, so the run ends here.
  if (!persistent) return 0;

  // A fresh log keeps messages from the first open, which may rightly report a moved file, out of
  // the checks on the second.
  engine::Log reopenLog;
  const std::unique_ptr<engine::PreferenceStore> again = engine::SqlitePreferenceStore::open(file, reopenLog);
  fuzz::require(!logged(reopenLog, "moved it to") && !logged(reopenLog, "in memory only"),
                "a database the store wrote opens sound");
  fuzz::require(again->getInt(kProbeKey) == 42, "a set preference survives a reopen");
  // The reopened store must list and read back its entries as consistently as the first did.
  readEveryKey(*again);
  return 0;
}
