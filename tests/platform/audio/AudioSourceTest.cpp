/*
 * Checks how an audio source turns its calls into requests to the audio device. The engine's
 * default device records each request as an event, so the tests play, stop or mute through the
 * source and then read the event list. Nothing is heard; whether a clip still plays depends on its
 * duration and the engine's simulated clock, which moves with each frame run.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/RecordingAudioDevice.h"
#include "platform/engine/Engine.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The clip has a name and a duration but no samples, which is enough for a device that records
// requests.
AudioClipHandle clipNamed(const char* name, float duration) {
  return std::make_shared<const AudioClip>(AudioClip{.name = name, .duration = duration});
}

class AudioSourceTest : public ::testing::Test {
 protected:
  RecordingAudioDevice& device() { return dynamic_cast<RecordingAudioDevice&>(engine_.services().get<AudioDevice>()); }

  void runSeconds(float seconds) {
    // Adding a half rounds to the nearest frame, so a product just below a whole number, such as
    // 35.999 for 0.6 s, still gives 36 frames.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) engine_.runFrame(kFrame);
  }

  // Members are built in this order, and the object and source below are references into the
  // engine's scene, so the engine has to come first.
  Engine engine_;
  SceneObject& soundManager_ = engine_.scene().create("SoundManager");
  AudioSource& source_ = soundManager_.add<AudioSource>();
  AudioClipHandle click_ = clipNamed("ButtonClick", 0.1f);
  AudioClipHandle loading_ = clipNamed("LoadDiamond", 1.0f);
};

TEST_F(AudioSourceTest, OneShotsAreRecordedWithTheSourceVolume) {
  struct Case {
    const char* name;
    float sourceVolume;
    float scale;
    float recorded;
  };
  // The recorded volume is the source volume times the scale, held between 0 and 1: 0.5 * 0.5
  // gives 0.25, and -1 gives 0.
  const Case cases[] = {
      {"full", 1.0f, 1.0f, 1.0f},
      {"half", 0.5f, 1.0f, 0.5f},
      {"scaled", 0.5f, 0.5f, 0.25f},
      {"muted", 0.0f, 1.0f, 0.0f},
      {"above one is clamped", 1.5f, 1.0f, 1.0f},
      {"below zero is clamped", -1.0f, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    source_.setVolume(c.sourceVolume);
    source_.playOneShot(click_, c.scale);
    const AudioEvent& played = device().events().back();
    EXPECT_EQ(played.kind, AudioEvent::Kind::Play);
    EXPECT_EQ(played.clipName, "ButtonClick");
    EXPECT_FALSE(played.loop);
    EXPECT_FLOAT_EQ(played.volume, c.recorded);
  }
  // One event per case means that a muted one-shot is still sent to the device, at volume 0.
  EXPECT_EQ(device().events().size(), std::size(cases));
  // A one-shot does not count as the source playing; that is about its own clip.
  EXPECT_FALSE(source_.isPlaying());
}

TEST_F(AudioSourceTest, OwnClipPlaysForItsDurationOnTheSimulatedClock) {
  source_.clip = loading_;
  source_.play();
  EXPECT_TRUE(source_.isPlaying());

  runSeconds(0.5f);
  EXPECT_TRUE(source_.isPlaying());
  // The total is now 1.1 s, past the end of the one-second clip.
  runSeconds(0.6f);
  EXPECT_FALSE(source_.isPlaying());

  // Stopping a clip that has ended asks the device for nothing.
  source_.stop();
  ASSERT_EQ(device().events().size(), 1u);
}

TEST_F(AudioSourceTest, LoopingClipPlaysUntilStopped) {
  source_.clip = loading_;
  source_.loop = true;
  source_.play();
  runSeconds(3.0f);
  EXPECT_TRUE(source_.isPlaying());

  source_.stop();

  EXPECT_FALSE(source_.isPlaying());
  ASSERT_EQ(device().events().size(), 2u);
  EXPECT_TRUE(device().events()[0].loop);
  EXPECT_EQ(device().events()[1].kind, AudioEvent::Kind::Stop);
  // The stop must name the voice that the play was given, or the device would end another sound.
  EXPECT_EQ(device().events()[1].voice, device().events()[0].voice);
}

TEST_F(AudioSourceTest, MutingAPlayingClipKeepsItRunningSilently) {
  source_.clip = loading_;
  source_.loop = true;
  source_.play();

  // Muting sends a volume change for the running voice and no stop, so the loop can be made
  // audible again from where it is.
  source_.setVolume(0.0f);

  EXPECT_TRUE(source_.isPlaying());
  ASSERT_EQ(device().events().size(), 2u);
  EXPECT_EQ(device().events()[1].kind, AudioEvent::Kind::Volume);
  EXPECT_EQ(device().events()[1].voice, device().events()[0].voice);
  EXPECT_FLOAT_EQ(device().events()[1].volume, 0.0f);

  // The next start takes the new volume.
  source_.play();
  EXPECT_FLOAT_EQ(device().events().back().volume, 0.0f);
}

TEST_F(AudioSourceTest, InactiveSourcePlaysNothingAndDeactivatingStopsItsClip) {
  source_.clip = loading_;
  source_.loop = true;
  source_.play();

  // Deactivating the object stops the clip, which is the second event. The two calls after it must
  // add none.
  soundManager_.setActive(false);
  source_.playOneShot(click_);
  source_.play();

  EXPECT_FALSE(source_.isPlaying());
  ASSERT_EQ(device().events().size(), 2u);
  EXPECT_EQ(device().events()[1].kind, AudioEvent::Kind::Stop);
}

}  // namespace
}  // namespace engine
