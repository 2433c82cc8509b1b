#include "platform/storage/SqlitePreferenceStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <system_error>

namespace engine {

namespace {

// How long a set waits for another process holding the database before it counts as failed.
constexpr int kBusyTimeoutMs = 1000;

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// The value of a loaded row, or nothing when it is not a 32-bit int or a float.
std::optional<PreferenceValue> storedValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 stored = sqlite3_column_int64(row, column);
      if (stored < INT_MIN || stored > INT_MAX) return std::nullopt;
      return static_cast<int>(stored);
    }
    case SQLITE_FLOAT: {
      const double stored = sqlite3_column_double(row, column);
      if (std::isnan(stored) || (std::isfinite(stored) && std::abs(stored) > FLT_MAX)) return std::nullopt;
      return static_cast<float>(stored);
    }
    default:
      return std::nullopt;
  }
}

// Moves `file` and its WAL companions to `damaged` and its companions, replacing older ones: a WAL
// file left behind would otherwise be replayed into the fresh database. The fault when it fails.
std::optional<std::string> moveAside(const std::filesystem::path& file, const std::filesystem::path& damaged) {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::path from = file;
    from += suffix;
    std::filesystem::path to = damaged;
    to += suffix;
    std::error_code error;
    std::filesystem::remove_all(to, error);
    if (error) return fmt::format("removing {}: {}", to.string(), error.message());
    if (!std::filesystem::exists(std::filesystem::symlink_status(from, error))) continue;
    std::filesystem::rename(from, to, error);
    if (error) return fmt::format("renaming {}: {}", from.string(), error.message());
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<PreferenceStore> SqlitePreferenceStore::open(const std::filesystem::path& file, Log& log) {
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(file, log));
  const std::optional<Fault> fault = store->connect();
  if (!fault) return store;
  // The connection must be closed before its files move.
  store.reset();

  const std::string name = file.string();
  std::error_code error;
  const bool fileExists = std::filesystem::exists(std::filesystem::symlink_status(file, error));
  if (!fault->damaged || !fileExists) {
    log.error(fmt::format("{}: {}; keeping preferences in memory only", name, fault->reason));
    return std::make_unique<MemoryPreferenceStore>();
  }
  std::filesystem::path damaged = file;
  damaged += ".damaged";
  if (const std::optional<std::string> moveFault = moveAside(file, damaged)) {
    log.error(fmt::format("{}: {}; could not move it aside ({}), keeping preferences in memory only", name,
                          fault->reason, *moveFault));
    return std::make_unique<MemoryPreferenceStore>();
  }
  store.reset(new SqlitePreferenceStore(file, log));
  if (const std::optional<Fault> freshFault = store->connect()) {
    log.error(
        fmt::format("{}: {}; moved it to {}, but a new database failed too ({}), keeping preferences in "
                    "memory only",
                    name, fault->reason, damaged.string(), freshFault->reason));
    return std::make_unique<MemoryPreferenceStore>();
  }
  log.error(fmt::format("{}: {}; moved it to {} and started an empty database", name, fault->reason, damaged.string()));
  return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, Log& log)
    : file_(std::move(file)), log_(log) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  sqlite3_finalize(upsert_);
  sqlite3_close_v2(db_);
}

std::optional<SqlitePreferenceStore::Fault> SqlitePreferenceStore::connect() {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file_, error);
  if (std::filesystem::exists(status)) {
    if (!std::filesystem::is_regular_file(status)) return Fault{"is not a regular file"};
    // SQLite would take an empty file as a new database; ours is never empty once opened, so an
    // empty one is a truncated database and is kept aside like any other damage. Beside a WAL file
    // it is sound: its pages are all in the WAL file still.
    std::filesystem::path wal = file_;
    wal += "-wal";
    if (std::filesystem::file_size(file_, error) == 0 && !error && !std::filesystem::exists(wal, error)) {
      return Fault{"is empty, not a database"};
    }
  }
  const int opened = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (opened != SQLITE_OK) return sqlFault(opened);
  if (sqlite3_db_readonly(db_, "main") == 1) return Fault{"is read-only"};
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  if (auto fault = configure()) return fault;
  return load();
}

std::optional<SqlitePreferenceStore::Fault> SqlitePreferenceStore::configure() {
  // Checks come before the switch to WAL, so a damaged file is moved aside exactly as it was found.
  std::string check;
  if (auto fault = execute("PRAGMA quick_check", &check)) return fault;
  if (check != "ok") return Fault{fmt::format("failed its integrity check ({})", check)};
  if (auto fault = execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value ANY "
                           "NOT NULL) STRICT, WITHOUT ROWID")) {
    return fault;
  }
  // Preparing the upsert also checks the schema of a table found in an older file.
  if (auto fault = prepare("INSERT INTO preferences (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET "
                           "value = excluded.value",
                           upsert_)) {
    return fault;
  }
  std::string journalMode;
  if (auto fault = execute("PRAGMA journal_mode=WAL", &journalMode)) return fault;
  if (journalMode != "wal") {
    return Fault{fmt::format("cannot use a WAL journal (the journal mode stays '{}')", journalMode), false};
  }
  // In WAL mode a commit that reached the operating system survives the process being killed.
  return execute("PRAGMA synchronous=NORMAL");
}

std::optional<SqlitePreferenceStore::Fault> SqlitePreferenceStore::load() {
  sqlite3_stmt* rawSelect = nullptr;
  if (auto fault = prepare("SELECT key, value FROM preferences", rawSelect)) return fault;
  const Statement select(rawSelect);
  int skipped = 0;
  std::string firstSkippedKey;
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(rawSelect)) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(rawSelect, 0));
    const std::string_view key(keyText != nullptr ? keyText : "",
                               static_cast<std::size_t>(sqlite3_column_bytes(rawSelect, 0)));
    const std::optional<PreferenceValue> value = storedValue(rawSelect, 1);
    if (value && sqlite3_column_type(rawSelect, 0) == SQLITE_TEXT) {
      cache_.set(key, *value);
    } else if (skipped++ == 0) {
      firstSkippedKey = key;
    }
  }
  if (code != SQLITE_DONE) return sqlFault(code);
  if (skipped > 0) {
    log_.error(fmt::format("{}: skipped {} preference rows holding no 32-bit int or float (first: '{}')",
                           file_.string(), skipped, firstSkippedKey));
  }
  return std::nullopt;
}

void SqlitePreferenceStore::store(std::string_view key, PreferenceValue value) {
  // Callers may set a preference every frame; an unchanged value needs no commit.
  if (!writesFailing_ && cache_.value(key) == value) return;
  cache_.set(key, value);

  // An empty view may have no data pointer, and SQLite would bind that as NULL.
  const char* keyText = key.empty() ? "" : key.data();
  sqlite3_bind_text(upsert_, 1, keyText, static_cast<int>(key.size()), SQLITE_STATIC);
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int(upsert_, 2, *number);
  } else {
    sqlite3_bind_double(upsert_, 2, static_cast<double>(std::get<float>(value)));
  }
  const int code = sqlite3_step(upsert_);
  const bool failed = code != SQLITE_DONE;
  if (failed && !writesFailing_) {
    log_.error(fmt::format("{}: could not save preference '{}' ({}); it is kept for this run only", file_.string(), key,
                           sqlite3_errmsg(db_)));
  }
  sqlite3_reset(upsert_);
  writesFailing_ = failed;
}

std::optional<SqlitePreferenceStore::Fault> SqlitePreferenceStore::execute(const char* sql, std::string* firstValue) {
  sqlite3_stmt* raw = nullptr;
  if (auto fault = prepare(sql, raw)) return fault;
  const Statement statement(raw);
  int code = SQLITE_ROW;
  bool firstRow = true;
  while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
    if (firstRow && firstValue != nullptr) {
      const unsigned char* text = sqlite3_column_text(raw, 0);
      *firstValue = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    }
    firstRow = false;
  }
  if (code != SQLITE_DONE) return sqlFault(code);
  return std::nullopt;
}

std::optional<SqlitePreferenceStore::Fault> SqlitePreferenceStore::prepare(const char* sql, sqlite3_stmt*& statement) {
  const int code = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
  if (code != SQLITE_OK) return sqlFault(code);
  return std::nullopt;
}

SqlitePreferenceStore::Fault SqlitePreferenceStore::sqlFault(int code) const {
  const int primary = code & 0xff;
  const bool locked = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
  return Fault{db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code), !locked};
}

}  // namespace engine
