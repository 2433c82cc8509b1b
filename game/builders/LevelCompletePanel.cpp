/*
 * Adds a panel with one line of text, registers it with the game manager and leaves it inactive.
 */
#include "game/builders/LevelCompletePanel.h"

#include "game/builders/ScreenWidgets.h"
#include "game/flow/GameManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

using namespace widgets;

void buildLevelCompletePanel(engine::SceneObject& canvas, GameManager& game) {
  auto& completePanel = wholeCanvas(canvas, "LevelCompletePanel");
  // Zero alpha keeps the view behind visible; the panel only groups its text, so both switch on
  // and off together.
  completePanel.setColor({0, 0, 0, 0});
  engine::SceneObject& complete = completePanel.object();
  game.LevelCompletePanel = complete;
  // A word for the finished order, over the keychain choice.
  screenText(complete, "WellDone", kTop, {0, -160}, {900, 130}, "well_done", 88).setColor({1.0f, 0.85f, 0.2f, 1.0f});
  complete.setActive(false);
}

}  // namespace game
