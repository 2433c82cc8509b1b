// Writes the seed inputs that only the game's own writers can make, so they follow the current
// formats: save files of both versions by SaveSystem, a preference database by
// SqlitePreferenceStore, and one of its databases with a hostile schema added.
// Usage: fuzz_seeds <folder>; each seed goes to <folder>/<fuzzer name>/.

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "game/storage/SaveSystem.h"
#include "platform/backends/sqlite/SqlitePreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/storage/AppDataFolder.h"

namespace {

bool writeSaveFile(const std::filesystem::path& folder) {
  engine::Engine engine;
  engine.services().provide(
      std::make_unique<engine::AppDataFolder>(engine::DataFolder::open(folder, "beadshop", engine.log())));
  // Two levels' records; the committed corpus holds files of the older one-record versions.
  game::SaveSystem::SaveData(engine.services(),
                             game::GameData{{{{2, 5, 9}}, {{}}, {{0, 1, 40}}}, game::GameData::Design{3, {10, 4, 41}}});
  game::SaveSystem::SaveData(engine.services(), game::GameData{{{{7}}}, game::GameData::Design{5, {8}}});
  return engine.log().lines().empty();
}

bool writePreferenceDatabase(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  engine::Log log;
  {
    const auto store = engine::SqlitePreferenceStore::open(folder / "preferences.db", log);
    store->setInt("Level", 3);
    store->setInt("Coins", -120);
    store->setFloat("Volume", 0.75f);
    store->setFloat("", 1e30f);
  }
  // Closing the last connection folds the WAL file into the database and removes it.
  return log.lines().empty() && !std::filesystem::exists(folder / "preferences.db-wal");
}

// A database of ours with what the store must refuse to run added to it: a trigger on its table
// that never ends, a view and a table of someone else's.
bool writeHostileSchemaDatabase(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "hostile-schema.db";
  engine::Log log;
  engine::SqlitePreferenceStore::open(file, log)->setInt("Level", 3);
  sqlite3* db = nullptr;
  bool written = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                 sqlite3_exec(db,
                              "PRAGMA journal_mode=DELETE;"
                              "CREATE TRIGGER forever AFTER UPDATE ON preferences BEGIN SELECT count(*) FROM (WITH "
                              "RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n); END;"
                              "CREATE VIEW everything AS SELECT * FROM preferences;"
                              "CREATE TABLE extra (x); INSERT INTO extra VALUES (1);",
                              nullptr, nullptr, nullptr) == SQLITE_OK;
  written = sqlite3_close(db) == SQLITE_OK && written;
  return written && log.lines().empty() && !std::filesystem::exists(folder / "hostile-schema.db-wal");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  if (!writeSaveFile(folder / "fuzz_save_file") || !writePreferenceDatabase(folder / "fuzz_preference_store") ||
      !writeHostileSchemaDatabase(folder / "fuzz_preference_store")) {
    std::fprintf(stderr, "fuzz_seeds: a writer logged a fault\n");
    return 1;
  }
  return 0;
}
