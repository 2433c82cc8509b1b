#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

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

std::span<const std::byte> bytesOf(std::string_view text) { return std::as_bytes(std::span(text)); }

std::string textOf(const std::vector<std::byte>& bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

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
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t previousHandler_ = SIG_DFL;
};

class AtomicFileTest : public ::testing::Test {
 protected:
  TemporaryFolder folder_;
  const std::filesystem::path file_ = folder_ / "Data.dat";
  Log log_;
};

TEST_F(AtomicFileTest, WriteReplacesTheWholeContentAndLeavesNoOtherFile) {
  ASSERT_TRUE(writeFileAtomically(file_, bytesOf("a first, longer content"), log_));
  ASSERT_TRUE(writeFileAtomically(file_, bytesOf("second"), log_));
  EXPECT_EQ(readText(file_), "second");
  EXPECT_EQ(namesIn(folder_.path()), std::set<std::filesystem::path>{"Data.dat"});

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
  const std::string big(100000, 'n');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folder_.path());
    std::filesystem::create_directories(folder_.path());
    c.prepare();
    const std::set<std::filesystem::path> before = namesIn(folder_.path());
    log_.clear();
    bool written = true;
    {
      const FileSizeLimit limit(4096);
      written = writeFileAtomically(c.file, bytesOf(big), log_);
    }
    EXPECT_FALSE(written);
    expectOneLineNaming(log_, c.file);
    EXPECT_EQ(namesIn(folder_.path()), before);
  }
  EXPECT_EQ(readText(file_), "old content");
}

// The hook sees each replaced file once its new content is in place, and nothing that failed.
std::vector<std::pair<std::filesystem::path, std::string>> hookCalls;
void recordHookCall(const std::filesystem::path& file) { hookCalls.emplace_back(file, readText(file)); }

TEST_F(AtomicFileTest, TheWrittenHookHearsOfEachReplacedFileAfterItsContentIsInPlace) {
  hookCalls.clear();
  setFileWrittenHook(&recordHookCall);
  ASSERT_TRUE(writeFileAtomically(file_, bytesOf("saved"), log_));
  EXPECT_FALSE(writeFileAtomically(folder_ / "missing" / "Data.dat", bytesOf("lost"), log_));
  setFileWrittenHook(nullptr);
  ASSERT_TRUE(writeFileAtomically(file_, bytesOf("unheard"), log_));

  const std::vector<std::pair<std::filesystem::path, std::string>> expected = {{file_, "saved"}};
  EXPECT_EQ(hookCalls, expected);
}

TEST_F(AtomicFileTest, ReadGivesBackWhatWasWrittenUpToTheLimit) {
  ASSERT_TRUE(writeFileAtomically(file_, bytesOf("0123456789"), log_));
  const std::optional<std::vector<std::byte>> read = readWholeFile(file_, 10, log_);
  ASSERT_TRUE(read);
  EXPECT_EQ(textOf(*read), "0123456789");
  EXPECT_TRUE(log_.lines().empty());
}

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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(file_);
    c.make();
    log_.clear();
    EXPECT_FALSE(readWholeFile(file_, 10, log_));
    expectOneLineNaming(log_, file_);
  }
}

}  // namespace
}  // namespace engine
