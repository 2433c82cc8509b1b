#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/MemoryPreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Preferences in an SQLite database file in WAL journal mode. Every value is loaded into memory at
// open, so reads never touch SQL; each set writes through and is committed before it returns, so a
// killed process loses nothing it set. A value keeps its type as the SQLite storage class of its
// row (INTEGER or REAL); rows holding anything else are skipped at open. The log must outlive the
// store.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  // Opens `file`, creating it when missing. A damaged database (not a database, a wrong schema, an
  // unreadable file or a directory in its place) is moved to "<file>.damaged", replacing an older
  // one, and an empty database is started. When no database can be used, the preferences are kept
  // in memory. Either fault writes one log line naming the file; this never fails.
  static std::unique_ptr<PreferenceStore> open(const std::filesystem::path& file, Log& log);

  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  std::optional<PreferenceValue> value(std::string_view key) const override { return cache_.value(key); }
  std::vector<PreferenceEntry> entries() const override { return cache_.entries(); }

 private:
  struct Fault {
    std::string reason;
    // False when the file is sound but unusable right now (locked by another connection): it stays.
    bool damaged = true;
  };

  SqlitePreferenceStore(std::filesystem::path file, Log& log);

  void store(std::string_view key, PreferenceValue value) override;

  std::optional<Fault> connect();
  std::optional<Fault> configure();
  std::optional<Fault> load();
  // Runs `sql` to its end; the first column of its first row goes to `firstValue` when given.
  std::optional<Fault> execute(const char* sql, std::string* firstValue = nullptr);
  std::optional<Fault> prepare(const char* sql, sqlite3_stmt*& statement);
  Fault sqlFault(int code) const;

  std::filesystem::path file_;
  Log& log_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  MemoryPreferenceStore cache_;
  // Set while writes fail, so a failing disk logs once and not on every set.
  bool writesFailing_ = false;
};

}  // namespace engine
