/*
 * Builds the quit question and two short notes under the canvas, each as a popup on a backdrop of
 * its own. The backdrop and popup of each are stored in the GameManager, which also receives the
 * clicks on yes and no. Text is given by its key, not its wording.
 */
#include "game/builders/Dialogs.h"

#include "game/builders/ScreenWidgets.h"
#include "game/flow/GameManager.h"
#include "game/script/ButtonBinding.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

using namespace widgets;

void buildExitDialog(engine::SceneObject& canvas, GameManager& game, const SceneAssets& assets) {
  engine::SceneObject& exit = backdrop(canvas, "ExitPanel");
  engine::SceneObject& exitPopup = popup(exit, "ExitPopup", kCentre, {0, 0}, {800, 500}, assets);
  game.ExitPanel = exit;
  game.ExitPopup = exitPopup;
  game.ExitQuestion = panelText(exitPopup, "Question", kCentre, {0, 110}, {740, 150}, "quit_question", 56);
  // The yes button's object is kept as well as bound; the no button is only bound. The two are 300
  // wide with centres 360 apart, which leaves a gap of 60.
  game.ExitYes = bindButton<&GameManager::ExitYesButtonClick>(
                     labelledButton(exitPopup, "Yes", kCentre, {-180, -110}, {300, kButtonHeight}, "yes", assets))
                     .object();
  bindButton<&GameManager::ExitNoButtonClick>(
      labelledButton(exitPopup, "No", kCentre, {180, -110}, {300, kButtonHeight}, "no", assets));
}

void buildMessagePopups(engine::SceneObject& canvas, GameManager& game, const SceneAssets& assets) {
  engine::SceneObject& money = backdrop(canvas, "NotEnoughMoneyPanel");
  game.NotEnoughMoneyPanel = money;
  game.NotEnoughMoneyPopup = popup(money, "NotEnoughMoneyPopup", kCentre, {0, 0}, {760, 240}, assets);
  // The popup is reached through the field set just above, so that assignment must come first.
  panelText(*game.NotEnoughMoneyPopup, "Text", kCentre, {0, 0}, {720, 200}, "not_enough_coins", 56);
  engine::SceneObject& video = backdrop(canvas, "NotVideoPanel");
  game.NotVideoPanel = video;
  game.NotVideoPopup = popup(video, "NotVideoPopup", kCentre, {0, 0}, {760, 240}, assets);
  panelText(*game.NotVideoPopup, "Text", kCentre, {0, 0}, {720, 200}, "no_video", 56);
}

}  // namespace game
