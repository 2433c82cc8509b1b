#include "app/GameSession.h"

#include "content/AdSettings.h"
#include "game/scene/GameScene.h"
#include "game/scene/LevelLibrary.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/analytics/JsonLinesAnalytics.h"
#include "platform/storage/AppDataFolder.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace app {
namespace {

constexpr std::string_view kAppName = "beadshop";
constexpr std::string_view kPreferenceFile = "prefs.sqlite3";
constexpr std::string_view kAnalyticsFile = "analytics.jsonl";

// Preferences and files live in the data folder; without one the run still plays, on preferences in
// memory and without a save file.
void openStores(engine::Engine& engine, const AppOptions& options) {
  const auto folder = engine::DataFolder::open(options.dataDir, kAppName, engine.log());
  if (!folder) return;
  engine.services().provide(std::make_unique<engine::AppDataFolder>(*folder));
  engine.services().provide<engine::Analytics>(
      std::make_unique<engine::JsonLinesAnalytics>(*folder->file(kAnalyticsFile), engine.log()));
  engine.services().provide(engine::SqlitePreferenceStore::open(*folder->file(kPreferenceFile), engine.log()));
}

}  // namespace

GameSession::GameSession(const AppOptions& options, const InstallBackends& installBackends)
    : engine_({.seed = options.seed}), frameTime_(1.0f / options.fps) {
  engine_.log().setEcho(options.log);
  openStores(engine_, options);
  if (installBackends) installBackends(engine_);
  engine_.services().provide<engine::AdNetwork>(
      std::make_unique<engine::LocalAdNetwork>(engine_, content::kLocalAdNetwork));
  if (options.level) {
    engine_.services().get<engine::PreferenceStore>().setInt(game::keys::CURRENTLEVEL, *options.level);
  }
  assets_ = game::SceneAssets::build(game::loadBuiltInLevels(engine_.log()));
  engine_.loadScene([this](engine::Scene& scene) { game::buildGameScene(scene, assets_); });
}

}  // namespace app
