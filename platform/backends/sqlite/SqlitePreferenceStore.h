#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/backends/BackendGuard.h"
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
//
// The file is treated as untrusted: triggers and views are off, functions in its schema are not
// trusted, any object besides the preferences table makes it foreign, and every statement's work
// is bounded. A set that cannot be written (another program holds the write lock, the disk is
// full) never waits more than a few milliseconds: the values wait in memory and are written with
// the next set or the next retry. A database file removed while running is made again.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  // Opens `file`, creating it when missing. Only a damaged database (not a database, malformed, a
  // foreign schema, an empty file or a directory in its place) is moved aside, to the first free
  // name of "<file>.damaged", "<file>.damaged-2", ..., so no earlier copy is ever overwritten, and
  // an empty database is started. A sound file that cannot be written (read-only, a full disk, an
  // I/O error, locked) is left untouched: its values are read into a store kept in memory. Either
  // fault writes one log line naming the file; this never fails.
  static std::unique_ptr<PreferenceStore> open(const std::filesystem::path& file, Log& log);

  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  std::optional<PreferenceValue> value(std::string_view key) const override { return cache_.value(key); }
  std::vector<PreferenceEntry> entries() const override { return cache_.entries(); }
  void retryPendingWrites() override;

 private:
  struct Fault {
    std::string reason;
    // False when the file is sound but cannot be used to write now: it stays where it is.
    bool damaged = true;
    // The primary SQLite result code, when SQLite gave one.
    int code = 0;
  };
  enum class Access { ReadWrite, ReadOnly, Immutable };

  SqlitePreferenceStore(std::filesystem::path file, Log& log);

  // The values of `file` for a run that cannot write it, read without leaving a file beside it.
  static std::unique_ptr<MemoryPreferenceStore> readLeavingNothing(const std::filesystem::path& file);
  // A writable file's log and its index that this process cannot write (left so by a read-only
  // run of another user or an older build) are replaced by writable ones holding the same, with
  // one log line, so writes do not all fail on them.
  void replaceUnwritableCompanions();

  void store(std::string_view key, PreferenceValue value) override;

  std::optional<Fault> connect(Access access);
  void disconnect();
  std::optional<Fault> checkSchema();
  std::optional<Fault> configure();
  std::optional<Fault> load();
  // Writes every value held when an earlier write failed, else the one just set, in one transaction.
  std::optional<std::string> write(std::string_view key, PreferenceValue value);
  std::optional<std::string> writeEverything();
  std::optional<Fault> writeEverythingOnce();
  // True when `fault` may be a disk too full for the log and folding the log into the database
  // freed its space, so the write is worth one more try.
  bool foldedLogForSpace(const Fault& fault);
  std::optional<Fault> upsert(std::string_view key, PreferenceValue value);
  static std::optional<std::string> reasonOf(const std::optional<Fault>& fault) {
    return fault ? std::optional<std::string>(fault->reason) : std::nullopt;
  }
  // Makes the database again when its file (or the folder) was removed under the open connection;
  // true when it did, so that every value held is written into the new file.
  bool remakeIfRemoved();
  // Runs `sql` to its end; the first column of its first row goes to `firstValue` when given.
  std::optional<Fault> execute(const char* sql, std::string* firstValue = nullptr);
  std::optional<Fault> prepare(const char* sql, sqlite3_stmt*& statement);
  Fault sqlFault(int code) const;
  static int countWork(void* store);

  std::filesystem::path file_;
  Log& log_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  MemoryPreferenceStore cache_;
  // Work units the running statement has used; a statement over its budget is interrupted.
  int workUsed_ = 0;
  // Set while writes fail: the values in memory are newer than the file's, and the failure has
  // been logged once.
  bool unsaved_ = false;
  // Frames since the last retry while `unsaved_`.
  int framesSinceRetry_ = 0;
};

}  // namespace engine
