#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/storage/FileLock.h"
#include "support/TemporaryFolder.h"

namespace engine {

inline void PrintTo(FileLock::State state, std::ostream* out) {
  switch (state) {
    case FileLock::State::Held:
      *out << "Held";
      return;
    case FileLock::State::HeldByAnother:
      *out << "HeldByAnother";
      return;
    case FileLock::State::NotAFile:
      *out << "NotAFile";
      return;
    case FileLock::State::Unavailable:
      *out << "Unavailable";
      return;
  }
}

namespace conformance {

// What one claim said, and what keeps it: the claim lasts while `hold` lives.
struct ClaimOutcome {
  FileLock::State state = FileLock::State::Unavailable;
  std::shared_ptr<void> hold;
};

// One way of claiming the data folder, as a host does before the game starts: `claim` opens
// `folder`, making it when missing, and claims it for this process. HeldByAnother refuses the run.
struct DataFolderClaimBackend {
  std::string name;
  std::function<ClaimOutcome(const std::filesystem::path& folder)> claim;
};

inline void PrintTo(const DataFolderClaimBackend& backend, std::ostream* out) { *out << backend.name; }

// One copy of the game per data folder, whatever the host. Each claim instantiates the rules once
// (DataFolderClaimRules.cpp holds the tests):
//   INSTANTIATE_TEST_SUITE_P(Mine, DataFolderClaimRules, ::testing::Values(DataFolderClaimBackend{...}),
//                            DataFolderClaimRules::name);
class DataFolderClaimRules : public ::testing::TestWithParam<DataFolderClaimBackend> {
 public:
  static std::string name(const ::testing::TestParamInfo<DataFolderClaimBackend>& info) { return info.param.name; }

 protected:
  ClaimOutcome claim() { return GetParam().claim(folder_); }
  // What the same claim says in another process, which ends right after. Nothing when that
  // process did not end by itself.
  std::optional<FileLock::State> claimInAnotherProcess();

  test::TemporaryFolder parent_;
  const std::filesystem::path folder_ = parent_ / "data";
};

}  // namespace conformance
}  // namespace engine
