#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/flow/GameManager.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "support/ScriptedGame.h"

namespace {

using game::GameManager;

class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override { play("frames 1\n"); }

  GameManager& manager() { return *GameManager::Inst; }
  engine::PreferenceStore& prefs() { return game.engine().services().get<engine::PreferenceStore>(); }
  void play(const std::string& script) { ASSERT_EQ(game.run(script), 0) << game.errors(); }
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
  const long clicks = buttonClicks();
  play("click Canvas/ExitPanel/ExitPopup/No\nwait 0.3\n");
  EXPECT_FALSE(manager().ExitPanel->activeSelf());
  EXPECT_FALSE(game.engine().application().quitRequested());

  play("key Escape\nwait 0.6\nclick Canvas/ExitPanel/ExitPopup/Yes\nframes 2\n");
  EXPECT_TRUE(game.engine().application().quitRequested());
  EXPECT_EQ(buttonClicks(), clicks);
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
