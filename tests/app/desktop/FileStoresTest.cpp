/*
 * Runs the shared data-folder claim rules on the desktop's claimDataFolder, through an adapter
 * that hands back the outcome those rules read.
 */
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

// The refusal text is dropped with its stream. The outcome shares ownership of the claim, which
// therefore lasts as long as the outcome is kept.
ClaimOutcome claimAsTheDesktopDoes(const std::filesystem::path& folder) {
  AppOptions options;
  options.dataDir = folder.string();
  std::ostringstream refusal;
  std::shared_ptr<DataFolderClaim> claim = claimDataFolder(options, refusal);
  const FileLock::State state = claim->state();
  return {state, std::move(claim)};
}

INSTANTIATE_TEST_SUITE_P(Desktop, DataFolderClaimRules,
                         ::testing::Values(DataFolderClaimBackend{"DataDir", &claimAsTheDesktopDoes}),
                         DataFolderClaimRules::name);

}  // namespace
}  // namespace app
