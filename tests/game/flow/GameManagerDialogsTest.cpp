/*
 * Plays the exit dialog, the upgrade panel and the sound button through scripts that press keys,
 * click objects and let time pass, then reads the scene, the stored settings, the audio events and
 * the log. One frame runs before each test, so that the GameManager singleton is there for the
 * helpers. The waits matter: panels open and close over time, so a script either waits until that
 * is done or stops part-way to catch a panel that is still open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/flow/GameManager.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/ScriptedGame.h"

namespace {

using game::GameManager;

class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override { play("frames 1\n"); }

  // The helpers look things up anew on each call, because a reload builds the scene again and
  // would leave kept references dangling.
  GameManager& manager() { return *GameManager::Inst; }
  engine::SceneObject& yes() { return *game.engine().scene().find("Canvas/ExitPanel/ExitPopup/Yes"); }
  engine::Text& question() {
    return *game.engine().scene().find("Canvas/ExitPanel/ExitPopup/Question")->get<engine::Text>();
  }
  engine::PreferenceStore& prefs() { return game.engine().services().get<engine::PreferenceStore>(); }
  // A fatal assertion returns only from the function it stands in, so after a failed script the
  // test body still goes on.
  void play(const std::string& script) { ASSERT_EQ(game.run(script), 0) << game.errors(); }
  // Counts from the start of the game, so the tests compare the number before and after a step.
  long buttonClicks() {
    const auto& events =
        dynamic_cast<engine::RecordingAudioDevice&>(game.engine().services().get<engine::AudioDevice>()).events();
    return std::count_if(events.begin(), events.end(), [](const engine::AudioEvent& e) {
      return e.kind == engine::AudioEvent::Kind::Play && e.clipName == "buttonClick";
    });
  }

  test::ScriptedGame game;
};

TEST_F(Dialogs, TheBackKeyClosesTheUpgradePanelFirstThenOpensAndClosesTheExitDialog) {
  // The panel gets 0.6 s to open before the press and 0.4 s more to close after it. The exit
  // dialog is looked at in between, one frame after the key.
  play("call GameManager.OpenUpgradePanel\nwait 0.6\nkey Escape\nframes 1\n");
  EXPECT_FALSE(manager().ExitPanel->activeSelf()) << "the same press does not open the exit dialog";
  play("wait 0.4\n");
  EXPECT_FALSE(manager().UpgradePanel->activeSelf());

  play("key Escape\nframes 1\n");
  EXPECT_TRUE(manager().ExitPanel->activeSelf());
  play("wait 0.6\n");
  EXPECT_EQ(manager().ExitPopup->transform().localScale(), engine::Vec3(1.0f));

  play("key Escape\nwait 0.1\n");
  EXPECT_TRUE(manager().ExitPanel->activeSelf()) << "the box shrinks first";
  play("wait 0.2\n");
  EXPECT_FALSE(manager().ExitPanel->activeSelf());
  EXPECT_EQ(manager().ExitPopup->transform().localScale(), engine::Vec3(0.0f));
}

TEST_F(Dialogs, TheExitDialogsButtonsCloseItOrQuitWithoutAClick) {
  play("key Escape\nwait 0.6\n");
  // Taken once the dialog is open, so that only sounds from its own buttons could change the
  // count.
  const long clicks = buttonClicks();
  play("click Canvas/ExitPanel/ExitPopup/No\nwait 0.3\n");
  EXPECT_FALSE(manager().ExitPanel->activeSelf());
  EXPECT_FALSE(game.engine().application().quitRequested());

  play("key Escape\nwait 0.6\nclick Canvas/ExitPanel/ExitPopup/Yes\nframes 2\n");
  EXPECT_TRUE(game.engine().application().quitRequested());
  EXPECT_EQ(buttonClicks(), clicks);
}

// A page cannot close its own tab: there Yes keeps the painted art and says the tab may be closed.
TEST_F(Dialogs, WhereTheHostCannotQuitYesSavesAndSaysTheGameMayBeClosed) {
  game.engine().application().setCanQuit(false);
  // The stored level takes effect only when the scene is built again, hence the reload before the
  // walk.
  prefs().setInt(game::keys::CURRENTLEVEL, 1);
  game.engine().scene().requestReload();
  play(
      "frames 1\nwait 4\nclick StartingRoomManager.OkButtonAssignTask\nwait 1.5\n"
      "walkto LevelManager.MachineList[0]\nwait 1.5\nwalkto DesignManager.colorTile[0].alphabetList[0]\n");
  // Matches only the start of the log line, so the text after it may vary.
  const auto saves = [this] {
    const auto& lines = game.engine().log().lines();
    return std::any_of(lines.begin(), lines.end(),
                       [](const engine::LogLine& line) { return line.text.starts_with("saving...  "); });
  };
  // Rules out that walking and painting already saved, so the line found later must come from
  // pressing Yes.
  ASSERT_FALSE(saves());

  play("key Escape\nwait 0.6\nclick Canvas/ExitPanel/ExitPopup/Yes\nframes 2\n");
  EXPECT_FALSE(game.engine().application().quitRequested());
  EXPECT_TRUE(saves()) << "the painted art is saved as leaving the page saves it";
  EXPECT_EQ(question().plainText(), "Saved. You can close this tab.");
  EXPECT_FALSE(yes().activeSelf());

  play("key Escape\nwait 0.3\n");
  EXPECT_FALSE(manager().ExitPanel->activeSelf()) << "the back key still closes the dialog";
  // Opening the dialog again has to bring back the question and the Yes button, or the farewell
  // text would stay for good.
  play("key Escape\nwait 0.6\n");
  EXPECT_EQ(question().plainText(), "Quit the game?");
  EXPECT_TRUE(yes().activeSelf());
}

TEST_F(Dialogs, TheSoundButtonTogglesTheStoredSettingAndItsPicture) {
  struct Case {
    const char* name;
    int stored;
    int afterFirst;
    int afterSecond;
  };
  // Anything but 1 counts as off, so the first press then switches sound on.
  const Case cases[] = {{"on", 1, 0, 1}, {"off", 0, 1, 0}, {"unknown value", 2, 1, 0}};
  const long clicks = buttonClicks();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Writing the store directly leaves the picture as the last case left it. The second case thus
    // starts with the picture on and 0 stored, and its first press must give 1: the toggle goes by
    // the store, not by the picture.
    prefs().setInt(game::keys::SOUND, c.stored);
    for (const int expected : {c.afterFirst, c.afterSecond}) {
      play("click GameManager.soundBtn\nframes 1\n");
      EXPECT_EQ(prefs().getInt(game::keys::SOUND), expected);
      EXPECT_EQ(manager().soundBtn->sprite(), expected == 1 ? manager().soundOn : manager().soundOff);
    }
  }
  EXPECT_EQ(buttonClicks(), clicks);
}

}  // namespace
