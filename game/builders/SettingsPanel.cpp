/*
 * Builds the settings card from a table of rows, and the gear that opens it. The SettingsCard
 * component sits on the canvas, while the panel it shows is a separate, inactive child. Each row
 * ties a caption to a switch, the method the switch calls and the SettingsCard field that holds
 * its label, so the component can write the state there.
 */
#include "game/builders/SettingsPanel.h"

#include <string_view>

#include "game/builders/Build.h"
#include "game/builders/ScreenWidgets.h"
#include "game/flow/SettingsCard.h"
#include "game/script/ButtonBinding.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

using namespace widgets;

namespace {

constexpr float kCardWidth = 900.0f;
// Five rows in about the height four had, the card raised a little, so that it stays clear of the
// top bar and of the request card's OK button on a tablet.
constexpr float kRowPitch = 156.0f;
constexpr float kRaised = 40.0f;
constexpr float kTitleHeight = 150.0f;
constexpr float kMargin = 30.0f;

// `state` is a pointer to a member, applied to the card at build time; `bind` is a bindButton
// instance with the row's method already chosen.
struct Row {
  std::string_view name;
  std::string_view caption;
  engine::Ref<engine::Text> SettingsCard::*state;
  engine::Button& (*bind)(engine::Button&);
};

// The order here is the order on the card, from the top down. The box's height follows the number
// of rows, so another row makes it 156 taller.
constexpr Row kRows[] = {
    {"Sound", "sound", &SettingsCard::SoundState, &bindButton<&SettingsCard::ToggleSound>},
    {"Vibration", "vibration", &SettingsCard::VibrationState, &bindButton<&SettingsCard::ToggleVibration>},
    {"Symbols", "symbols", &SettingsCard::SymbolsState, &bindButton<&SettingsCard::ToggleSymbols>},
    {"ReducedMotion", "reduced_motion", &SettingsCard::MotionState, &bindButton<&SettingsCard::ToggleReducedMotion>},
    {"Language", "language", &SettingsCard::LanguageState, &bindButton<&SettingsCard::CycleLanguage>},
};

}  // namespace

void buildSettingsCard(engine::SceneObject& canvas, const SceneAssets& assets) {
  auto& card = canvas.add<SettingsCard>();
  engine::SceneObject& panel = backdrop(canvas, "SettingsPanel");
  const auto rows = static_cast<float>(std::size(kRows));
  // Five rows give 150 + 780 + 60 = 990.
  const float height = kTitleHeight + rows * kRowPitch + 2 * kMargin;
  engine::SceneObject& box = popup(panel, "SettingsPopup", kCentre, {0, kRaised}, {kCardWidth, height}, assets);
  card.SettingsPanel = panel;
  card.SettingsPopup = box;
  // Positions count from the box's centre: 495 - 30 puts the top of the content at 465.
  const float top = height / 2 - kMargin;
  // Moved left by half a button, the title ends at 225, clear of the close button, which starts at
  // 280.
  panelText(box, "Title", kCentre, {-kButtonHeight / 2, top - kTitleHeight / 2}, {600, 110}, "settings", 64);
  bindButton<&SettingsCard::CloseSettings>(
      labelledButton(box, "Close", kCentre, {kCardWidth / 2 - kButtonHeight / 2 - 20, top - kTitleHeight / 2},
                     {kButtonHeight, kButtonHeight}, "close", assets));
  // Row centres run 237, 81, -75, -231, -387, so the last row ends at -465, one margin above the
  // box's edge.
  float y = top - kTitleHeight - kRowPitch / 2;
  for (const Row& row : kRows) {
    engine::SceneObject& line =
        build::screenElement<engine::RectBox>(box, std::string(row.name), kCentre, {0, y}, {kCardWidth, kRowPitch})
            .object();
    panelText(line, "Caption", kCentre, {-210, 0}, {420, 120}, row.caption, 52);
    engine::Button& button = labelledButton(line, "Switch", kCentre, {220, 0}, {340, kButtonHeight}, "", assets);
    row.bind(button);
    // Found by the name labelledButton gives it; the result is used unchecked, so a renamed label
    // would break this.
    card.*row.state = button.object().transform().find("Label")->object().get<engine::Text>();
    y -= kRowPitch;
  }
}

void buildSettingsGear(engine::SceneObject& topBar, const SceneAssets& assets) {
  // Half the width plus 15 leaves a gap of 15 to the bar's right edge.
  auto& gear = build::screenElement<engine::Image>(topBar, "SettingsButton", {1, 0.5f}, {-(kButtonHeight / 2 + 15), 0},
                                                   {kButtonHeight, kButtonHeight});
  gear.setSprite(assets.sprite("gear"));
  bindButton<&SettingsCard::OpenSettings>(gear.object().add<engine::Button>());
}

}  // namespace game
