#include "platform/backends/sqlite/SqlitePreferenceStore.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <system_error>
#include <vector>

#include "platform/core/Utf8.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DamagedName.h"

namespace engine {

namespace {

// How long opening waits for another process holding the database: start-up, not a frame.
constexpr int kOpenBusyTimeoutMs = 1000;
// How long a set waits for the write lock before its values wait in memory: a frame must not stall.
constexpr int kWriteBusyTimeoutMs = 2;
// While values wait in memory, a write is tried again every this many frames.
constexpr int kRetryFrames = 30;
// Virtual machine instructions per work unit, and the units one statement may use. A sound file
// of preferences needs a tiny fraction of this; a hostile one is cut off well within a second.
constexpr int kWorkUnitInstructions = 1000;
constexpr int kWorkBudgetUnits = 20'000;
// The one object a database of ours holds, and its definition as SQLite keeps it in the schema.
constexpr std::string_view kTableName = "preferences";
constexpr const char* kTableDefinition =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID";
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID";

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

std::string columnText(sqlite3_stmt* row, int column) {
  const unsigned char* text = sqlite3_column_text(row, column);
  return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

constexpr const char* kCompanionSuffixes[] = {"", "-wal", "-shm"};

std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix) {
  std::filesystem::path path = file;
  path += suffix;
  return path;
}

bool existsUnfollowed(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// The log's companions missing beside `file` now, so the ones a reader makes can be removed again.
std::vector<std::filesystem::path> missingCompanions(const std::filesystem::path& file) {
  std::vector<std::filesystem::path> missing;
  for (const char* suffix : {"-wal", "-shm"}) {
    if (!existsUnfollowed(withSuffix(file, suffix))) missing.push_back(withSuffix(file, suffix));
  }
  return missing;
}

// True when the log beside `file` holds nothing the file itself does not.
bool logIsEmpty(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(withSuffix(file, "-wal"), error);
  return error || size == 0;
}

// True when this process may write `path` (a folder: make and remove files in it).
bool writable(const std::filesystem::path& path) { return ::access(path.empty() ? "." : path.c_str(), W_OK) == 0; }

// Far above any log a file of preferences grows; a larger one is left for SQLite to refuse.
constexpr std::size_t kMostLogBytes = std::size_t{256} << 20;

// Moves `file` and its WAL companions to `damaged` and its companions: a WAL file left behind would
// otherwise be replayed into the fresh database. The fault when it fails.
std::optional<std::string> moveAside(const std::filesystem::path& file, const std::filesystem::path& damaged) {
  for (const char* suffix : kCompanionSuffixes) {
    std::filesystem::path from = file;
    from += suffix;
    std::filesystem::path to = damaged;
    to += suffix;
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(from, error))) continue;
    std::filesystem::rename(from, to, error);
    if (error) return fmt::format("renaming {}: {}", from.string(), error.message());
  }
  return std::nullopt;
}

// An SQLite URI naming `file`, opened as a file nothing changes: only the database file is read,
// with no WAL or shared-memory file, which works where nothing can be created beside it.
std::string immutableUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (const unsigned char c : file.string()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '.' || c == '_' || c == '-' || c == '~';
    uri += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return uri + "?immutable=1";
}

}  // namespace

std::unique_ptr<PreferenceStore> SqlitePreferenceStore::open(const std::filesystem::path& file, Log& log) {
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(file, log));
  const std::optional<Fault> fault = store->connect(Access::ReadWrite);
  if (!fault) return store;
  // The connection must be closed before its files move.
  store.reset();

  const std::string name = file.string();
  std::error_code error;
  const bool fileExists = std::filesystem::exists(std::filesystem::symlink_status(file, error));
  if (!fault->damaged || !fileExists) {
    // Sound but not writable now: what it holds is played on, and the file stays as it is.
    std::unique_ptr<MemoryPreferenceStore> memory = readLeavingNothing(file);
    const std::size_t read = memory->entries().size();
    log.error(read > 0 ? fmt::format("{}: {}; progress is not being saved, playing on the {} values read from it "
                                     "in memory only",
                                     name, fault->reason, read)
                       : fmt::format("{}: {}; progress is not being saved, preferences are kept in memory only", name,
                                     fault->reason));
    return memory;
  }
  const std::optional<std::filesystem::path> damaged = freeDamagedName(file, {"", "-wal", "-shm"});
  if (!damaged) {
    log.error(fmt::format("{}: {}; too many damaged copies beside it, keeping preferences in memory only", name,
                          fault->reason));
    return std::make_unique<MemoryPreferenceStore>();
  }
  if (const std::optional<std::string> moveFault = moveAside(file, *damaged)) {
    log.error(fmt::format("{}: {}; could not move it aside ({}), keeping preferences in memory only", name,
                          fault->reason, *moveFault));
    return std::make_unique<MemoryPreferenceStore>();
  }
  store.reset(new SqlitePreferenceStore(file, log));
  if (const std::optional<Fault> freshFault = store->connect(Access::ReadWrite)) {
    log.error(
        fmt::format("{}: {}; moved it to {}, but a new database failed too ({}), keeping preferences in "
                    "memory only",
                    name, fault->reason, damaged->string(), freshFault->reason));
    return std::make_unique<MemoryPreferenceStore>();
  }
  log.error(
      fmt::format("{}: {}; moved it to {} and started an empty database", name, fault->reason, damaged->string()));
  return store;
}

std::unique_ptr<MemoryPreferenceStore> SqlitePreferenceStore::readLeavingNothing(const std::filesystem::path& file) {
  auto memory = std::make_unique<MemoryPreferenceStore>();
  // Without a log the file holds everything and is read as one nothing changes, which makes no
  // file beside it. Through a log SQLite makes its index when missing; it is removed again, so a
  // later run that may write finds the folder as it was.
  const std::vector<std::filesystem::path> missing = missingCompanions(file);
  const std::vector<Access> tries = logIsEmpty(file) ? std::vector<Access>{Access::Immutable}
                                                     : std::vector<Access>{Access::ReadOnly, Access::Immutable};
  for (const Access access : tries) {
    Log readerLog;
    SqlitePreferenceStore reader(file, readerLog);
    if (reader.connect(access)) continue;
    for (const PreferenceEntry& entry : reader.entries()) memory->set(entry.key, entry.value);
    break;
  }
  for (const std::filesystem::path& made : missing) {
    std::error_code ignored;
    std::filesystem::remove(made, ignored);
  }
  return memory;
}

void SqlitePreferenceStore::replaceUnwritableCompanions() {
  if (!writable(file_) || !writable(file_.parent_path())) return;
  bool replaced = false;
  for (const char* suffix : {"-shm", "-wal"}) {
    const std::filesystem::path companion = withSuffix(file_, suffix);
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(companion, error)) || writable(companion)) {
      continue;
    }
    if (std::string_view(suffix) == "-shm") {
      // Only an index of the log, which SQLite builds again from the log.
      replaced = std::filesystem::remove(companion, error) || replaced;
      continue;
    }
    // The log may hold values not yet folded in: a writable copy of it takes its place.
    const std::optional<std::vector<std::byte>> bytes = readWholeFile(companion, kMostLogBytes, log_, Links::Refuse);
    replaced = (bytes && writeFileAtomically(companion, *bytes, log_)) || replaced;
  }
  if (replaced) {
    log_.info(fmt::format("{}: its log files were left read-only; replaced them with writable copies", file_.string()));
  }
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, Log& log)
    : file_(std::move(file)), log_(log) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  // Closing is no frame: values still waiting get one last try that may wait as long as opening.
  if (unsaved_ && db_ != nullptr && mayWrite(file_)) {
    sqlite3_busy_timeout(db_, kOpenBusyTimeoutMs);
    if (const std::optional<std::string> fault = writeEverything()) {
      log_.error(fmt::format("{}: the preferences that waited in memory are lost ({})", file_.string(), *fault));
    }
  }
  disconnect();
}

void SqlitePreferenceStore::disconnect() {
  sqlite3_finalize(upsert_);
  upsert_ = nullptr;
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

std::optional<SqlitePreferenceStore::Fault> SqlitePreferenceStore::connect(Access access) {
  std::error_code error;
  // A link would take the writes elsewhere, a dangling one make a database outside the folder: it
  // is left as it is, like any sound file that cannot be written.
  for (const char* suffix : kCompanionSuffixes) {
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(withSuffix(file_, suffix), error))) {
      return Fault{fmt::format("{}is a symbolic link, which is not followed",
                               *suffix == '\0' ? "" : fmt::format("its {} file ", suffix)),
                   false};
    }
  }
  const std::filesystem::file_status status = std::filesystem::symlink_status(file_, error);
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
  int opened = SQLITE_OK;
  switch (access) {
    case Access::ReadWrite:
      replaceUnwritableCompanions();
      opened = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                               nullptr);
      break;
    case Access::ReadOnly:
      opened = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
      break;
    case Access::Immutable:
      opened = sqlite3_open_v2(immutableUri(file_).c_str(), &db_,
                               SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
      break;
  }
  if (opened != SQLITE_OK) return sqlFault(opened);
  // Nothing stored in the file runs: no triggers, no views, no untrusted functions from its schema,
  // no writes to the schema itself, and each statement's work is bounded.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  sqlite3_progress_handler(db_, kWorkUnitInstructions, &SqlitePreferenceStore::countWork, this);
  sqlite3_busy_timeout(db_, kOpenBusyTimeoutMs);
  if (access == Access::ReadWrite && sqlite3_db_readonly(db_, "main") == 1) return Fault{"is read-only", false};
  if (auto fault = checkSchema()) return fault;
  if (access == Access::ReadWrite) {
    if (auto fault = configure()) return fault;
  }
  if (auto fault = load()) return fault;
  sqlite3_busy_timeout(db_, kWriteBusyTimeoutMs);
  return std::nullopt;
}

std::optional<SqlitePreferenceStore::Fault> SqlitePreferenceStore::checkSchema() {
  sqlite3_stmt* raw = nullptr;
  if (auto fault = prepare("SELECT type, name, sql FROM sqlite_schema", raw)) return fault;
  const Statement schema(raw);
  workUsed_ = 0;
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
    const std::string type = columnText(raw, 0);
    const std::string name = columnText(raw, 1);
    if (type != "table" || name != kTableName) {
      return Fault{fmt::format("holds {} {} '{}' this game never makes, so it is foreign",
                               type.starts_with('i') ? "an" : "a", type, printable(name))};
    }
    // Any other detail (a CHECK, a default, row ids) could refuse or change what the game writes.
    if (columnText(raw, 2) != kTableDefinition) {
      return Fault{"its table 'preferences' is not defined as this game defines it, so it is foreign"};
    }
  }
  if (code != SQLITE_DONE) return sqlFault(code);
  return std::nullopt;
}

std::optional<SqlitePreferenceStore::Fault> SqlitePreferenceStore::configure() {
  // Checks come before the switch to WAL, so a damaged file is moved aside exactly as it was found.
  std::string check;
  if (auto fault = execute("PRAGMA quick_check", &check)) return fault;
  if (check != "ok") return Fault{fmt::format("failed its integrity check ({})", check)};
  if (auto fault = execute(kCreateTable)) return fault;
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
  workUsed_ = 0;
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
                           file_.string(), skipped, printable(firstSkippedKey)));
  }
  return std::nullopt;
}

void SqlitePreferenceStore::store(std::string_view key, PreferenceValue value) {
  // Callers may set a preference every frame; an unchanged value needs no commit.
  if (!unsaved_ && cache_.value(key) == value) return;
  cache_.set(key, value);
  framesSinceRetry_ = 0;
  if (!mayWrite(file_)) {
    // Whoever refused said why; the values wait in memory in case writing is allowed again.
    unsaved_ = true;
    return;
  }
  const std::optional<std::string> fault = write(key, value);
  if (fault && !unsaved_) {
    log_.error(
        fmt::format("{}: could not save preference '{}' ({}); progress is not being saved until writing "
                    "works again, the values wait in memory",
                    file_.string(), key, *fault));
  }
  if (!fault && unsaved_) log_.info(fmt::format("{}: saved the preferences that waited in memory", file_.string()));
  unsaved_ = fault.has_value();
}

void SqlitePreferenceStore::retryPendingWrites() {
  if (!unsaved_ || ++framesSinceRetry_ < kRetryFrames) return;
  framesSinceRetry_ = 0;
  if (!mayWrite(file_)) return;
  remakeIfRemoved();
  if (writeEverything()) return;
  unsaved_ = false;
  log_.info(fmt::format("{}: saved the preferences that waited in memory", file_.string()));
}

std::optional<std::string> SqlitePreferenceStore::write(std::string_view key, PreferenceValue value) {
  if (remakeIfRemoved() || unsaved_) return writeEverything();
  std::optional<Fault> fault = upsert(key, value);
  if (fault && foldedLogForSpace(*fault)) fault = upsert(key, value);
  return reasonOf(fault);
}

std::optional<std::string> SqlitePreferenceStore::writeEverything() {
  std::optional<Fault> fault = writeEverythingOnce();
  if (fault && foldedLogForSpace(*fault)) fault = writeEverythingOnce();
  return reasonOf(fault);
}

std::optional<SqlitePreferenceStore::Fault> SqlitePreferenceStore::writeEverythingOnce() {
  if (db_ == nullptr) return Fault{"no database is open"};
  if (auto fault = execute("BEGIN IMMEDIATE")) return fault;
  for (const PreferenceEntry& entry : cache_.entries()) {
    if (auto fault = upsert(entry.key, entry.value)) {
      execute("ROLLBACK");
      return fault;
    }
  }
  if (auto fault = execute("COMMIT")) {
    if (sqlite3_get_autocommit(db_) == 0) execute("ROLLBACK");
    return fault;
  }
  return std::nullopt;
}

bool SqlitePreferenceStore::foldedLogForSpace(const Fault& fault) {
  // The log grows with every commit until a checkpoint: on a nearly full disk it takes the last free
  // space while the database it folds into would fit. Folding it in and truncating it frees that.
  if (fault.code != SQLITE_FULL && fault.code != SQLITE_IOERR) return false;
  return !execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

std::optional<SqlitePreferenceStore::Fault> SqlitePreferenceStore::upsert(std::string_view key, PreferenceValue value) {
  if (upsert_ == nullptr) return Fault{"no database is open"};
  // An empty view may have no data pointer, and SQLite would bind that as NULL.
  const char* keyText = key.empty() ? "" : key.data();
  sqlite3_bind_text(upsert_, 1, keyText, static_cast<int>(key.size()), SQLITE_STATIC);
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int(upsert_, 2, *number);
  } else {
    sqlite3_bind_double(upsert_, 2, static_cast<double>(std::get<float>(value)));
  }
  workUsed_ = 0;
  const int code = sqlite3_step(upsert_);
  std::optional<Fault> fault;
  if (code != SQLITE_DONE) fault = sqlFault(code);
  sqlite3_reset(upsert_);
  return fault;
}

bool SqlitePreferenceStore::remakeIfRemoved() {
  struct stat status {};
  if (::stat(file_.c_str(), &status) == 0 || errno != ENOENT) return false;
  // Writes into the removed file would go nowhere; a new file gets every value held.
  disconnect();
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  if (const std::optional<Fault> fault = connect(Access::ReadWrite)) {
    log_.error(
        fmt::format("{}: was removed while the game ran and cannot be made again ({})", file_.string(), fault->reason));
    disconnect();
    unsaved_ = true;
    return true;
  }
  log_.error(
      fmt::format("{}: was removed while the game ran; made it again with the preferences held", file_.string()));
  return true;
}

std::optional<SqlitePreferenceStore::Fault> SqlitePreferenceStore::execute(const char* sql, std::string* firstValue) {
  sqlite3_stmt* raw = nullptr;
  if (auto fault = prepare(sql, raw)) return fault;
  const Statement statement(raw);
  workUsed_ = 0;
  int code = SQLITE_ROW;
  bool firstRow = true;
  while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
    if (firstRow && firstValue != nullptr) *firstValue = columnText(raw, 0);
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
  // Only a file that is not a database, or a malformed one, is damage: a full disk, an I/O error,
  // a lock or a missing permission leave a sound file that a later start can use.
  const int primary = code & 0xff;
  const bool damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
  if (primary == SQLITE_INTERRUPT)
    return Fault{"takes more work to read than any preference file needs", true, primary};
  return Fault{db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code), damaged, primary};
}

int SqlitePreferenceStore::countWork(void* store) {
  auto* self = static_cast<SqlitePreferenceStore*>(store);
  return ++self->workUsed_ > kWorkBudgetUnits ? 1 : 0;
}

}  // namespace engine
