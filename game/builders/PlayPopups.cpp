#include "game/builders/PlayPopups.h"

#include "game/builders/Build.h"
#include "game/builders/ScreenWidgets.h"
#include "game/flow/GameManager.h"
#include "game/level/PlayerController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

using namespace widgets;

void buildPlayPopups(engine::SceneObject& canvas, GameManager& game, PlayerController& player,
                     const SceneAssets& assets) {
  // Clear of the music button at the left, under the top band.
  engine::SceneObject& bubble = popup(canvas, "HintBubble", kTop, {0, -330}, {680, 160}, assets);
  game.hintTextBg = bubble;
  game.hintTextView = panelText(bubble, "HintText", kCentre, {0, 0}, {650, 140}, "", 48);

  engine::SceneObject& complete = popup(canvas, "CompleteColorPopup", kCentre, {0, 300}, {700, 160}, assets);
  player.CompleteColorPopup = complete.transform();
  player.CompleteColorAlphabet = panelText(complete, "Text", kCentre, {0, 0}, {660, 140}, "", 60);

  // Under the hint, with the rest of what the player reads, off the machines at the bottom of the
  // view and the art that it counts for.
  engine::SceneObject& current = popup(canvas, "CurrentColorPanel", kTop, {0, -490}, {300, 120}, assets);
  player.CurrentColorFillPopup = current.transform();
  player.CurrentColorAlphabet = panelText(current, "Letter", {0, 0.5f}, {60, 0}, {100, 100}, "", 64);
  // A green bar over a grey track, so that the share shows on the white panel.
  auto& track = build::screenElement<engine::Image>(current, "Track", {1, 0.5f}, {-110, 0}, {180, 40});
  track.setSprite(assets.sprite("fill"));
  track.setColor({0.55f, 0.55f, 0.6f, 1.0f});
  auto& fill = build::screenElement<engine::Image>(current, "Fill", {1, 0.5f}, {-110, 0}, {180, 40});
  fill.setSprite(assets.sprite("fill"));
  fill.setColor({0.15f, 0.62f, 0.25f, 1.0f});
  fill.setFillMethod(engine::FillMethod::Horizontal);
  fill.setFillAmount(0.0f);
  player.CurrentColorFillAmount = fill;
}

}  // namespace game
