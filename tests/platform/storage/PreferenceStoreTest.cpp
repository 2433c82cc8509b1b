/*
 * Runs the shared preference store rules, as a parameterized suite, against the in-memory store.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/backends/conformance/PreferenceStoreRules.h"
#include "platform/storage/MemoryPreferenceStore.h"

namespace engine {
namespace {

using conformance::PreferenceStoreBackend;
using conformance::PreferenceStoreRules;

// The path and log go unused; they are there to fit the opener that PreferenceStoreBackend takes.
std::unique_ptr<PreferenceStore> openMemory(const std::filesystem::path&, Log&) {
  return std::make_unique<MemoryPreferenceStore>();
}

INSTANTIATE_TEST_SUITE_P(Memory, PreferenceStoreRules,
                         ::testing::Values(PreferenceStoreBackend{"SameStore", &openMemory}),
                         PreferenceStoreRules::name);

}  // namespace
}  // namespace engine
