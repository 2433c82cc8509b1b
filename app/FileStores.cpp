/*
 * Opens the data folder and provides the engine with the services that keep files there: the
 * folder itself, analytics and preferences. The folder has to open first, because the other two
 * take their paths from it.
 */
#include "app/FileStores.h"

#include "app/AppName.h"
#include "platform/analytics/JsonLinesAnalytics.h"
#include "platform/storage/AppDataFolder.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace app {
namespace {

constexpr std::string_view kPreferenceFile = "prefs.sqlite3";
constexpr std::string_view kAnalyticsFile = "analytics.jsonl";

}  // namespace

void openFileStores(engine::Engine& engine, const AppOptions& options) {
  const auto folder = engine::DataFolder::open(options.dataDir, kAppName, engine.log());
  // Failing here provides nothing at all, so whatever stores the engine already had remain in use.
  if (!folder) return;
  engine.services().provide(std::make_unique<engine::AppDataFolder>(*folder));
  engine.services().provide<engine::Analytics>(
      std::make_unique<engine::JsonLinesAnalytics>(*folder->file(kAnalyticsFile), engine.log()));
  engine.services().provide(engine::SqlitePreferenceStore::open(*folder->file(kPreferenceFile), engine.log()));
}

}  // namespace app
