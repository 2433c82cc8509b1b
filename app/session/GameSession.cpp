#include "app/session/GameSession.h"

#include <chrono>
#include <utility>

#include "app/session/LanguageSource.h"
#include "app/session/LevelSource.h"
#include "content/AdSettings.h"
#include "game/builders/GameScene.h"
#include "game/levelfiles/LevelFileWriter.h"
#include "game/storage/CustomOrder.h"
#include "game/storage/PreferenceKeys.h"
#include "game/storage/Settings.h"
#include "game/text/Strings.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/storage/AppDataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/UiFonts.h"

namespace app {

GameSession::GameSession(const AppOptions& options, const OpenStores& openStores,
                         const InstallBackends& installBackends)
    : engine_({.seed = options.seed}), frameTime_(1.0f / options.fps), soundsLater_(options.soundsLater) {
  engine_.log().setEcho(options.log);
  if (openStores) openStores(engine_, options);
  // A host's surface describes the screen when it installs its backends; without one the run is
  // headless, on the screen the options name.
  if (installBackends) {
    installBackends(engine_);
  } else {
    engine_.screen().resize({static_cast<float>(options.screen.width), static_cast<float>(options.screen.height)});
  }
  // Away from a window or a page the frames stop, and with them the engine's clock; the time away
  // that the app-open cap counts is then real time.
  std::function<double()> adClock;
  if (!options.headless) {
    adClock = [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); };
  }
  engine_.services().provide<engine::AdNetwork>(
      std::make_unique<engine::LocalAdNetwork>(engine_.scene(), content::kLocalAdNetwork, std::move(adClock)));
  engine_.services().provide(std::make_unique<game::AdSettings>(content::kAdSettings));
  if (options.level) {
    engine_.services().get<engine::PreferenceStore>().setInt(game::keys::CURRENTLEVEL, *options.level);
  }
  if (options.lang) game::storeLanguage(engine_.services(), *options.lang);
  game::Strings& strings = engine_.services().provide(loadStrings(builtInLanguages(), engine_.log()));
  strings.setLanguage(game::languageChoice(engine_.services()));
  // The drawn modes' fonts are in place by now: the UI font follows the language from the start.
  engine_.services().get<engine::UiFonts>().useLanguage(strings.language());
  game::LevelLibrary levels = loadLevels(options);
  for (const auto& fault : levels.faults) engine_.log().error(fault);
  campaign_ = std::move(levels.levels);
  if (!options.sceneLater) {
    loadScene();
    return;
  }
  // What the scene needs unless the saved files hold an order of the player's own, made while they
  // are read back.
  customOrder_ = "";
  assets_ = game::SceneAssets::build(campaign_, assetSounds());
}

void GameSession::loadScene() {
  if (sceneLoaded_) return;
  sceneLoaded_ = true;
  engine_.loadScene([this](engine::Scene& scene) { buildScene(scene); });
}

game::SceneAssets::Sounds GameSession::assetSounds() const {
  return soundsLater_ ? game::SceneAssets::Sounds::Later : game::SceneAssets::Sounds::Now;
}

void GameSession::buildScene(engine::Scene& scene) {
  // Read at every load, so that an order placed meanwhile is the next customer's; the assets are
  // built again only when it changed.
  const engine::DataFolder* folder = engine_.services().get<engine::AppDataFolder>().folder();
  const std::optional<game::CustomOrder> order = folder ? game::readCustomOrder(*folder, engine_.log()) : std::nullopt;
  const std::string key = order ? (order->pending ? "waiting\n" : "won\n") + game::writeLevelFile(order->level) : "";
  if (key != customOrder_) {
    customOrder_ = key;
    std::vector<game::LevelDefinition> levels = campaign_;
    if (order) levels.push_back(order->level);
    assets_ = game::SceneAssets::build(std::move(levels), assetSounds());
    if (order) {
      assets_.customOrderLevel = static_cast<int>(campaign_.size());
      assets_.customOrderPending = order->pending;
    }
  }
  game::buildGameScene(scene, assets_);
}

void GameSession::finishStartUp() {
  soundsLater_ = false;
  if (assets_.finishSounds) std::exchange(assets_.finishSounds, {})();
}

}  // namespace app
