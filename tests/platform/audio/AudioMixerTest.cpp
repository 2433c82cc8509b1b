/*
 * Feeds the mixer tiny hand-made clips and compares the mixed stereo frames with sums worked out
 * by hand. Each mix call moves all playing voices on, so the order and length of the calls decide
 * where a clip stands and when it ends. The tests cover volumes, looping, sample rates, a full
 * voice table, clips whose samples arrive late, and the limiting of loud sums.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioMixer.h"

namespace engine {
namespace {

AudioClipHandle clipOf(std::vector<float> samples, int channels = 1, int sampleRate = 44100) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "test";
  clip->channels = channels;
  clip->sampleRate = sampleRate;
  // Worked out before the move below, which leaves samples empty. Samples count over all channels,
  // so four stereo samples last two frames.
  clip->duration = static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate);
  clip->samples = std::move(samples);
  return clip;
}

AudioClipHandle constant(float value, int frames) { return clipOf(std::vector<float>(frames, value)); }

class AudioMixerTest : public ::testing::Test {
 protected:
  // Left channel of each frame of the next `frames` mixed frames.
  std::vector<float> mixLeft(int frames) {
    // The odd fill value shows that mix overwrites the buffer: were it to add to it or leave a
    // frame untouched, 99 would turn up in the result.
    std::vector<float> stereo(static_cast<std::size_t>(frames) * 2, 99.0f);
    mixer_.mix(stereo.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) {
      EXPECT_FLOAT_EQ(stereo[i * 2], stereo[i * 2 + 1]) << "mono reaches both sides alike, frame " << i;
      left.push_back(stereo[i * 2]);
    }
    return left;
  }

  AudioMixer mixer_;
};

TEST_F(AudioMixerTest, OverlappingVoicesAddAtTheirVolumes) {
  const VoiceId first = mixer_.play(constant(0.25f, 100), 1.0f, false);
  const VoiceId second = mixer_.play(constant(0.5f, 100), 0.5f, false);
  EXPECT_NE(first, kNoVoice);
  EXPECT_NE(second, first);
  // The second clip is halved by its volume, so 0.25 + 0.5 * 0.5 gives 0.5. The sum is low enough
  // to pass the soft clip unchanged.
  EXPECT_FLOAT_EQ(mixLeft(4)[3], 0.25f + 0.25f);

  mixer_.setVolume(first, 0.0f);
  EXPECT_FLOAT_EQ(mixLeft(1)[0], 0.25f);
  mixer_.setVolume(second, 7.0f);  // clamped to full
  EXPECT_FLOAT_EQ(mixLeft(1)[0], 0.5f);
}

TEST_F(AudioMixerTest, AOneShotEndsAfterItsSamplesAndALoopWraps) {
  const VoiceId once = mixer_.play(clipOf({0.1f, 0.2f, 0.3f}), 1.0f, false);
  const VoiceId looped = mixer_.play(clipOf({0.01f, 0.02f}), 1.0f, true);
  const std::vector<float> mixed = mixLeft(6);
  // Three frames hold both clips, such as 0.3 + 0.01 in the third, where the two-sample loop has
  // wrapped. After that the loop is heard alone.
  const float expected[] = {0.11f, 0.22f, 0.31f, 0.02f, 0.01f, 0.02f};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(mixed[i], expected[i], 1e-6f) << "frame " << i;
  EXPECT_FALSE(mixer_.playing(once));
  EXPECT_TRUE(mixer_.playing(looped));
  EXPECT_EQ(mixer_.playingVoices(), 1);

  mixer_.stop(looped);
  mixer_.stop(once);   // ended: ignored
  mixer_.stop(12345);  // unknown: ignored
  EXPECT_FALSE(mixer_.playing(looped));
  EXPECT_FLOAT_EQ(mixLeft(3)[2], 0.0f);
}

TEST_F(AudioMixerTest, StereoClipsKeepTheirSidesAndOtherRatesKeepTheirPitch) {
  // The clip holds exactly the two frames mixed here, so nothing of it is left to add to the slow
  // clip below.
  mixer_.play(clipOf({0.1f, -0.1f, 0.2f, -0.2f}, 2), 1.0f, false);
  float stereo[4];
  mixer_.mix(stereo, 2);
  EXPECT_FLOAT_EQ(stereo[0], 0.1f);
  EXPECT_FLOAT_EQ(stereo[1], -0.1f);
  EXPECT_FLOAT_EQ(stereo[2], 0.2f);
  EXPECT_FLOAT_EQ(stereo[3], -0.2f);

  // Half the rate: each sample lasts two output frames, and the clip its full duration.
  const VoiceId slow = mixer_.play(clipOf({0.1f, 0.2f}, 1, 22050), 1.0f, false);
  const std::vector<float> mixed = mixLeft(4);
  EXPECT_EQ(mixed, (std::vector<float>{0.1f, 0.1f, 0.2f, 0.2f}));
  // The four frames above used up the samples; one more lets the mixer notice the end before the
  // voice is asked about.
  mixLeft(1);
  EXPECT_FALSE(mixer_.playing(slow));
}

TEST_F(AudioMixerTest, AFullTableGivesTheOldestOneShotsSlotButKeepsLoops) {
  std::vector<VoiceId> voices;
  // The loop starts first, so it is the oldest voice of all. That makes the test tell apart taking
  // the oldest voice and taking the oldest one-shot.
  voices.push_back(mixer_.play(constant(0.0f, 1000), 1.0f, true));
  for (int i = 1; i < AudioMixer::kVoiceCount; ++i) voices.push_back(mixer_.play(constant(0.0f, 1000), 1.0f, false));
  EXPECT_EQ(mixer_.playingVoices(), AudioMixer::kVoiceCount);

  const VoiceId newest = mixer_.play(constant(0.0f, 1000), 1.0f, false);
  EXPECT_NE(newest, kNoVoice);
  EXPECT_TRUE(mixer_.playing(voices[0])) << "the loop stays";
  EXPECT_FALSE(mixer_.playing(voices[1])) << "the oldest one-shot made room";
  EXPECT_TRUE(mixer_.playing(voices[2]));
  EXPECT_TRUE(mixer_.playing(newest));
  EXPECT_EQ(mixer_.playingVoices(), AudioMixer::kVoiceCount);

  AudioMixer loops;
  for (int i = 0; i < AudioMixer::kVoiceCount; ++i) loops.play(constant(0.0f, 10), 1.0f, true);
  // With loops in every slot there is none to give up, so the new clip is refused.
  EXPECT_EQ(loops.play(constant(0.0f, 10), 1.0f, false), kNoVoice);
}

TEST_F(AudioMixerTest, ClipsWithoutSamplesPlayNothing) {
  EXPECT_EQ(mixer_.play(nullptr, 1.0f, false), kNoVoice);
  // This clip also has a duration of zero. A clip without samples but with a duration does get a
  // voice, as the next test shows.
  EXPECT_EQ(mixer_.play(clipOf({}), 1.0f, true), kNoVoice);
  EXPECT_EQ(mixer_.play(clipOf({0.5f}, 0), 1.0f, false), kNoVoice);
  EXPECT_EQ(mixer_.playingVoices(), 0);
}

// A clip handed out before its samples are made keeps time in silence and is heard from its place.
TEST_F(AudioMixerTest, AClipWhoseSamplesComeLaterPlaysSilenceForItsLengthThenFromItsPlace) {
  // Kept as a pointer to a changeable clip, so that samples filled in later reach the voice
  // already playing it.
  auto loop = std::make_shared<AudioClip>();
  loop->duration = 4.0f / 44100.0f;
  const VoiceId looped = mixer_.play(loop, 1.0f, true);
  auto once = std::make_shared<AudioClip>();
  once->duration = 3.0f / 44100.0f;
  const VoiceId oneShot = mixer_.play(once, 1.0f, false);
  ASSERT_NE(looped, kNoVoice);
  ASSERT_NE(oneShot, kNoVoice);
  // Six frames outlast the three-frame one-shot and take the four-frame loop to 6 - 4 = 2, its
  // third sample.
  for (const float sample : mixLeft(6)) EXPECT_FLOAT_EQ(sample, 0.0f);
  EXPECT_FALSE(mixer_.playing(oneShot)) << "over after its length";
  EXPECT_TRUE(mixer_.playing(looped));

  loop->samples = {0.1f, 0.2f, 0.3f, 0.4f};
  const std::vector<float> mixed = mixLeft(4);
  const float expected[] = {0.3f, 0.4f, 0.1f, 0.2f};  // six frames in: two into the second round
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(mixed[i], expected[i]) << "frame " << i;
}

TEST(SoftClipTest, QuietSumsPassAndLoudOnesStayBelowFullScale) {
  EXPECT_FLOAT_EQ(softClip(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(softClip(-0.8f), -0.8f);
  float previous = 0.8f;
  // Sums up to 0.8 pass as they are. Above that the curve must still rise, stay within 1 and treat
  // both signs alike; for 30 just the limit is checked, since rounding may bring the result to 1
  // itself.
  for (const float loud : {0.85f, 1.0f, 1.2f}) {
    SCOPED_TRACE(loud);
    const float clipped = softClip(loud);
    EXPECT_GT(clipped, previous);
    EXPECT_LE(clipped, 1.0f);
    EXPECT_FLOAT_EQ(softClip(-loud), -clipped);
    previous = clipped;
  }
  EXPECT_LE(softClip(30.0f), 1.0f);

  AudioMixer mixer;
  // Four voices at 0.9 sum to 3.6, which shows that mix itself applies the soft clip to the sum.
  for (int i = 0; i < 4; ++i) mixer.play(constant(0.9f, 4), 1.0f, false);
  float stereo[2];
  mixer.mix(stereo, 1);
  EXPECT_GT(stereo[0], 0.95f);
  EXPECT_LE(stereo[0], 1.0f);
}

}  // namespace
}  // namespace engine
