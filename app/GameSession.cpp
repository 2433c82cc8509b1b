#include "app/GameSession.h"

#include "app/LevelSource.h"
#include "content/AdSettings.h"
#include "game/scene/GameScene.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/storage/PreferenceStore.h"

namespace app {

GameSession::GameSession(const AppOptions& options, const InstallBackends& installBackends,
                         const OpenStores& openStores)
    : engine_({.seed = options.seed}), frameTime_(1.0f / options.fps) {
  engine_.log().setEcho(options.log);
  if (openStores) openStores(engine_, options);
  if (installBackends) installBackends(engine_);
  engine_.services().provide<engine::AdNetwork>(
      std::make_unique<engine::LocalAdNetwork>(engine_, content::kLocalAdNetwork));
  if (options.level) {
    engine_.services().get<engine::PreferenceStore>().setInt(game::keys::CURRENTLEVEL, *options.level);
  }
  game::LevelLibrary levels = loadLevels(options);
  for (const auto& fault : levels.faults) engine_.log().error(fault);
  assets_ = game::SceneAssets::build(std::move(levels.levels));
  engine_.loadScene([this](engine::Scene& scene) { game::buildGameScene(scene, assets_); });
}

}  // namespace app
