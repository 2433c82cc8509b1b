/*
 * Holds the rules each audio device is tested against, whatever plays the sound. A test opens its
 * device through the backend description and works it through play, stop and setVolume, watching
 * it by the optional probes for playing, volume and clock. A rule checks that a probe is there
 * before using it, because calling an empty one throws, and skips itself or the affected part
 * otherwise.
 */
#include "platform/backends/conformance/AudioDeviceRules.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>
#include <vector>

namespace engine::conformance {
namespace {

constexpr int kSampleRate = 44100;

// `seconds` of a quiet mono tone at 44.1 kHz, as the game's synthesised sounds are.
AudioClipHandle tone(float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "tone";
  clip->duration = seconds;
  clip->sampleRate = kSampleRate;
  clip->samples.assign(static_cast<std::size_t>(seconds * kSampleRate), 0.1f);
  return clip;
}

TEST_P(AudioDeviceRules, EveryPlayGetsANonZeroVoiceNoEarlierPlayHad) {
  const AudioClipHandle clip = tone(1.0f);
  std::set<VoiceId> seen;
  for (int i = 0; i < 12; ++i) {
    // Even rounds loop and odd ones do not, so both kinds draw from the same run of voice numbers.
    const VoiceId voice = device_->play(clip, 0.5f, i % 2 == 0);
    EXPECT_NE(voice, kNoVoice);
    EXPECT_TRUE(seen.insert(voice).second) << "voice " << voice << " was handed out before";
    // A device that hands a stopped voice's number to the next play shows it here.
    if (i % 3 == 0) device_->stop(voice);
  }
}

TEST_P(AudioDeviceRules, StopAndSetVolumeIgnoreAVoiceThatDoesNotPlay) {
  if (!GetParam().playing) GTEST_SKIP() << "the device cannot tell whether a voice plays";
  const AudioClipHandle clip = tone(1.0f);
  const VoiceId kept = device_->play(clip, 0.5f, true);
  const VoiceId stopped = device_->play(clip, 0.5f, true);
  device_->stop(stopped);
  // Voices that do not play: the reserved none value, one that was stopped and a number far beyond
  // those handed out. On a device with a clock, a one-shot that ran out joins them.
  std::vector<VoiceId> notPlaying = {kNoVoice, stopped, std::numeric_limits<VoiceId>::max()};
  if (GetParam().advance) {
    const VoiceId ended = device_->play(tone(0.1f), 0.5f, false);
    advance(0.2f);
    ASSERT_FALSE(playing(ended));
    notPlaying.push_back(ended);
  }
  for (const VoiceId voice : notPlaying) {
    SCOPED_TRACE(voice);
    device_->stop(voice);
    device_->setVolume(voice, 0.9f);
    EXPECT_FALSE(playing(voice));
  }
  EXPECT_TRUE(playing(kept));
  if (GetParam().volume) {
    // Had one of the calls above hit the wrong voice, this one would be stopped or play at 0.9.
    EXPECT_EQ(volume(kept), 0.5f);
  }
}

TEST_P(AudioDeviceRules, VolumesAreKeptInsideZeroToOne) {
  if (!GetParam().volume) GTEST_SKIP() << "the device cannot tell the volume a voice plays at";
  struct Case {
    const char* name;
    float asked;
    float played;
  };
  const Case cases[] = {
      {"silent", 0.0f, 0.0f},    {"between", 0.25f, 0.25f},
      {"full", 1.0f, 1.0f},      {"below zero", -0.5f, 0.0f},
      {"above one", 1.5f, 1.0f}, {"infinite", std::numeric_limits<float>::infinity(), 1.0f},
  };
  const AudioClipHandle clip = tone(1.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const VoiceId voice = device_->play(clip, c.asked, true);
    EXPECT_EQ(volume(voice), c.played) << "as played";
    // Sets a known volume in between; without it, a setVolume that did nothing would pass, as the
    // voice already plays at the expected volume.
    device_->setVolume(voice, 0.5f);
    device_->setVolume(voice, c.asked);
    EXPECT_EQ(volume(voice), c.played) << "as set";
    device_->stop(voice);
  }
}

TEST_P(AudioDeviceRules, TheDeviceKeepsTheClipAliveWhileItPlays) {
  if (!GetParam().playing) GTEST_SKIP() << "the device cannot tell whether a voice plays";
  struct Case {
    const char* name;
    bool loop;
    // Played before the check; a one-shot is checked only on a device the test can move on, so
    // that it cannot end meanwhile.
    float seconds;
  };
  const Case cases[] = {{"a loop", true, 0.0f}, {"a one-shot halfway through", false, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.loop && !GetParam().advance) continue;
    AudioClipHandle clip = tone(1.0f);
    // Watches the clip without owning it. Once the test drops its own handle below, the clip lives
    // on only if the device holds it.
    const std::weak_ptr<const AudioClip> watch = clip;
    const VoiceId voice = device_->play(clip, 1.0f, c.loop);
    clip.reset();
    if (c.seconds > 0.0f) advance(c.seconds);
    EXPECT_TRUE(playing(voice));
    EXPECT_FALSE(watch.expired());
    device_->stop(voice);
  }
}

// A one-shot must end by the time that has passed, however that time is cut into steps, while a
// loop of 0.1 s runs on through the same steps.
TEST_P(AudioDeviceRules, AOneShotEndsAtTheEndOfItsClipAndALoopPlaysOn) {
  if (!GetParam().playing || !GetParam().advance) GTEST_SKIP() << "the device plays in real time";
  struct Case {
    const char* name;
    float step;
  };
  // An output frame lasts about 0.000023 s, so a step of 0.00001 s is less than half of one. A
  // device that rounds each step to whole frames would stand still or run too fast; it has to
  // carry the remainder over.
  const Case cases[] = {
      {"frames at 60 a second", 1.0f / 60.0f},
      {"uneven short frames", 0.0043f},
      {"steps shorter than one output frame", 0.00001f},
      {"one long frame", 0.45f},
  };
  constexpr double kClipSeconds = 0.5;
  // The one-shot has to play up to 0.49 s and be over past 0.51 s, which leaves room for rounding
  // and for the device's own frame size.
  constexpr double kMargin = 0.01;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const VoiceId once = device_->play(tone(static_cast<float>(kClipSeconds)), 1.0f, false);
    const VoiceId looped = device_->play(tone(0.1f), 1.0f, true);
    double elapsed = 0.0;
    // Stops before a step would pass 0.49 s. The long frame takes one step to 0.45 s here and a
    // second to 0.9 s in the loop below; at 60 a second it is 29 steps, to about 0.483 s.
    while (elapsed + c.step <= kClipSeconds - kMargin) {
      advance(c.step);
      elapsed += c.step;
    }
    EXPECT_TRUE(playing(once)) << "after " << elapsed << " s";
    while (elapsed <= kClipSeconds + kMargin) {
      advance(c.step);
      elapsed += c.step;
    }
    EXPECT_FALSE(playing(once)) << "after " << elapsed << " s";
    EXPECT_TRUE(playing(looped));
    // Ends the loop, so that the next case does not start with a voice left over from this one.
    device_->stop(looped);
  }
}

}  // namespace
}  // namespace engine::conformance
