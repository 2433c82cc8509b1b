/*
 * Checks the text file behind the stub's preferences, where each entry is a line of key, tab and
 * value. The tests compare the file's exact bytes with what a storage reads back, and cover text
 * the format cannot hold, lines it cannot parse and a file that cannot be written.
 */
#include "platform/backends/stub/StubTextStorage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TemporaryFolder.h"

namespace engine {
namespace {

using test::readText;
using test::TemporaryFolder;
using test::writeText;

class StubTextStorageTest : public ::testing::Test {
 protected:
  TemporaryFolder folder_;
  const std::filesystem::path file_ = folder_ / "prefs.txt";
  Log log_;
};

TEST_F(StubTextStorageTest, EachWriteIsInTheFileWhenItReturnsAndTheNextStorageReadsItBack) {
  {
    StubTextStorage storage(file_, log_);
    EXPECT_TRUE(storage.write("SOUND", "int:1"));
    EXPECT_TRUE(storage.write("", "a value\twith a tab"));
    EXPECT_TRUE(storage.write("EMPTY", ""));
    // Lines are sorted by key, so the empty key comes first. Only the first tab divides a line,
    // which lets the value keep its own.
    EXPECT_EQ(readText(file_), "\ta value\twith a tab\nEMPTY\t\nSOUND\tint:1\n");
    EXPECT_TRUE(storage.write("SOUND", "int:0"));
  }
  const StubTextStorage storage(file_, log_);
  EXPECT_EQ(storage.keys(), (std::vector<std::string>{"", "EMPTY", "SOUND"}));
  EXPECT_EQ(storage.read(""), "a value\twith a tab");
  EXPECT_EQ(storage.read("EMPTY"), "");
  EXPECT_EQ(storage.read("SOUND"), "int:0");
  EXPECT_EQ(storage.read("MISSING"), std::nullopt);
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(StubTextStorageTest, WhatWouldBreakItsLineIsRefused) {
  struct Case {
    const char* name;
    std::string key;
    std::string value;
  };
  // Written as it stands, the last value would read back as two entries, A and B.
  const Case cases[] = {
      {"a tab in the key", "A\tB", "int:1"},
      {"a newline in the key", "A\nB", "int:1"},
      {"a newline in the value", "A", "int:1\nB\tint:2"},
  };
  StubTextStorage storage(file_, log_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(storage.write(c.key, c.value));
    EXPECT_EQ(storage.read(c.key), std::nullopt);
  }
  EXPECT_TRUE(storage.keys().empty());
  // Refused writes must not even create the file.
  EXPECT_FALSE(std::filesystem::exists(file_));
}

TEST_F(StubTextStorageTest, LinesWithoutATabAreSkippedWithOneLine) {
  // Three lines have no tab, the blank one included. The last line has no newline at its end and
  // still counts as an entry.
  writeText(file_, "GOOD\tint:1\nno tab\n\nalso none\nLAST\tunended");
  const StubTextStorage storage(file_, log_);
  EXPECT_EQ(storage.keys(), (std::vector<std::string>{"GOOD", "LAST"}));
  EXPECT_EQ(storage.read("LAST"), "unended");
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_EQ(log_.lines().front().level, LogLevel::Error);
  EXPECT_EQ(log_.lines().front().text, file_.string() + ": skipped 3 lines holding no tab between a key and its value");
}

TEST_F(StubTextStorageTest, AWriteThatCannotBeSavedChangesNothingAndTheFirstOfARunSaysWhy) {
  StubTextStorage storage(file_, log_);
  ASSERT_TRUE(storage.write("KEPT", "int:1"));
  // A folder in the file's place is never replaced, whoever runs the test.
  std::filesystem::remove(file_);
  std::filesystem::create_directory(file_);
  EXPECT_FALSE(storage.write("KEPT", "int:2"));
  EXPECT_FALSE(storage.write("NEW", "int:3"));
  // A failed write must leave memory as it was, or the storage would report a value that is not on
  // disk.
  EXPECT_EQ(storage.read("KEPT"), "int:1");
  EXPECT_EQ(storage.read("NEW"), std::nullopt);
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines().front().text.find(file_.string()), std::string::npos) << log_.lines().front().text;

  std::filesystem::remove(file_);
  EXPECT_TRUE(storage.write("NEW", "int:3"));
  // The file had been removed, yet KEPT is back: a write saves all entries, not just the new one.
  EXPECT_EQ(readText(file_), "KEPT\tint:1\nNEW\tint:3\n");
  std::filesystem::remove(file_);
  std::filesystem::create_directory(file_);
  // The successful write above ended the first run of failures, so this one is logged again.
  EXPECT_FALSE(storage.write("NEW", "int:4"));
  EXPECT_EQ(log_.lines().size(), 2u) << "a new run of failures says why again";
}

}  // namespace
}  // namespace engine
