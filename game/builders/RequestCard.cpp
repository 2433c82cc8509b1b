#include "game/builders/RequestCard.h"

#include "game/builders/Build.h"
#include "game/builders/ScreenWidgets.h"
#include "game/rooms/PictureOrderButton.h"
#include "game/rooms/StartingRoomManager.h"
#include "game/rooms/SymbolsSuggestion.h"
#include "game/script/ButtonBinding.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

using namespace widgets;

void buildRequestCard(engine::SceneObject& canvas, StartingRoomManager& room, const SceneAssets& assets) {
  // Under the top bar, clear of it on every screen shape.
  engine::SceneObject& box = popup(canvas, "MessageBox", kTop, {0, -570}, {860, 700}, assets);
  room.msgboxPanel = box;
  room.MsgText = panelText(box, "MsgText", kTop, {0, -100}, {800, 160}, "", 52);
  // A grey card under the picture, so that the design's white cells show against it.
  auto& card = build::screenElement<engine::Image>(box, "KeychainCard", kCentre, {0, 10}, {300, 300});
  card.setColor({0.62f, 0.66f, 0.74f, 1.0f});
  room.RequredKeychainImage =
      build::screenElement<engine::Image>(card.object(), "Keychain", kCentre, {0, 0}, {270, 270});
  engine::Button& yours =
      labelledButton(box, "YourPicture", kBottom, {0, 90}, {560, kButtonHeight}, PictureOrderButton::kLabel, assets);
  auto& pictureOrder = yours.object().add<PictureOrderButton>();
  pictureOrder.label = yours.transform().child(0)->object().get<engine::Text>();
  pictureOrder.picture = card;
  pictureOrder.band = 200.0f;
  bindButton<&PictureOrderButton::choose>(yours);
  engine::SceneObject& ok = popup(canvas, "OkButton", kBottom, {0, 260}, {360, 160}, assets);
  panelText(ok, "Label", kCentre, {0, 0}, {300, 120}, "ok", 64).setColor({0.1f, 0.42f, 0.2f, 1.0f});
  bindButton<&StartingRoomManager::OkButtonClickAssignTask>(ok.add<engine::Button>());
  room.OkButtonAssignTask = ok.transform();
  // Just above the OK button, with it on the screen, clear of the customer's face; shown at most
  // once, for a level of colours alike.
  engine::Button& suggest = labelledButton(ok, "SymbolsSuggestion", kTop, {0, kButtonHeight / 2 + 40},
                                           {760, kButtonHeight}, "symbols_suggestion", assets);
  suggest.object().setActive(false);
  auto& suggestion = canvas.add<SymbolsSuggestion>();
  suggestion.SuggestButton = suggest.object();
  for (const auto& look : assets.looks) suggestion.lookAlike.push_back(look.coloursLookAlike);
  bindButton<&SymbolsSuggestion::ShowSymbols>(suggest);
}

}  // namespace game
