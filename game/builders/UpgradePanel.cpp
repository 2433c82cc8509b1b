#include "game/builders/UpgradePanel.h"

#include "game/builders/ScreenWidgets.h"
#include "game/flow/GameManager.h"
#include "game/script/ButtonBinding.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

using namespace widgets;

// The popup opens by growing its height from 0, so it rests at (1, 0, 1). Each column names what
// its numbers are: the stack's next size or the speed now, and the price of the next step.
void buildUpgradePanel(engine::SceneObject& canvas, GameManager& game, const SceneAssets& assets) {
  using G = GameManager;
  engine::SceneObject& upgrade = backdrop(canvas, "UpgradePanel");
  engine::SceneObject& upgradePopup = popup(upgrade, "UpgradePopup", kCentre, {0, 0}, {900, 1080}, assets);
  upgradePopup.transform().setLocalScale({1, 0, 1});
  game.UpgradePanel = upgrade;
  game.UpgradePopup = upgradePopup;
  for (const float side : {-1.0f, 1.0f}) {
    const float x = 220 * side;
    const bool stack = side < 0;
    panelText(upgradePopup, stack ? "StackTitle" : "SpeedTitle", kCentre, {x, 390}, {380, 100},
              stack ? "stack" : "speed", 60);
    // The stack column shows the size a purchase gives, the speed column the speed as it is.
    panelText(upgradePopup, stack ? "StackSizeCaption" : "SpeedSizeCaption", kCentre, {x, 290}, {380, 70},
              stack ? "beads_next" : "speed_now", 40);
    panelText(upgradePopup, stack ? "StackPrizeCaption" : "SpeedPrizeCaption", kCentre, {x, 130}, {380, 70},
              "price_coins", 40);
  }
  game.StackSize = panelText(upgradePopup, "StackSize", kCentre, {-220, 220}, {300, 80}, "", 56);
  game.StackPrize = panelText(upgradePopup, "StackPrize", kCentre, {-220, 60}, {300, 80}, "", 56);
  game.SpeedSize = panelText(upgradePopup, "SpeedSize", kCentre, {220, 220}, {300, 80}, "", 56);
  game.SpeedPrize = panelText(upgradePopup, "SpeedPrize", kCentre, {220, 60}, {300, 80}, "", 56);
  game.StackButton = bindButton<&G::StackUpgradeButtonClick>(
      labelledButton(upgradePopup, "StackBuy", kCentre, {-220, -120}, {340, kButtonHeight}, "buy", assets));
  game.SpeedButton = bindButton<&G::SpeedUpgradeButtonClick>(
      labelledButton(upgradePopup, "SpeedBuy", kCentre, {220, -120}, {340, kButtonHeight}, "buy", assets));
  bindButton<&G::StackWatchVideoClick>(
      labelledButton(upgradePopup, "StackVideo", kCentre, {-220, -310}, {340, kButtonHeight}, "free_video", assets));
  bindButton<&G::SpeedWatchVideoClick>(
      labelledButton(upgradePopup, "SpeedVideo", kCentre, {220, -310}, {340, kButtonHeight}, "free_video", assets));
  bindButton<&G::CloseUpgradePanel>(
      labelledButton(upgradePopup, "Close", kCentre, {450, 540}, {kButtonHeight, kButtonHeight}, "close", assets));
}

}  // namespace game
