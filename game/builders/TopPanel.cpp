#include "game/builders/TopPanel.h"

#include "game/builders/Build.h"
#include "game/builders/ScreenWidgets.h"
#include "game/builders/SettingsPanel.h"
#include "game/flow/GameManager.h"
#include "game/script/ButtonBinding.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

using namespace widgets;

void buildTopPanel(engine::SceneObject& canvas, GameManager& game, const SceneAssets& assets) {
  // The width of the screen, whatever its shape.
  auto& topBar = topBand(canvas, "TopPanel", 90, 180);
  // A dark band, so that the white coin count and level name read over the gallery and the sky.
  topBar.setSprite(assets.sprite("fill"));
  topBar.setColor({0.05f, 0.05f, 0.1f, 0.45f});
  engine::SceneObject& top = topBar.object();
  game.TopPanel = top;
  // From the right: the settings gear, the coin count and its coin.
  game.totalCoinText = screenText(top, "Coins", {1, 0.5f}, {-260, 0}, {170, 100}, "", 56);
  build::screenElement<engine::Image>(top, "CoinIcon", {1, 0.5f}, {-385, 0}, {80, 80}).setSprite(assets.sprite("coin"));
  // Between the finished art's place and the coin.
  game.CurrentLevelText = screenText(top, "LevelName", kCentre, {-50, 0}, {340, 100}, "", 52);
  auto& soundButton =
      build::screenElement<engine::Image>(top, "SoundButton", {0, 0.5f}, {110, 0}, {kButtonHeight, kButtonHeight});
  game.soundBtn = soundButton;
  bindButton<&GameManager::OnSoundButtonclick>(soundButton.object().add<engine::Button>());
  game.soundOn = assets.sprite("soundOn");
  game.soundOff = assets.sprite("soundOff");
  buildSettingsGear(top, assets);
  // Under the band, beside the hint bubble's left end; shown once play starts, since the request
  // card covers the place until then.
  auto& musicButton =
      build::screenElement<engine::Image>(top, "MusicButton", {0, 0}, {110, -95}, {kButtonHeight, kButtonHeight});
  musicButton.object().setActive(false);
  game.musicBtn = musicButton;
  bindButton<&GameManager::OnMusicButtonclick>(musicButton.object().add<engine::Button>());
  game.musicOn = assets.sprite("musicOn");
  game.musicOff = assets.sprite("musicOff");
  // The art finished last, a picture beside the sound button; hidden until there is one.
  game.ArtImages = build::screenElement<engine::Image>(top, "ArtImage", {0, 0.5f}, {260, 0}, {120, 120});
}

}  // namespace game
