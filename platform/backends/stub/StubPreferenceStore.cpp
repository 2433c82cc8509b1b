#include "platform/backends/stub/StubPreferenceStore.h"

#include "platform/backends/stub/StubTextStorage.h"
#include "platform/storage/TextPreferenceStore.h"

namespace engine {
namespace {

constexpr std::string_view kPreferenceFile = "prefs.txt";

}  // namespace

std::unique_ptr<PreferenceStore> openStubPreferenceStore(const DataFolder& folder, Log& log) {
  const std::filesystem::path file = *folder.file(kPreferenceFile);
  // The file holds the preferences alone, so its keys need no prefix.
  return std::make_unique<TextPreferenceStore>(std::make_unique<StubTextStorage>(file, log), "", file.string(), log);
}

}  // namespace engine
