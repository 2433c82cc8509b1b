/*
 * Checks SqlitePreferenceStore against real files in a temporary folder: what it returns, what it
 * logs and what it leaves on disk. The usual path is to bring a database into some state with raw
 * SQLite calls or plain file writes, open a store on it, check the log, set values, then close and
 * open again to see what lasted. The stores of a test often share the fixture's log, so it is
 * cleared wherever a later step counts lines afresh. Permission tests run in an unprivileged
 * child, the kill test drives a separate writer process, and the conformance rules run at the end.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/backends/conformance/PreferenceStoreRules.h"
#include "platform/backends/sqlite/SqlitePreferenceStore.h"
#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"
#include "support/Unprivileged.h"

namespace engine {
namespace {

using test::readText;
using test::TemporaryFolder;
using test::writeText;

// Opens its own connection, making the file if there is none, and closes it again before
// returning. A failed open leaves only this helper, so the calling test carries on with the
// failure recorded.
void runSql(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error != nullptr ? error : "");
  // SQLite leaves the message null on success, and sqlite3_free accepts null, so no branch is
  // needed here.
  sqlite3_free(error);
  sqlite3_close(db);
}

// Adds one non-fatal failure per line, so a failing test shows the whole unexpected log and not
// just its length.
void expectNoLogLines(const Log& log) {
  for (const LogLine& line : log.lines()) ADD_FAILURE() << "unexpected log line: " << line.text;
}

// Expects exactly one error line, naming `file` and containing `fault`.
void expectOneErrorNaming(const Log& log, const std::filesystem::path& file, std::string_view fault) {
  // Fatal, because front() on an empty list would be undefined behaviour.
  ASSERT_EQ(log.lines().size(), 1u);
  const LogLine& line = log.lines().front();
  EXPECT_EQ(line.level, LogLevel::Error);
  EXPECT_NE(line.text.find(file.string()), std::string::npos) << line.text;
  EXPECT_NE(line.text.find(fault), std::string::npos) << line.text;
}

class SqlitePreferenceStoreTest : public ::testing::Test {
 protected:
  TemporaryFolder folder_;
  // The paths are built from folder_, and members are initialised in order of declaration, so
  // folder_ must stay above them.
  const std::filesystem::path file_ = folder_ / "prefs.sqlite3";
  const std::filesystem::path damaged_ = folder_ / "prefs.sqlite3.damaged";
  // The name the store must fall back to when damaged_ is already taken.
  const std::filesystem::path secondDamaged_ = folder_ / "prefs.sqlite3.damaged-2";
  Log log_;
};

struct DamageCase {
  const char* name;
  // Puts a broken database at the path it is given; the test loop makes sure nothing is there
  // beforehand.
  std::function<void(const std::filesystem::path&)> damage;
  // Part of the log line that names the fault.
  const char* fault;
};

TEST_F(SqlitePreferenceStoreTest, DamagedDatabaseIsMovedAsideAndAFreshOneWorks) {
  // "file is not a database" and "malformed" are SQLite's own messages. SQLite would accept a
  // zero-length file as a new database, so "is empty" has to come from a check in the store.
  const DamageCase cases[] = {
      {"garbage", [](const auto& file) { writeText(file, std::string(5000, '#')); }, "file is not a database"},
      {"empty file", [](const auto& file) { writeText(file, ""); }, "is empty"},
      {"zero bytes", [](const auto& file) { writeText(file, std::string(4096, '\0')); }, "file is not a database"},
      {"directory", [](const auto& file) { std::filesystem::create_directories(file / "inside"); },
       "is not a regular file"},
      {"wrong schema",
       [](const auto& file) {
         // This is a sound SQLite file with a table of the right name, so only a comparison of the
         // table's definition can find the fault.
         runSql(file, "CREATE TABLE preferences (name TEXT); INSERT INTO preferences VALUES ('x');");
       },
       "is not defined as this game defines it"},
      {"key is not unique", [](const auto& file) { runSql(file, "CREATE TABLE preferences (key TEXT, value);"); },
       "is not defined as this game defines it"},
      {"overwritten pages",
       [](const auto& file) {
         Log log;
         {
           // The store must be closed before the bytes are read below, so that its rows are in the
           // database file and not in a log beside it.
           const auto store = SqlitePreferenceStore::open(file, log);
           for (int i = 0; i < 2000; ++i) store->setInt("key number " + std::to_string(i), i);
         }
         std::string bytes = readText(file);
         // The overwrite covers bytes 8192 to 12287, so a file above 16384 bytes has them well
         // inside it. The header at the start stays whole, so the file still passes for a database
         // and the damage shows only when its pages are read.
         ASSERT_GT(bytes.size(), 16384u);
         bytes.replace(8192, 4096, std::string(4096, '\x5a'));
         writeText(file, bytes);
       },
       "malformed"},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // remove_all also copes with a folder at this path. The second name is freed as well, since
    // the previous case moved its file there.
    std::filesystem::remove_all(file_);
    std::filesystem::remove_all(secondDamaged_);
    writeText(damaged_, "an older damaged file, to be kept");
    c.damage(file_);
    // Type and contents are recorded before the store opens, because opening moves the damaged
    // file away.
    const bool wasFile = std::filesystem::is_regular_file(file_);
    const std::string damagedBytes = wasFile ? readText(file_) : "";
    log_.clear();

    auto store = SqlitePreferenceStore::open(file_, log_);
    expectOneErrorNaming(log_, file_, c.fault);
    EXPECT_NE(log_.lines().front().text.find(secondDamaged_.string()), std::string::npos);
    EXPECT_EQ(readText(damaged_), "an older damaged file, to be kept");
    if (wasFile) {
      // Comparing inside EXPECT_TRUE keeps thousands of raw bytes out of the output when the check
      // fails.
      EXPECT_TRUE(readText(secondDamaged_) == damagedBytes) << "the file moved aside differs from the damaged one";
    } else {
      EXPECT_TRUE(std::filesystem::is_directory(secondDamaged_ / "inside"));
    }
    // The overwritten database did hold this key, so finding it here would mean that old rows
    // reached the fresh database.
    EXPECT_FALSE(store->hasKey("key number 1"));
    store->setInt("after", 7);
    // Closes the first store before the next is opened; a plain assignment would open the second
    // while the first still lived.
    store.reset();

    log_.clear();
    store = SqlitePreferenceStore::open(file_, log_);
    expectNoLogLines(log_);
    EXPECT_EQ(store->getInt("after"), 7);
  }
}

TEST_F(SqlitePreferenceStoreTest, DamagedDatabaseTakesItsWalFileAlong) {
  std::filesystem::path wal = file_;
  wal += "-wal";
  const std::filesystem::path savedWal = folder_ / "saved-wal";
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &writer), SQLITE_OK);
  // With automatic checkpoints off, the table and the row stay in the WAL file, which gives the
  // test a WAL file with real contents to copy.
  ASSERT_EQ(sqlite3_exec(writer,
                         "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE preferences (key TEXT "
                         "PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID; INSERT INTO preferences "
                         "VALUES ('old', 1);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  // Copied while the connection is open, because closing the last connection folds the WAL file
  // into the database and removes it.
  std::filesystem::copy_file(wal, savedWal);
  sqlite3_close(writer);
  // SQLite reads pages from a WAL file before the database file, so only damage it notices without
  // reading pages, such as a folder in the place of the file, leaves a WAL file that must move along.
  std::filesystem::remove(file_);
  std::filesystem::create_directories(file_);
  // Puts the WAL file back beside the folder that now stands in the database's place.
  std::filesystem::copy_file(savedWal, wal, std::filesystem::copy_options::overwrite_existing);

  auto store = SqlitePreferenceStore::open(file_, log_);
  expectOneErrorNaming(log_, file_, "is not a regular file");
  // The WAL file has to follow the new name of its database: prefs.sqlite3.damaged goes with
  // prefs.sqlite3.damaged-wal.
  std::filesystem::path damagedWal = damaged_;
  damagedWal += "-wal";
  EXPECT_TRUE(readText(damagedWal) == readText(savedWal));
  // A WAL file left at the old name would sit beside the fresh database, where its row could be
  // taken for current data.
  EXPECT_FALSE(store->hasKey("old"));
  store->setInt("new", 2);
  store.reset();
  store = SqlitePreferenceStore::open(file_, log_);
  // The log was not cleared, so the count still includes the line from the first open and shows
  // that the second open added none.
  EXPECT_EQ(log_.lines().size(), 1u);
  EXPECT_FALSE(store->hasKey("old"));
  EXPECT_EQ(store->getInt("new"), 2);
}

TEST_F(SqlitePreferenceStoreTest, RowsOfAWrongTypeAreSkippedWithOneLineAndCanBeSetAgain) {
  // The temporary store makes the table and is destroyed at the end of the statement, so the raw
  // connection below works on a closed database.
  SqlitePreferenceStore::open(file_, log_)->setInt("good", 5);
  // The value column is ANY, so SQLite accepts all four rows. 1099511627776 is 2 to the power 40,
  // too wide for a 32-bit int, and 1e300 lies beyond the range of a float.
  runSql(file_,
         "INSERT INTO preferences VALUES ('text', 'hello'), ('blob', x'00'), ('wide int', 1099511627776), "
         "('huge real', 1e300);");

  auto store = SqlitePreferenceStore::open(file_, log_);
  expectOneErrorNaming(log_, file_, "skipped 4 preference rows");
  EXPECT_EQ(store->getInt("good"), 5);
  for (const char* key : {"text", "blob", "wide int", "huge real"}) EXPECT_FALSE(store->hasKey(key)) << key;

  // Setting the key replaces its bad row, so the next open counts 3 skipped rows instead of 4. The
  // other three stay in the file, and 0.5 is exact in binary, so it can be compared with ==.
  store->setFloat("text", 0.5f);
  store.reset();
  log_.clear();
  store = SqlitePreferenceStore::open(file_, log_);
  expectOneErrorNaming(log_, file_, "skipped 3 preference rows");
  EXPECT_EQ(store->getFloat("text"), 0.5f);
}

TEST_F(SqlitePreferenceStoreTest, UnusableFolderKeepsPreferencesInMemory) {
  writeText(folder_ / "a file", "not a folder");
  // The first path runs through a regular file, so its folder cannot be made. The second needs a
  // folder name of 300 characters, longer than the 255 bytes common file systems allow.
  const std::filesystem::path cases[] = {
      folder_ / "a file" / "prefs.sqlite3",
      folder_ / std::string(300, 'n') / "prefs.sqlite3",
  };
  for (const std::filesystem::path& file : cases) {
    // The length tells the cases apart without printing a name of 300 characters.
    SCOPED_TRACE(file.string().size());
    log_.clear();
    const auto store = SqlitePreferenceStore::open(file, log_);
    expectOneErrorNaming(log_, file, "progress is not being saved");
    store->setInt("key", 3);
    EXPECT_EQ(store->getInt("key"), 3);
    // The set after the failed open must not report the same trouble a second time.
    EXPECT_EQ(log_.lines().size(), 1u);
  }
}

TEST_F(SqlitePreferenceStoreTest, DatabaseLockedByAnotherConnectionIsLeftInPlace) {
  // A rollback-journal database: an exclusive lock there keeps even readers out.
  runSql(file_,
         "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID;"
         "INSERT INTO preferences VALUES ('kept', 1);");
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &holder), SQLITE_OK);
  // EXCLUSIVE takes the lock at once, not at the first write, so it is already held when the store
  // opens.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  const auto store = SqlitePreferenceStore::open(file_, log_);
  sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(holder);

  expectOneErrorNaming(log_, file_, "progress is not being saved");
  // A lock is not damage: moving the file aside would take a good database away from the
  // connection that is using it.
  EXPECT_FALSE(std::filesystem::exists(damaged_));
  EXPECT_EQ(store->getInt("kept"), 1) << "what the file holds is played on";
  store->setInt("key", 3);
  EXPECT_EQ(store->getInt("key"), 3);
  // Reads through a second store, so the value comes from the file and not from the memory of the
  // first.
  EXPECT_EQ(SqlitePreferenceStore::open(file_, log_)->getInt("kept"), 1);
}

// Empties `folder`, leaving the folder itself (which an unprivileged child may not make again).
void removeEverythingIn(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry);
}

std::filesystem::path companion(const std::filesystem::path& file, const char* suffix) {
  std::filesystem::path path = file;
  // Appends to the file name itself, where operator/ would name an entry below it: prefs.sqlite3
  // with "-wal" gives prefs.sqlite3-wal. An empty suffix gives the file back, which
  // leaveUnfoldedLog uses.
  path += suffix;
  return path;
}

TEST_F(SqlitePreferenceStoreTest, AReadOnlyDatabaseIsReadAndPlayedOnInMemoryAndLeftAsItWasFound) {
  using std::filesystem::perms;
  struct Case {
    const char* name;
    // The path that loses its write permission: the database itself or the folder around it.
    std::filesystem::path madeReadOnly;
    perms permissions;
  };
  // The folder keeps owner_exec, without which the files in it could not be reached at all. The
  // cases run in an unprivileged child because root is not held back by permission bits.
  const Case cases[] = {
      {"a file of another user", file_, perms::owner_read | perms::group_read | perms::others_read},
      {"a read-only folder", folder_.path(), perms::owner_read | perms::owner_exec},
  };
  ::test::runUnprivileged({folder_.path()}, [&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      removeEverythingIn(folder_.path());
      SqlitePreferenceStore::open(file_, log_)->setInt("coins", 3000);
      const std::string before = readText(file_);
      // Kept so that the permissions can be restored below; without that the next case could not
      // empty the folder.
      const perms writable = std::filesystem::status(c.madeReadOnly).permissions();
      std::filesystem::permissions(c.madeReadOnly, c.permissions);
      log_.clear();

      // A read-only file is found at open; in a read-only folder SQLite still opens it and the first
      // write finds out. Either way one line says so.
      {
        const auto store = SqlitePreferenceStore::open(file_, log_);
        EXPECT_EQ(store->getInt("coins"), 3000);
        // Two sets, so that the single line expected below also shows that the second failure
        // stays quiet.
        store->setInt("coins", 3001);
        store->setInt("coins", 3002);
        EXPECT_EQ(store->getInt("coins"), 3002);
      }
      expectOneErrorNaming(log_, file_, "progress is not being saved");
      EXPECT_TRUE(readText(file_) == before);
      EXPECT_FALSE(std::filesystem::exists(damaged_));
      // A read of a WAL database can create these files, and any left here would change a folder
      // that was to stay as it was found.
      for (const char* suffix : {"-wal", "-shm"}) {
        EXPECT_FALSE(std::filesystem::exists(companion(file_, suffix))) << suffix << " was left behind";
      }

      // Once it may be written again, the next run saves.
      std::filesystem::permissions(c.madeReadOnly, writable);
      log_.clear();
      SqlitePreferenceStore::open(file_, log_)->setInt("coins", 4000);
      EXPECT_EQ(SqlitePreferenceStore::open(file_, log_)->getInt("coins"), 4000);
      expectNoLogLines(log_);
    }
  });
}

// Leaves `file` as a writer killed with its log not yet folded in would: "coins" is `folded` in
// the database and `logged` in its log.
void leaveUnfoldedLog(const std::filesystem::path& file, int folded, int logged) {
  Log log;
  // Makes the table and the folded value. The steps below rely on the store having left the
  // database in WAL mode, which SQLite records in the file itself.
  SqlitePreferenceStore::open(file, log)->setInt("coins", folded);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  const std::string sql =
      "PRAGMA wal_autocheckpoint=0; UPDATE preferences SET value = " + std::to_string(logged) + " WHERE key = 'coins';";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  // What the disk holds at the moment of the kill; closing folds the log in and removes it.
  std::vector<std::pair<std::filesystem::path, std::string>> atKill;
  // Read while the connection is open. For 3000 folded and 3500 logged, the database still says
  // 3000 here and the "-wal" file carries 3500.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    atKill.emplace_back(companion(file, suffix), readText(companion(file, suffix)));
  }
  sqlite3_close(db);
  // Writes all three files back over what the close left, so they match one another as they did at
  // the moment of the kill.
  for (const auto& [path, bytes] : atKill) writeText(path, bytes);
}

TEST_F(SqlitePreferenceStoreTest, AWritableRunThatFindsLogFilesItCannotWriteStillSavesAndLosesNothingInThem) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> leave;
    // The value the store must read: 3500 in the second case, because the log is newer than the
    // 3000 in the database.
    int coins;
  };
  const Case cases[] = {
      {"the empty log a read-only run leaves",
       [](const auto& file) {
         Log log;
         SqlitePreferenceStore::open(file, log)->setInt("coins", 3000);
         writeText(companion(file, "-wal"), "");
         writeText(companion(file, "-shm"), std::string(32768, '\0'));
       },
       3000},
      {"a log holding what a killed writer did not fold in",
       [](const auto& file) { leaveUnfoldedLog(file, 3000, 3500); }, 3500},
  };
  ::test::runUnprivileged({folder_.path()}, [&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      removeEverythingIn(folder_.path());
      c.leave(file_);
      // Only the log files lose write permission. The database and its folder stay writable, which
      // is what lets the store put copies in their place.
      for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::permissions(companion(file_, suffix), std::filesystem::perms::owner_read);
      }
      log_.clear();
      {
        const auto store = SqlitePreferenceStore::open(file_, log_);
        EXPECT_EQ(store->getInt("coins"), c.coins);
        store->setInt("coins", c.coins + 1);
      }
      ASSERT_EQ(log_.lines().size(), 1u);
      EXPECT_EQ(log_.lines()[0].text, file_.string() +
                                          ": its log files were left read-only; replaced them with "
                                          "writable copies");
      log_.clear();
      // Proves that the new value reached the disk: the second case reads 3500, sets 3501 and must
      // find 3501 here.
      EXPECT_EQ(SqlitePreferenceStore::open(file_, log_)->getInt("coins"), c.coins + 1);
      expectNoLogLines(log_);
    }
  });
}

TEST_F(SqlitePreferenceStoreTest, AForeignSchemaIsRefusedWithoutRunningAnythingItHolds) {
  // The definition the store accepts. Cases that build on it differ only by the extra object they
  // add, so that object alone must cause the refusal.
  const std::string ourTable =
      "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID;"
      "INSERT INTO preferences VALUES ('coins', 3000);";
  struct Case {
    const char* name;
    std::string sql;
    const char* fault;
  };
  constexpr const char* kNotOurs = "its table 'preferences' is not defined as this game defines it";
  const Case cases[] = {
      // Any write of ours would loop in it for ever.
      {"a trigger that never ends",
       ourTable + "CREATE TRIGGER forever AFTER UPDATE ON preferences BEGIN "
                  "SELECT count(*) FROM (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM "
                  "n); END;",
       "a trigger 'forever'"},
      {"a view", ourTable + "CREATE VIEW everything AS SELECT * FROM preferences;", "a view 'everything'"},
      {"another table", ourTable + "CREATE TABLE extra (x); INSERT INTO extra VALUES (1);", "a table 'extra'"},
      {"an index", ourTable + "CREATE INDEX byValue ON preferences (value);", "an index 'byValue'"},
      // Every write of more coins than it allows would fail, and the coins be lost at exit.
      {"a CHECK constraint",
       "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL CHECK (value < 100)) STRICT, "
       "WITHOUT ROWID; INSERT INTO preferences VALUES ('coins', 50);",
       kNotOurs},
      {"a table with row ids",
       "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT;"
       "INSERT INTO preferences VALUES ('coins', 3000);",
       kNotOurs},
      {"a column default",
       "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL DEFAULT 0) STRICT, WITHOUT ROWID;"
       "INSERT INTO preferences VALUES ('coins', 3000);",
       kNotOurs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the whole folder also removes the file set aside by the previous case, so each case
    // finds the plain damaged name free.
    std::filesystem::remove_all(folder_.path());
    std::filesystem::create_directories(folder_.path());
    runSql(file_, c.sql.c_str());
    const std::string hostile = readText(file_);
    log_.clear();

    const auto store = SqlitePreferenceStore::open(file_, log_);
    expectOneErrorNaming(log_, file_, c.fault);
    EXPECT_NE(log_.lines().front().text.find("foreign"), std::string::npos);
    EXPECT_TRUE(readText(damaged_) == hostile) << "the foreign file is kept aside as it was";
    // The foreign file did hold coins, so this shows that no value is carried over from it.
    EXPECT_FALSE(store->hasKey("coins"));
    // Goes to the fresh database. In the trigger case this would not return if the foreign trigger
    // were still attached.
    store->setInt("coins", 5);
    EXPECT_EQ(log_.lines().size(), 1u);
  }
}

TEST_F(SqlitePreferenceStoreTest, ADatabaseRemovedWithItsFolderIsMadeAgainWithEveryValueHeld) {
  const std::filesystem::path folder = folder_ / "data";
  const std::filesystem::path file = folder / "prefs.sqlite3";
  std::filesystem::create_directories(folder);
  auto store = SqlitePreferenceStore::open(file, log_);
  store->setInt("level", 4);
  // The store is still open here. On POSIX systems its open file lives on without a name, so
  // writes could appear to succeed and yet be lost at close.
  std::filesystem::remove_all(folder);

  // This set has to notice the loss. "level" is not set again, so finding it later shows that the
  // store rewrote what it held in memory.
  store->setInt("coins", 3000);
  expectOneErrorNaming(log_, file, "made it again");
  store.reset();
  // A log of its own, since log_ already holds the line about making the database again.
  Log reopened;
  store = SqlitePreferenceStore::open(file, reopened);
  expectNoLogLines(reopened);
  EXPECT_EQ(store->getInt("level"), 4);
  EXPECT_EQ(store->getInt("coins"), 3000);
}

TEST_F(SqlitePreferenceStoreTest, AWriteLockHeldElsewhereNeverStallsASetAndItsValuesAreWrittenOnceFree) {
  auto store = SqlitePreferenceStore::open(file_, log_);
  store->setInt("kept", 1);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &holder), SQLITE_OK);
  // IMMEDIATE takes the write lock before any write, so the sets below meet it.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  // Before, each set waited a whole second for the lock; a frame may lose a few milliseconds.
  const auto started = std::chrono::steady_clock::now();
  store->setInt("coins", 3000);
  store->setFloat("speed", 4.5f);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200));
  // Two sets were held up, yet one line is expected for both.
  expectOneErrorNaming(log_, file_, "progress is not being saved");
  EXPECT_EQ(store->getInt("coins"), 3000);

  sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  // Stands for thirty frames of the game loop. The values must be on disk after the last call; the
  // test does not fix which call writes them.
  for (int frame = 0; frame < 30; ++frame) store->retryPendingWrites();
  Log reopened;
  // Opened while the first store is still alive, so the values must come from the retries and not
  // from the write at closing.
  const auto again = SqlitePreferenceStore::open(file_, reopened);
  expectNoLogLines(reopened);
  EXPECT_EQ(again->getInt("coins"), 3000);
  EXPECT_EQ(again->getFloat("speed"), 4.5f);
  EXPECT_EQ(again->getInt("kept"), 1);

  // Values still waiting when the game closes are written as it closes.
  ASSERT_EQ(sqlite3_open(file_.c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store->setInt("coins", 4000);
  // The lock has to be free before reset(), or the closing store could not write 4000 either.
  sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  store.reset();
  EXPECT_EQ(SqlitePreferenceStore::open(file_, reopened)->getInt("coins"), 4000);
}

// The last whole number among the lines printed.
int lastNumber(const std::vector<std::string>& lines) {
  if (lines.empty()) return -1;
  int value = -1;
  // Reads only from the start of the last line and leaves value at -1 if no digits are there: "12"
  // gives 12.
  std::from_chars(lines.back().data(), lines.back().data() + lines.back().size(), value);
  return value;
}

TEST(SqlitePreferenceStoreKill, KilledWriterLosesNoValueItPrinted) {
  // Different amounts of progress kill the writer at different points of its set loop.
  for (const int linesBeforeKill : {1, 7, 60, 400, 3000}) {
    SCOPED_TRACE(linesBeforeKill);
    TemporaryFolder folder;
    const std::filesystem::path file = folder / "prefs.sqlite3";
    ::test::ChildProcess writer(
        {(std::filesystem::path(BEADSHOP_TOOLS_DIR) / "prefs_writer").string(), file.string(), "counter"});
    ASSERT_TRUE(writer.started());
    ASSERT_TRUE(writer.readLines(linesBeforeKill, std::chrono::steady_clock::now() + std::chrono::seconds(20)));
    // The lines are counted only after the writer is dead, because it may print more between the
    // read above and the kill.
    ASSERT_TRUE(::test::killedBySigkill(writer.killAndWait()));
    const int printed = lastNumber(writer.wholeLines());
    // Guards the checks below: with nothing printed and nothing stored, both sides would be -1 and
    // the comparison would pass on no data.
    ASSERT_GE(printed, linesBeforeKill);

    Log log;
    const auto store = SqlitePreferenceStore::open(file, log);
    expectNoLogLines(log);
    // The set after the last print may have committed too before the kill.
    const int stored = store->getInt("counter", -1);
    // If 60 was the last number printed, the store may hold 60 or 61. Less means a lost value,
    // more means a value the writer had not reached.
    EXPECT_GE(stored, printed);
    EXPECT_LE(stored, printed + 1);
  }
}

using conformance::PreferenceStoreBackend;
using conformance::PreferenceStoreRules;

// The fixed file name makes a second call on the same folder open the same database.
std::unique_ptr<PreferenceStore> openSqlite(const std::filesystem::path& folder, Log& log) {
  return SqlitePreferenceStore::open(folder / "prefs.sqlite3", log);
}

// Runs the shared rules twice with the same opener; the two entries differ in their name and in
// the flag given to the second.
INSTANTIATE_TEST_SUITE_P(Sqlite, PreferenceStoreRules,
                         ::testing::Values(PreferenceStoreBackend{"SameStore", &openSqlite},
                                           PreferenceStoreBackend{"Reopened", &openSqlite, true}),
                         PreferenceStoreRules::name);

}  // namespace
}  // namespace engine
