#include "app/desktop/FileStores.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "platform/backends/conformance/DataFolderClaimRules.h"

namespace app {
namespace {

using engine::FileLock;
using engine::conformance::ClaimOutcome;
using engine::conformance::DataFolderClaimBackend;
using engine::conformance::DataFolderClaimRules;

ClaimOutcome claimAsTheDesktopDoes(const std::filesystem::path& folder) {
  AppOptions options;
  options.dataDir = folder.string();
  std::ostringstream refusal;
  std::optional<FileLock> lock = claimDataFolder(options, refusal);
  if (!lock) return {FileLock::State::HeldByAnother, nullptr};
  const FileLock::State state = lock->state();
  return {state, std::make_shared<FileLock>(std::move(*lock))};
}

INSTANTIATE_TEST_SUITE_P(Desktop, DataFolderClaimRules,
                         ::testing::Values(DataFolderClaimBackend{"DataDir", &claimAsTheDesktopDoes}),
                         DataFolderClaimRules::name);

}  // namespace
}  // namespace app
