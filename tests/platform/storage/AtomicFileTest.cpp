/*
 * Writes, moves, appends and reads real files in a temporary folder and checks that a failure
 * leaves the old content in place, no stray files behind and a message that helps. Failures are
 * provoked with missing folders, things that are not regular files and a lowered file size limit.
 * Writing and reading report through a log, while moving and appending return the fault as text,
 * with an empty optional meaning success. Folder listings taken before and after an operation
 * reveal leftovers.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/storage/AtomicFile.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

using test::readText;
using test::TemporaryFolder;
using test::writeText;

// Only a view: the text must outlive the span.
std::span<const std::byte> bytesOf(std::string_view text) { return std::as_bytes(std::span(text)); }

std::string textOf(const std::vector<std::byte>& bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A set, because a directory is listed in no particular order and the tests compare whole
// listings.
std::set<std::filesystem::path> namesIn(const std::filesystem::path& folder) {
  std::set<std::filesystem::path> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

void expectOneLineNaming(const Log& log, const std::filesystem::path& file) {
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines().front().level, LogLevel::Info) << "a plain line, as the game's diagnostics are";
  EXPECT_NE(log.lines().front().text.find(file.string()), std::string::npos) << log.lines().front().text;
}

// Lowers the largest file this process may write, so a write fails halfway like on a full disk.
class FileSizeLimit {
 public:
  // Going over the limit raises SIGXFSZ, which ends the process by default. Ignoring it first
  // turns the event into a write that fails with an error. Only the soft limit is lowered, so the
  // destructor may raise it again without special rights.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  // Undone in reverse order: the signal stays ignored until the old limit is back.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previousHandler_);
  }
  // A copy would restore the limit and the handler a second time.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t previousHandler_ = SIG_DFL;
};

class AtomicFileTest : public ::testing::Test {
 protected:
  TemporaryFolder folder_;
  // Built from the folder above, so it has to be declared after it.
  const std::filesystem::path file_ = folder_ / "Data.dat";
  Log log_;
};

TEST_F(AtomicFileTest, WriteReplacesTheWholeContentAndLeavesNoOtherFile) {
  // The first text is the longer one, so writing over it without cutting it off would leave its
  // tail behind the second.
  ASSERT_TRUE(writeFileAtomically(file_, bytesOf("a first, longer content"), log_));
  ASSERT_TRUE(writeFileAtomically(file_, bytesOf("second"), log_));
  EXPECT_EQ(readText(file_), "second");
  EXPECT_EQ(namesIn(folder_.path()), std::set<std::filesystem::path>{"Data.dat"});

  // Empty content is a valid write. Reading it back gives an empty vector, which differs from the
  // empty optional of a failed read.
  ASSERT_TRUE(writeFileAtomically(file_, {}, log_));
  const std::optional<std::vector<std::byte>> read = readWholeFile(file_, 100, log_);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->empty());
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(AtomicFileTest, FailedWriteReturnsFalseKeepsTheOldFileAndRemovesTheTemporary) {
  struct Case {
    const char* name;
    std::filesystem::path file;
    std::function<void()> prepare;
  };
  const std::filesystem::path directory = folder_ / "a folder";
  const Case cases[] = {
      {"missing folder", folder_ / "missing" / "Data.dat", [] {}},
      {"a folder in the way", directory, [&] { std::filesystem::create_directories(directory / "inside"); }},
      {"disk full halfway", file_, [&] { writeText(file_, "old content"); }},
  };
  // Far more than the 4096 bytes allowed below, so the write to a proper target gets partway and
  // then fails.
  const std::string big(100000, 'n');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty folder, so its listing is not mixed with what the case before
    // left.
    std::filesystem::remove_all(folder_.path());
    std::filesystem::create_directories(folder_.path());
    c.prepare();
    const std::set<std::filesystem::path> before = namesIn(folder_.path());
    log_.clear();
    // Starts as true so that the check below can pass only on a false that the write returned.
    bool written = true;
    {
      // The block ends the limit right after the write, so the checks and the next case run under
      // the normal one.
      const FileSizeLimit limit(4096);
      written = writeFileAtomically(c.file, bytesOf(big), log_);
    }
    EXPECT_FALSE(written);
    expectOneLineNaming(log_, c.file);
    EXPECT_EQ(namesIn(folder_.path()), before);
  }
  // Relies on the full disk case being the last, because the folder is emptied at the start of
  // each case and not at the end.
  EXPECT_EQ(readText(file_), "old content");
}

// The hook sees each replaced file once its new content is in place, and nothing that failed.
std::vector<std::pair<std::filesystem::path, std::string>> hookCalls;
// Reads the file during the call, so the recorded text shows what was on disk at that moment. The
// list is global because the hook is set as a plain function, which has no place for state of its
// own.
void recordHookCall(const std::filesystem::path& file) { hookCalls.emplace_back(file, readText(file)); }

TEST_F(AtomicFileTest, AMoveReplacesTheTargetInOneStepAndLeavesNothingUnderTheOldName) {
  const std::filesystem::path from = folder_ / "CustomOrder.toml";
  const std::filesystem::path to = folder_ / "CustomOrderWon.toml";
  writeText(from, "the order");
  writeText(to, "an earlier order");
  EXPECT_EQ(moveFileAtomically(from, to), std::nullopt);
  EXPECT_EQ(readText(to), "the order");
  EXPECT_EQ(namesIn(folder_.path()), std::set<std::filesystem::path>{"CustomOrderWon.toml"});
  // The source is gone after the first move, so a second one must fail and leave the target as it
  // is.
  const std::optional<std::string> missing = moveFileAtomically(from, to);
  ASSERT_TRUE(missing.has_value());
  EXPECT_NE(missing->find("No such file"), std::string::npos) << *missing;
  EXPECT_EQ(readText(to), "the order");
}

TEST_F(AtomicFileTest, TheWrittenHookHearsOfEachReplacedFileAfterItsContentIsInPlace) {
  // The list outlives a single test, so it is emptied before use.
  hookCalls.clear();
  setFileWrittenHook(&recordHookCall);
  ASSERT_TRUE(writeFileAtomically(file_, bytesOf("saved"), log_));
  EXPECT_FALSE(writeFileAtomically(folder_ / "missing" / "Data.dat", bytesOf("lost"), log_));
  // The hook is set for the whole process, so it is taken out again; the write that follows shows
  // that nothing is called any more.
  setFileWrittenHook(nullptr);
  ASSERT_TRUE(writeFileAtomically(file_, bytesOf("unheard"), log_));

  const std::vector<std::pair<std::filesystem::path, std::string>> expected = {{file_, "saved"}};
  EXPECT_EQ(hookCalls, expected);
}

TEST_F(AtomicFileTest, ReadGivesBackWhatWasWrittenUpToTheLimit) {
  ASSERT_TRUE(writeFileAtomically(file_, bytesOf("0123456789"), log_));
  // The limit is inclusive: ten bytes pass with a limit of 10, and the eleven of the refusal test
  // below do not.
  const std::optional<std::vector<std::byte>> read = readWholeFile(file_, 10, log_);
  ASSERT_TRUE(read);
  EXPECT_EQ(textOf(*read), "0123456789");
  EXPECT_TRUE(log_.lines().empty());
}

// A missing file is an ordinary state, unlike the refusals in the next test, which each leave one
// line.
TEST_F(AtomicFileTest, ReadOfAMissingFileGivesNothingWithoutALogLine) {
  EXPECT_FALSE(readWholeFile(file_, 100, log_));
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(AtomicFileTest, ReadRefusesWithOneLineWhatIsNoFileOrTooLarge) {
  struct Case {
    const char* name;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"one byte over", [&] { writeText(file_, "01234567890"); }},
      // Sparse, so it takes no disk; reading it whole would need 64 GiB of memory.
      {"huge",
       [&] {
         writeText(file_, "");
         std::filesystem::resize_file(file_, std::uintmax_t{64} << 30);
       }},
      {"a folder", [&] { std::filesystem::create_directories(file_); }},
      // Opening it used to wait for a writer that never comes.
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(file_.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before may have left a folder or a FIFO under this name, and remove_all clears
    // either.
    std::filesystem::remove_all(file_);
    c.make();
    log_.clear();
    EXPECT_FALSE(readWholeFile(file_, 10, log_));
    expectOneLineNaming(log_, file_);
  }
}

TEST_F(AtomicFileTest, OnlyAnAbsentOrARegularFileIsReplacedByAWriteOrAMove) {
  struct Case {
    const char* name;
    std::filesystem::path target;
    std::function<void()> make;
    const char* kind;
  };
  const std::filesystem::path elsewhere = folder_ / "elsewhere.txt";
  const std::filesystem::path moved = folder_ / "moved.txt";
  // Written once for all cases, since each refused move has to leave it in place for the next.
  writeText(moved, "moved");
  const Case cases[] = {
      {"a FIFO", file_, [&] { ASSERT_EQ(mkfifo(file_.c_str(), 0600), 0); }, "a FIFO"},
      {"a symbolic link", file_,
       [&] {
         writeText(elsewhere, "kept");
         std::filesystem::create_symlink(elsewhere, file_);
       },
       "a symbolic link"},
      {"a folder", file_, [&] { std::filesystem::create_directories(file_); }, "a folder"},
      // As root a rename would have replaced the device itself.
      {"a device", "/dev/null", [] {}, "a device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(file_);
    c.make();
    struct stat before {};
    // lstat looks at a link itself, where stat would follow it and hide that the link had been
    // replaced by a file.
    ASSERT_EQ(lstat(c.target.c_str(), &before), 0);
    // Taken once the case is set up, so the listing already holds the special file and any link
    // target.
    const std::set<std::filesystem::path> namesBefore = namesIn(folder_.path());
    log_.clear();

    EXPECT_FALSE(writeFileAtomically(c.target, bytesOf("new"), log_));
    expectOneLineNaming(log_, c.target);
    EXPECT_NE(log_.lines().front().text.find(c.kind), std::string::npos) << log_.lines().front().text;
    const std::optional<std::string> moveFault = moveFileAtomically(moved, c.target);
    ASSERT_TRUE(moveFault.has_value());
    EXPECT_NE(moveFault->find(c.kind), std::string::npos) << *moveFault;
    EXPECT_EQ(readText(moved), "moved") << "the file to move stays where it was";
    struct stat after {};
    ASSERT_EQ(lstat(c.target.c_str(), &after), 0);
    // Only the bits for the kind of file are compared.
    EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT) << "what was there was replaced";
    EXPECT_EQ(namesIn(folder_.path()), namesBefore);
  }
  // Writing through the link would have changed this file although the link itself remained.
  EXPECT_EQ(readText(elsewhere), "kept");
}

TEST_F(AtomicFileTest, AppendedLinesStayWholeEvenWhenTheDiskFillsOrAnEarlierRunWasCutOff) {
  // The second line has no newline, as if a run had ended in the middle of writing it.
  writeText(file_, "{\"event\": \"a\"}\n{\"event\": \"cut sho");
  EXPECT_EQ(appendWholeLine(file_, "{\"event\": \"b\"}\n"), std::nullopt);
  EXPECT_EQ(readText(file_), "{\"event\": \"a\"}\n{\"event\": \"cut sho\n{\"event\": \"b\"}\n")
      << "the cut line is ended before the next one";

  const std::string before = readText(file_);
  {
    // Room for part of the next line only.
    const FileSizeLimit limit(before.size() + 5);
    const std::optional<std::string> fault = appendWholeLine(file_, "{\"event\": \"does not fit\"}\n");
    ASSERT_TRUE(fault);
    // The system's wording for a write beyond the size limit, which shows that the append failed
    // for the intended reason.
    EXPECT_NE(fault->find("File too large"), std::string::npos) << *fault;
  }
  EXPECT_EQ(readText(file_), before) << "the part that fitted was taken back";

  std::filesystem::remove(file_);
  ASSERT_EQ(mkfifo(file_.c_str(), 0600), 0);
  EXPECT_EQ(appendWholeLine(file_, "{}\n"), "is a FIFO, and only a regular file is appended to");
}

TEST_F(AtomicFileTest, StaleTemporaryFilesOfOurOwnNamingAreRemovedAndNothingElse) {
  // The names ending in .tmp are near misses: one has no numbers at all, one a letter before the
  // dash, one nothing after it. A name matches only with digits on both sides, as in 4242-0.
  const std::set<std::filesystem::path> kept = {"Data.dat", "notes.tmp", "Data.dat.x-1.tmp", "Data.dat.12-.tmp",
                                                "prefs.sqlite3"};
  for (const auto& name : kept) writeText(folder_.path() / name, "kept");
  for (const char* name : {"Data.dat.4242-0.tmp", "_880x1000_TempPhoto.png.17-3.tmp"}) writeText(folder_ / name, "x");
  // It has a matching name but is a folder, so it is neither removed nor counted.
  std::filesystem::create_directories(folder_ / "folder.1-1.tmp");

  EXPECT_EQ(removeStaleTemporaryFiles(folder_.path()), 2);
  std::set<std::filesystem::path> expected = kept;
  expected.insert("folder.1-1.tmp");
  EXPECT_EQ(namesIn(folder_.path()), expected);
}

}  // namespace
}  // namespace engine
