/*
 * Exercises the text-backed preference store through a fake storage over a plain map. The map
 * belongs to the fixture and outlives the stores, so a second open() sees what the first store
 * wrote. Tests look from both ends: at the typed getters and entries(), and at the raw strings,
 * write count and log lines underneath. Values are saved as a type tag followed by a decimal int
 * or the eight hex digits of a float's bits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "platform/storage/TextPreferenceStore.h"

namespace engine {
namespace {

// A text storage in memory that counts its writes and can be made to refuse them.
class FakeStorage final : public TextStorage {
 public:
  explicit FakeStorage(std::map<std::string, std::string>& values) : values_(values) {}

  std::vector<std::string> keys() const override {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
  }
  std::optional<std::string> read(std::string_view key) const override {
    const auto found = values_.find(std::string(key));
    if (found == values_.end()) return std::nullopt;
    return found->second;
  }
  bool write(std::string_view key, std::string_view value) override {
    // Counted before the refusal check, so refused attempts count too.
    ++writes;
    if (refuse) return false;
    values_[std::string(key)] = value;
    return true;
  }

  int writes = 0;
  bool refuse = false;

 private:
  std::map<std::string, std::string>& values_;
};

class TextPreferenceStoreTest : public ::testing::Test {
 protected:
  // A store over `values_`, as a new visit of the page opens it.
  std::unique_ptr<TextPreferenceStore> open() {
    auto storage = std::make_unique<FakeStorage>(values_);
    // Taken before ownership moves into the store; the pointer is good only while the store from
    // the latest open() is alive.
    storage_ = storage.get();
    return std::make_unique<TextPreferenceStore>(std::move(storage), "beadshop.", "localStorage", log_);
  }

  std::map<std::string, std::string> values_;
  FakeStorage* storage_ = nullptr;
  Log log_;
};

TEST_F(TextPreferenceStoreTest, ValuesComeBackExactlyWithTheirTypeInTheNextStore) {
  {
    const auto store = open();
    // The smallest int is written as a subtraction because the literal 2147483648 does not fit an
    // int.
    store->setInt("TOTALMONEY", -2147483647 - 1);
    store->setFloat("CURRENTSPEED", 0.1f);
    store->setFloat("HUGE", std::numeric_limits<float>::infinity());
    store->setInt("SOUND", 1);
    store->setFloat("SOUND", 0.5f);  // now a float key
  }
  EXPECT_EQ(values_.at("beadshop.TOTALMONEY"), "int:-2147483648");
  const auto store = open();
  EXPECT_EQ(store->getInt("TOTALMONEY"), -2147483647 - 1);
  EXPECT_EQ(store->getFloat("CURRENTSPEED"), 0.1f);
  EXPECT_EQ(store->getFloat("HUGE"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(store->getFloat("SOUND"), 0.5f);
  // The last set turned SOUND into a float, so asking for an int gives the caller's fallback, not
  // a converted 0.
  EXPECT_EQ(store->getInt("SOUND", 7), 7);
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(TextPreferenceStoreTest, OnlyPrefixedKeysAreReadAndBadValuesReadAsAbsentWithOneLine) {
  // Ten entries go in: one lacks the prefix and one is good, which leaves the 8 that the log line
  // counts. B is one above the largest int, D has four hex digits instead of eight, and E is a NaN
  // pattern. The map is sorted by key, so A_WORD is met first.
  values_ = {
      {"other.app", "whatever"},
      {"beadshop.GOOD", "int:42"},
      {"beadshop.A_WORD", "int:many"},
      {"beadshop.B_TOO_BIG", "int:2147483648"},
      {"beadshop.C_PLUS", "int:+5"},
      {"beadshop.D_SHORT", "float:3f80"},
      {"beadshop.E_NAN", "float:7fc00000"},
      {"beadshop.F_UNTAGGED", "12"},
      {"beadshop.G_SPACE", "int: 3"},
      {"beadshop.H_EMPTY", ""},
  };
  const auto store = open();
  EXPECT_EQ(store->entries(), (std::vector<PreferenceEntry>{{"GOOD", 42}}));
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_EQ(log_.lines().front().level, LogLevel::Error);
  EXPECT_EQ(log_.lines().front().text,
            "localStorage: skipped 8 preference values holding no 32-bit int or float (first: 'beadshop.A_WORD')");
}

TEST_F(TextPreferenceStoreTest, EachChangeIsWrittenThroughAndAnUnchangedValueIsNot) {
  const auto store = open();
  store->setInt("CURRENTLEVEL", 3);
  EXPECT_EQ(values_.at("beadshop.CURRENTLEVEL"), "int:3");
  store->setInt("CURRENTLEVEL", 3);
  // A NaN does not reach the storage, so the count stays at the one write of the int 3.
  store->setFloat("CURRENTLEVEL", std::nanf(""));
  EXPECT_EQ(storage_->writes, 1);
  // Equal in number but not in type, so it is written; 40400000 is the bit pattern of 3.0f.
  store->setFloat("CURRENTLEVEL", 3.0f);
  EXPECT_EQ(values_.at("beadshop.CURRENTLEVEL"), "float:40400000");
  EXPECT_EQ(storage_->writes, 2);
}

TEST_F(TextPreferenceStoreTest, ARefusingStorageKeepsValuesForTheRunAndLogsOnceUntilItRecovers) {
  const auto store = open();
  storage_->refuse = true;
  store->setInt("TOTALMONEY", 10);
  store->setInt("TOTALMONEY", 10);
  store->setInt("TOTALMONEY", 11);
  EXPECT_EQ(store->getInt("TOTALMONEY"), 11);
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_EQ(log_.lines().front().text,
            "localStorage: could not save preference 'beadshop.TOTALMONEY'; it is kept for this run only");

  // While writes fail every set is tried again, so the first that succeeds saves the value.
  storage_->refuse = false;
  store->setInt("TOTALMONEY", 11);
  EXPECT_EQ(values_.at("beadshop.TOTALMONEY"), "int:11");
  EXPECT_EQ(log_.lines().size(), 1u);
}

}  // namespace
}  // namespace engine
