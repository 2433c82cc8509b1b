/*
 * Plays scripted levels on a game inside the test process and counts the Play events its recording
 * audio device has gathered. startLevel stores the level numbers before it asks for the reload,
 * because the reloaded scene is built from them, and then accepts the task so that play can begin.
 * The event list goes on growing through a test, so a count covers all that was heard so far, and
 * a test interested in one stretch subtracts a count taken earlier. Clip loudness is read from the
 * samples themselves, while the music's state is rebuilt by replaying the recorded events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/render/Sprite.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "support/ScriptSteps.h"
#include "support/ScriptedGame.h"
#include "support/WonLevel.h"

namespace {

// The sounds a player expects at moments the game had left silent, heard on the headless device.
class ExpectedSounds : public ::testing::Test {
 protected:
  engine::PreferenceStore& prefs() { return game.engine().services().get<engine::PreferenceStore>(); }
  void play(const std::string& script) { ASSERT_EQ(game.run(script), 0) << game.errors(); }
  // A furthest level equal to the level played is a first run; a higher one makes it a replay. The
  // single frame lets the requested reload happen before the task is accepted.
  void startLevel(int level, int furthest) {
    prefs().setInt(game::keys::CURRENTLEVEL, level);
    prefs().setInt(game::keys::FURTHESTLEVEL, furthest);
    game.engine().scene().requestReload();
    play(std::string("frames 1\n") + test::kAcceptTask);
  }
  long plays(std::string_view clip) {
    // The cast is to a reference, so a device of another type throws std::bad_cast instead of
    // passing for silence.
    const auto& events =
        dynamic_cast<engine::RecordingAudioDevice&>(game.engine().services().get<engine::AudioDevice>()).events();
    return std::count_if(events.begin(), events.end(), [clip](const engine::AudioEvent& e) {
      return e.kind == engine::AudioEvent::Kind::Play && e.clipName == clip;
    });
  }
  // Takes absolute values so that negative swings count too; a clip without samples gives 0.
  static float peakOf(const engine::AudioClipHandle& clip) {
    float peak = 0.0f;
    for (const float sample : clip->samples) peak = std::max(peak, std::abs(sample));
    return peak;
  }
  // From the win to the keychain choice: the art flies to the stand, is ironed, pressed and flips.
  void winAndIron() {
    test::winLevel(game);
    play("wait 4\nhold\n");
    // Steps one frame at a time while the hold lasts, and stops as soon as the panel shows. The
    // cap of 1200 frames turns a panel that never opens into a failed assertion below, not an
    // endless loop.
    for (int frame = 0; frame < 1200 && !game::GameManager::Inst->KeychainScrallviewpanel->activeInHierarchy();
         ++frame) {
      play("frames 1\n");
    }
    play("unhold\nframes 2\n");
    ASSERT_TRUE(game::GameManager::Inst->KeychainScrallviewpanel->activeInHierarchy()) << "the art was pressed";
  }

  test::ScriptedGame game;
};

TEST_F(ExpectedSounds, FootstepsFallWithTheRunSofterThanTheBeads) {
  startLevel(1, 1);
  // Steps heard while the level started are left out by counting from here.
  const long before = plays("playerRun");
  play("stick 1 0\nwait 2\nrelease\n");
  const long running = plays("playerRun") - before;
  // The run swings 2.4 times a second, a footfall at each leg's front: about ten in two seconds.
  EXPECT_GE(running, 8);
  // 2.4 swings times two legs times 2 seconds is 9.6 footfalls; 8 to 11 leaves room for where in
  // its swing the run starts and ends.
  EXPECT_LE(running, 11);
  play("wait 1.5\n");
  EXPECT_EQ(plays("playerRun") - before, running) << "no steps while standing";
  const game::SoundManager& sounds = *game::SoundManager::Inst;
  EXPECT_LT(peakOf(sounds.playerRunSound), 0.6f * peakOf(sounds.SetDiamondSound));
}

TEST_F(ExpectedSounds, TheWinSoundsTheFlightToTheArtItsLandingAndTheNewGalleryDoor) {
  // Level 2 is also the furthest one here, so winning it moves the campaign on to level 3 and its
  // door opens.
  startLevel(2, 2);
  winAndIron();
  EXPECT_EQ(plays("artView"), 1) << "as the camera flies to the art";
  EXPECT_EQ(plays("unlockNewArt"), 1) << "the win opened the door of level 3";
  EXPECT_EQ(plays("frame"), 1) << "as the pressed art lands on the keychain holder";
}

TEST_F(ExpectedSounds, AReplayedLevelsWinOpensNoDoorAndSaysNone) {
  // With level 6 already reached, a win in level 2 unlocks nothing new.
  startLevel(2, 6);
  winAndIron();
  EXPECT_EQ(plays("artView"), 1);
  EXPECT_EQ(plays("unlockNewArt"), 0);
}

// The music's voice and what it was last asked to do: its volume, and whether it plays.
struct MusicState {
  // Without a recorded music Play these values stay, and -1 cannot be mistaken for a music
  // silenced to 0.
  bool playing = false;
  float volume = -1.0f;
};

TEST_F(ExpectedSounds, AQuietLoopPlaysUnderThePlayWithItsOwnSwitchAndPausesWithTheGame) {
  startLevel(1, 1);
  // Replays the whole event list on each call. The latest Play of the music clip decides which
  // voice is followed, and Stop or Volume events of other voices are passed over.
  const auto music = [this] {
    const auto& events =
        dynamic_cast<engine::RecordingAudioDevice&>(game.engine().services().get<engine::AudioDevice>()).events();
    MusicState state;
    engine::VoiceId voice = engine::kNoVoice;
    for (const engine::AudioEvent& e : events) {
      if (e.kind == engine::AudioEvent::Kind::Play && e.clipName == "music") {
        voice = e.voice;
        state = {true, e.volume};
        EXPECT_TRUE(e.loop);
      } else if (e.voice == voice && e.kind == engine::AudioEvent::Kind::Stop) {
        state.playing = false;
      } else if (e.voice == voice && e.kind == engine::AudioEvent::Kind::Volume) {
        state.volume = e.volume;
      }
    }
    return state;
  };
  ASSERT_TRUE(music().playing);
  // Kept as the reference: each switch turned back on must restore exactly this volume.
  const float quiet = music().volume;
  EXPECT_GT(quiet, 0.0f);
  EXPECT_LT(quiet, 1.0f) << "under the effects";

  constexpr const char* kMusicButton = "click Canvas/TopPanel/MusicButton\nframes 1\n";
  play(kMusicButton);
  EXPECT_EQ(prefs().getInt(game::keys::MUSIC), 0);
  EXPECT_EQ(music().volume, 0.0f);
  const auto* face = game.engine().scene().find("Canvas/TopPanel/MusicButton")->get<engine::Image>();
  EXPECT_EQ(face->sprite()->name, "musicOff");
  EXPECT_EQ(prefs().getInt(game::keys::SOUND), 1) << "the effects stay on";
  play(kMusicButton);
  EXPECT_EQ(music().volume, quiet);

  // The music's own switch is on again at this point, so the silence can only come from the sound
  // button.
  play("click GameManager.soundBtn\nframes 1\n");
  EXPECT_EQ(music().volume, 0.0f) << "sound off silences the music too";
  play("click GameManager.soundBtn\nframes 1\n");
  EXPECT_EQ(music().volume, quiet);

  play("pause\nframes 1\n");
  EXPECT_FALSE(music().playing) << "paused with the game";
  // Only a Play event sets playing back to true in the replay above, so this expects the music to
  // be started anew after the pause.
  play("resume\nframes 1\n");
  EXPECT_TRUE(music().playing);
  game.engine().scene().requestReload();
  play("frames 2\n");
  EXPECT_TRUE(music().playing) << "one loop across the levels";
}

}  // namespace
