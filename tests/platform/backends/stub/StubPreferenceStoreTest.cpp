/*
 * Runs the shared preference store rules against the stub store, once under each of two names.
 */
#include "platform/backends/stub/StubPreferenceStore.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/backends/conformance/PreferenceStoreRules.h"
#include "platform/storage/DataFolder.h"

namespace engine {
namespace {

using conformance::PreferenceStoreBackend;
using conformance::PreferenceStoreRules;

std::unique_ptr<PreferenceStore> openStub(const std::filesystem::path& folder, Log& log) {
  // value() throws when the folder could not be opened, so the test fails there and no store is
  // built without a folder.
  return openStubPreferenceStore(DataFolder::open(folder, "beadshop", log).value(), log);
}

INSTANTIATE_TEST_SUITE_P(Stub, PreferenceStoreRules,
                         ::testing::Values(PreferenceStoreBackend{"SameStore", &openStub},
                                           PreferenceStoreBackend{"Reopened", &openStub, true}),
                         PreferenceStoreRules::name);

}  // namespace
}  // namespace engine
