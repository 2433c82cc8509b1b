#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "support/TemporaryFolder.h"

namespace engine::conformance {

// One store as the rules open it. `open` makes a store keeping its files, if it has any, in
// `folder` and logging to `log`. With `reopen` the reads come from a store opened afresh on the
// folder the writes went to, so types and values must survive the storage.
struct PreferenceStoreBackend {
  std::string name;
  std::function<std::unique_ptr<PreferenceStore>(const std::filesystem::path& folder, Log& log)> open;
  bool reopen = false;
};

inline void PrintTo(const PreferenceStoreBackend& backend, std::ostream* out) { *out << backend.name; }

// The typed rules of PreferenceStore.h, which every store keeps; any log line fails them. Each
// store instantiates them once (PreferenceStoreRules.cpp holds the tests):
//   INSTANTIATE_TEST_SUITE_P(Mine, PreferenceStoreRules, ::testing::Values(PreferenceStoreBackend{...}),
//                            PreferenceStoreRules::name);
class PreferenceStoreRules : public ::testing::TestWithParam<PreferenceStoreBackend> {
 public:
  static std::string name(const ::testing::TestParamInfo<PreferenceStoreBackend>& info) { return info.param.name; }

 protected:
  void TearDown() override {
    for (const LogLine& line : log_.lines()) ADD_FAILURE() << "unexpected log line: " << line.text;
  }

  // Runs `write` on a new store in an empty folder and returns the store the reads go to.
  std::unique_ptr<PreferenceStore> storeAfter(const std::function<void(PreferenceStore&)>& write) {
    std::filesystem::remove_all(folder_.path());
    std::filesystem::create_directories(folder_.path());
    std::unique_ptr<PreferenceStore> store = GetParam().open(folder_.path(), log_);
    write(*store);
    if (!GetParam().reopen) return store;
    store.reset();
    return GetParam().open(folder_.path(), log_);
  }

  test::TemporaryFolder folder_;
  Log log_;
};

}  // namespace engine::conformance
