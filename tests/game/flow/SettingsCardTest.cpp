/*
 * Plays the settings card through scripted clicks, keys and stick moves, then compares the card's
 * labels with the stored preferences and with what the game does about sound, vibration and
 * movement. The fixture holds one running game per test and has run a frame before the test body
 * starts. Scripts within a test carry on from where the last one stopped, so their order matters.
 * The restart test does without the fixture because it needs two games, one after the other, over
 * the same folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/SettingsCard.h"
#include "game/level/PlayerController.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/haptics/RecordingHaptics.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/ScriptedGame.h"
#include "support/TemporaryFolder.h"

namespace {

using game::SettingsCard;

constexpr const char* kGear = "Canvas/TopPanel/SettingsButton";
constexpr const char* kCard = "Canvas/SettingsPanel/SettingsPopup";

// GoogleTest builds a new fixture for each test, so a switch turned off in one test does not reach
// the next.
class Settings : public ::testing::Test {
 protected:
  void SetUp() override { play("frames 1\n"); }

  SettingsCard& card() { return *SettingsCard::Inst; }
  engine::PreferenceStore& prefs() { return game.engine().services().get<engine::PreferenceStore>(); }
  // ASSERT_EQ returns from this function only, not from the calling test: after a failed script
  // the test body goes on, and its later expectations may fail as a consequence.
  void play(const std::string& script) { ASSERT_EQ(game.run(script), 0) << game.errors(); }
  std::string shown(const engine::Ref<engine::Text>& label) { return label->text(); }
  // The number of vibrations recorded since the game started, so tests compare two readings. The
  // cast is to a reference and throws std::bad_cast if the game runs with any other kind of
  // haptics.
  std::size_t vibrations() {
    return dynamic_cast<engine::RecordingHaptics&>(game.engine().services().get<engine::Haptics>()).patterns().size();
  }

  test::ScriptedGame game;
};

// The card is scaled rather than just switched on and off: 1 when open, 0 when closed. The waits
// in the scripts give that change time to end before the scale is compared exactly.
TEST_F(Settings, TheGearOpensTheCardAndTheBackKeyClosesItBeforeAnythingElse) {
  play(std::string("click ") + kGear + "\nwait 0.6\n");
  EXPECT_TRUE(card().IsOpen());
  EXPECT_EQ(card().SettingsPopup->transform().localScale(), engine::Vec3(1.0f));

  play("key Escape\nwait 0.3\n");
  EXPECT_FALSE(card().IsOpen());
  EXPECT_EQ(card().SettingsPopup->transform().localScale(), engine::Vec3(0.0f));
  EXPECT_FALSE(game::GameManager::Inst->ExitPanel->activeSelf()) << "the same press does not ask to quit";

  play("key Escape\nframes 1\n");
  EXPECT_TRUE(game::GameManager::Inst->ExitPanel->activeSelf()) << "with the card closed the back key asks";
}

TEST_F(Settings, TheCardsCloseButtonClosesIt) {
  play(std::string("click ") + kGear + "\nwait 0.6\nclick " + kCard + "/Close\nwait 0.3\n");
  EXPECT_FALSE(card().IsOpen());
}

// Both switches start on, go off one at a time and come back on together, with the label, the
// stored number and the effect looked at on the way.
TEST_F(Settings, EachSwitchAppliesAtOnceAndIsStored) {
  play(std::string("click ") + kGear + "\nwait 0.6\n");
  EXPECT_EQ(shown(card().SoundState), "On");
  EXPECT_EQ(shown(card().VibrationState), "On");

  play(std::string("click ") + kCard + "/Sound/Switch\nframes 1\n");
  EXPECT_EQ(prefs().getInt(game::keys::SOUND), 0);
  EXPECT_EQ(shown(card().SoundState), "Off");
  const auto& manager = *game::GameManager::Inst;
  EXPECT_EQ(manager.soundBtn->sprite(), manager.soundOff) << "the top bar's button shows it too";
  EXPECT_EQ(game::SoundManager::Inst->object().get<engine::AudioSource>()->volume(), 0.0f);

  // Read after the sound switch has been used, so that only what the vibration switch does is
  // counted.
  const std::size_t before = vibrations();
  play(std::string("click ") + kCard + "/Vibration/Switch\nframes 1\n");
  EXPECT_EQ(prefs().getInt(game::keys::VIBRATION), 0);
  EXPECT_EQ(shown(card().VibrationState), "Off");
  game::SoundManager::Inst->SoftVibration();
  // Covers two things at once: neither the click that switched vibration off nor the direct call
  // to SoftVibration added a pattern.
  EXPECT_EQ(vibrations(), before) << "no vibration while it is off";

  // Vibration comes back first, so the click on the sound switch happens with vibration on. The
  // total of exactly one more shows that the sound switch itself does not buzz.
  play(std::string("click ") + kCard + "/Vibration/Switch\nclick " + kCard + "/Sound/Switch\nframes 1\n");
  EXPECT_EQ(prefs().getInt(game::keys::VIBRATION), 1);
  EXPECT_EQ(prefs().getInt(game::keys::SOUND), 1);
  EXPECT_EQ(vibrations(), before + 1) << "switching vibration on buzzes once";
  EXPECT_EQ(manager.soundBtn->sprite(), manager.soundOn);
  EXPECT_EQ(game::SoundManager::Inst->object().get<engine::AudioSource>()->volume(), 1.0f);
}

TEST_F(Settings, TheCharacterStandsStillWhileTheCardIsOpen) {
  play("click StartingRoomManager.OkButtonAssignTask\nwait 1.5\n");
  // Taken once the start of the game has been confirmed and has had time to run, so earlier
  // movement cannot be mistaken for the stick's.
  const engine::Vec3 start = game::PlayerController::Inst->transform().position();
  play(std::string("click ") + kGear + "\nstick 1 0\nwait 1\n");
  EXPECT_EQ(game::PlayerController::Inst->transform().position(), start);
  // The stick is let go before the card closes and pushed again afterwards, so the movement comes
  // from a new push and not from one held while the card was open.
  play("release\nkey Escape\nwait 0.3\nstick 1 0\nwait 1\nrelease\n");
  EXPECT_NE(game::PlayerController::Inst->transform().position(), start) << "closing the card frees the character";
}

// The first game must be gone before the second starts: they share the folder, and
// SettingsCard::Inst is then read as the second game's card.
TEST(SettingsAcrossRestarts, TheSwitchesStayAsThePlayerLeftThem) {
  engine::test::TemporaryFolder folder;
  {
    test::ScriptedGame first(folder.path());
    ASSERT_EQ(first.run(std::string("frames 1\nclick ") + kGear + "\nwait 0.6\nclick " + kCard +
                        "/Sound/Switch\nclick " + kCard + "/Vibration/Switch\nframes 1\n"),
              0)
        << first.errors();
  }
  test::ScriptedGame second(folder.path());
  ASSERT_EQ(second.run(std::string("frames 1\nclick ") + kGear + "\nwait 0.6\n"), 0) << second.errors();
  EXPECT_EQ(SettingsCard::Inst->SoundState->text(), "Off");
  EXPECT_EQ(SettingsCard::Inst->VibrationState->text(), "Off");
  auto& prefs = second.engine().services().get<engine::PreferenceStore>();
  EXPECT_EQ(prefs.getInt(game::keys::SOUND), 0);
  EXPECT_EQ(prefs.getInt(game::keys::VIBRATION), 0);
}

}  // namespace
