/*
 * Runs the shared claim rules against the stub data folder, then checks what a claim hands over
 * when the folder can be opened and when it cannot.
 */
#include "platform/backends/stub/StubDataFolder.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/backends/conformance/DataFolderClaimRules.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

using conformance::ClaimOutcome;
using conformance::DataFolderClaimBackend;
using conformance::DataFolderClaimRules;

ClaimOutcome claimStub(const std::filesystem::path& folder) {
  Log log;
  StubDataFolderClaim claim = claimStubDataFolder(folder, "beadshop", log);
  // Read before the claim is moved from. The moved claim lives in a shared pointer, so its lock
  // lasts as long as the outcome is kept.
  const FileLock::State state = claim.lock.state();
  return {state, std::make_shared<StubDataFolderClaim>(std::move(claim))};
}

INSTANTIATE_TEST_SUITE_P(Stub, DataFolderClaimRules,
                         ::testing::Values(DataFolderClaimBackend{"DataFolder", &claimStub}),
                         DataFolderClaimRules::name);

TEST(StubDataFolder, TheClaimHandsOverTheFolderItOpenedOrSaysWhyThereIsNone) {
  test::TemporaryFolder parent;
  Log log;
  const StubDataFolderClaim opened = claimStubDataFolder(parent / "data", "beadshop", log);
  ASSERT_TRUE(opened.folder);
  EXPECT_EQ(opened.folder->path(), parent / "data");
  EXPECT_TRUE(log.lines().empty());

  // A regular file stands where the folder should be, so the claim must come back without a folder
  // and name the path in the log.
  test::writeText(parent / "taken", "not a folder");
  const StubDataFolderClaim none = claimStubDataFolder(parent / "taken", "beadshop", log);
  EXPECT_FALSE(none.folder);
  EXPECT_EQ(none.lock.state(), FileLock::State::Unavailable);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines().front().text.find((parent / "taken").string()), std::string::npos);
}

}  // namespace
}  // namespace engine
