/*
 * Checks that a preference store remembers both a value and its type for a key, so that a read of
 * the other type returns the caller's fallback. Each test hands its writes to storeAfter, which
 * runs them on a store in an emptied folder and returns the store to read from, either the same
 * one or one reopened on that folder. Because TearDown fails on any log line, the writes, refused
 * ones included, must also stay silent.
 */
#include "platform/backends/conformance/PreferenceStoreRules.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace engine::conformance {
namespace {

// Both fallbacks differ from every value the cases write, so a returned -7 or -7.5 means that the
// read found nothing of its type.
constexpr int kIntFallback = -7;
constexpr float kFloatFallback = -7.5f;

// One row of the table: the writes to run, then what three reads of "key" must give. hasKey is
// true for a value of either type, while at most one of asInt and asFloat differs from its
// fallback.
struct TypedCase {
  const char* name;
  std::function<void(PreferenceStore&)> write;
  bool hasKey;
  // What getInt("key", kIntFallback) and getFloat("key", kFloatFallback) return afterwards.
  int asInt;
  float asFloat;
};

TEST_P(PreferenceStoreRules, EachKeyAnswersOnlyForTheTypeItWasLastSetWith) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  const TypedCase cases[] = {
      {"never set", [](PreferenceStore&) {}, false, kIntFallback, kFloatFallback},
      {"int", [](PreferenceStore& s) { s.setInt("key", 42); }, true, 42, kFloatFallback},
      {"zero int is a value", [](PreferenceStore& s) { s.setInt("key", 0); }, true, 0, kFloatFallback},
      {"float", [](PreferenceStore& s) { s.setFloat("key", 0.1f); }, true, kIntFallback, 0.1f},
      {"whole float stays a float", [](PreferenceStore& s) { s.setFloat("key", 3.0f); }, true, kIntFallback, 3.0f},
      {"int overwritten",
       [](PreferenceStore& s) {
         s.setInt("key", 1);
         s.setInt("key", 2);
       },
       true, 2, kFloatFallback},
      {"back to an earlier value",
       [](PreferenceStore& s) {
         s.setInt("key", 5);
         s.setInt("key", 6);
         s.setInt("key", 5);
       },
       true, 5, kFloatFallback},
      {"int turned float of equal value",
       [](PreferenceStore& s) {
         // The numbers are equal, yet the later call decides the type: getInt must now give -7 and
         // getFloat 2.0.
         s.setInt("key", 2);
         s.setFloat("key", 2.0f);
       },
       true, kIntFallback, 2.0f},
      {"float turned int",
       [](PreferenceStore& s) {
         s.setFloat("key", 2.5f);
         s.setInt("key", 3);
       },
       true, 3, kFloatFallback},
      {"smallest int", [](PreferenceStore& s) { s.setInt("key", INT_MIN); }, true, INT_MIN, kFloatFallback},
      {"largest int", [](PreferenceStore& s) { s.setInt("key", INT_MAX); }, true, INT_MAX, kFloatFallback},
      {"largest float", [](PreferenceStore& s) { s.setFloat("key", -FLT_MAX); }, true, kIntFallback, -FLT_MAX},
      {"denormal float", [](PreferenceStore& s) { s.setFloat("key", FLT_TRUE_MIN); }, true, kIntFallback, FLT_TRUE_MIN},
      {"infinite float", [=](PreferenceStore& s) { s.setFloat("key", infinity); }, true, kIntFallback, infinity},
      {"NaN is refused", [=](PreferenceStore& s) { s.setFloat("key", nan); }, false, kIntFallback, kFloatFallback},
      {"NaN keeps the old value",
       [=](PreferenceStore& s) {
         // The refused NaN must neither erase the key nor change its type, so the int 5 is still
         // read back.
         s.setInt("key", 5);
         s.setFloat("key", nan);
       },
       true, 5, kFloatFallback},
      {"keys differ by case", [](PreferenceStore& s) { s.setInt("Key", 1); }, false, kIntFallback, kFloatFallback},
      {"other keys stay apart",
       [](PreferenceStore& s) {
         s.setInt("key", 1);
         s.setFloat("key2", 2.0f);
       },
       true, 1, kFloatFallback},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<PreferenceStore> store = storeAfter(c.write);
    EXPECT_EQ(store->hasKey("key"), c.hasKey);
    EXPECT_EQ(store->getInt("key", kIntFallback), c.asInt);
    // The comparison is exact on purpose: 0.1f and the smallest denormal must survive a reopen
    // without rounding.
    EXPECT_EQ(store->getFloat("key", kFloatFallback), c.asFloat);
  }
}

TEST_P(PreferenceStoreRules, FallbacksDefaultToZero) {
  const std::unique_ptr<PreferenceStore> store = storeAfter([](PreferenceStore& s) { s.setFloat("float", 1.5f); });
  EXPECT_EQ(store->getInt("missing"), 0);
  EXPECT_EQ(store->getFloat("missing"), 0.0f);
  // This key exists, but as a float, so the int read falls back to 0 and does not convert 1.5.
  EXPECT_EQ(store->getInt("float"), 0);
}

TEST_P(PreferenceStoreRules, EntriesListEveryKeySortedWithItsType) {
  // The keys go in as b, a, c, c and the empty key, and must come out as empty, a, b, c. The
  // second write to c replaces the first, so c is listed once, as the float 3.0.
  const std::unique_ptr<PreferenceStore> store = storeAfter([](PreferenceStore& s) {
    s.setInt("b", 2);
    s.setFloat("a", 0.5f);
    s.setInt("c", 3);
    s.setFloat("c", 3.0f);
    s.setInt("", -1);
  });
  const std::vector<PreferenceEntry> expected = {
      {"", PreferenceValue(-1)}, {"a", PreferenceValue(0.5f)}, {"b", PreferenceValue(2)}, {"c", PreferenceValue(3.0f)}};
  EXPECT_EQ(store->entries(), expected);
}

}  // namespace
}  // namespace engine::conformance
