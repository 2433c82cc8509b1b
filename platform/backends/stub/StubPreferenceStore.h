#pragma once

#include "platform/backends/BackendGuard.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"

namespace engine {

// The port's preferences: a TextPreferenceStore over a StubTextStorage in the data folder's
// prefs.txt. TextPreferenceStore keeps the types and values exact and each set committed when it
// returns, so a port with a lasting text store of its own (the browser's local storage) replaces
// only the StubTextStorage; one with a database (sqlite/) replaces the whole. The log must outlive
// the store.
std::unique_ptr<PreferenceStore> openStubPreferenceStore(const DataFolder& folder, Log& log);

}  // namespace engine
