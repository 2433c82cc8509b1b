/*
 * Checks the clips the game synthesises: their names, format, length and loudness, that making
 * them again gives identical samples, and that the loading hum and the music join end to start
 * without a jump. The clips come complete from synthesisedClips, or from synthesisedClipsLater as
 * handles to empty clips, which finish then fills in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/assets/SoundClips.h"

namespace game {
namespace {

// Takes the largest distance from zero on either side, and gives 0 for a clip without samples.
float peakOf(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (const float sample : samples) peak = std::max(peak, std::fabs(sample));
  return peak;
}

TEST(SoundClipsTest, EveryClipTheSceneNamesIsAShortAudibleMonoSound) {
  const auto clips = synthesisedClips();
  const char* names[] = {"buttonClick", "levelComplete", "completeColor", "setDiamond", "collectCoin",
                         "playerRun",   "artView",       "frame",         "fireWork",   "unlockNewArt",
                         "capture",     "ironSteam",     "loading"};
  // The size and the lookups below together pin the whole set: 13 names and the music make 14. The
  // music stays out of the loop because it runs for at least 15 s, far beyond the 1.5 s limit for
  // effects.
  EXPECT_EQ(clips.size(), std::size(names) + 1) << "and the music";
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const auto found = clips.find(name);
    ASSERT_NE(found, clips.end());
    const engine::AudioClip& clip = *found->second;
    EXPECT_EQ(clip.name, name);
    EXPECT_EQ(clip.channels, 1);
    EXPECT_EQ(clip.sampleRate, 44100);
    EXPECT_FLOAT_EQ(clip.duration, static_cast<float>(clip.samples.size()) / 44100.0f);
    EXPECT_GE(clip.duration, 0.05f);
    EXPECT_LE(clip.duration, 1.5f);
    const float peak = peakOf(clip.samples);
    EXPECT_GT(peak, 0.1f) << "audible";
    EXPECT_LE(peak, 0.8f) << "headroom for overlapping effects";
    EXPECT_TRUE(std::all_of(clip.samples.begin(), clip.samples.end(), [](float s) { return std::isfinite(s); }));
  }
}

TEST(SoundClipsTest, EachRunMakesTheSameSounds) {
  const auto first = synthesisedClips();
  const auto second = synthesisedClips();
  // Samples are compared exactly, so the synthesis may not depend on anything that changes from
  // one call to the next, such as a clock or a fresh random seed.
  for (const auto& [name, clip] : first) EXPECT_EQ(clip->samples, second.at(name)->samples) << name;
}

// A page draws its first frame before the sounds are made; what it then gets is the same sounds,
// in the clips it was handed.
TEST(SoundClipsTest, TheSoundsMadeLaterAreTheSameSoundsInTheClipsHandedOut) {
  SoundsToFinish later = synthesisedClipsLater();
  const auto now = synthesisedClips();
  ASSERT_EQ(later.clips.size(), now.size());
  for (const auto& [name, clip] : later.clips) {
    EXPECT_TRUE(clip->samples.empty()) << name;
    EXPECT_EQ(clip->name, name);
  }
  EXPECT_FLOAT_EQ(later.clips.at("music")->duration, now.at("music")->duration)
      << "the loop's length is known before its notes";
  EXPECT_EQ(later.clips.at("buttonClick")->duration, 0.0f) << "an effect's is not";
  later.finish();
  for (const auto& [name, clip] : now) {
    EXPECT_EQ(later.clips.at(name)->samples, clip->samples) << name;
    EXPECT_FLOAT_EQ(later.clips.at(name)->duration, clip->duration) << name;
  }
  const std::vector<float> click = later.clips.at("buttonClick")->samples;
  // The second call has to leave finished samples alone; appending or mixing the notes in again
  // would differ from the copy taken before it.
  later.finish();
  EXPECT_EQ(later.clips.at("buttonClick")->samples, click) << "made once";
}

TEST(SoundClipsTest, TheLoadingLoopWrapsWithoutAClick) {
  const engine::AudioClipHandle loading = synthesisedClips().at("loading");
  const std::vector<float>& hum = loading->samples;
  ASSERT_GT(hum.size(), 2u);
  float steepest = 0.0f;
  for (std::size_t i = 1; i < hum.size(); ++i) steepest = std::max(steepest, std::fabs(hum[i] - hum[i - 1]));
  // The jump from the last sample back to the first is no bigger than the hum's own steps.
  EXPECT_LE(std::fabs(hum.front() - hum.back()), steepest * 1.01f);
  // Without this limit, one big jump inside the hum would raise steepest and let an equally big
  // jump at the wrap pass.
  EXPECT_LT(steepest, 0.05f) << "the hum itself is smooth";
}

// Heard for whole levels of about three minutes, the loop must neither click at its seam nor be
// short enough to grate; it stays well under the effects.
TEST(SoundClipsTest, TheMusicLoopsWithoutASeamUnderTheEffects) {
  const auto clips = synthesisedClips();
  const std::vector<float>& music = clips.at("music")->samples;
  EXPECT_GE(clips.at("music")->duration, 15.0f) << "several bars, not a jingle";
  EXPECT_LE(clips.at("music")->duration, 30.0f);
  ASSERT_GT(music.size(), 2u);
  float steepest = 0.0f;
  for (std::size_t i = 1; i < music.size(); ++i) steepest = std::max(steepest, std::fabs(music[i] - music[i - 1]));
  EXPECT_LE(std::fabs(music.front() - music.back()), steepest) << "the wrap is no bigger a step than the loop's own";
  // No effect peaks above 0.8 in the first test, so half of this one's peak keeps the music at 0.4
  // or less.
  EXPECT_LE(peakOf(music), 0.5f * peakOf(clips.at("setDiamond")->samples));
  EXPECT_GT(peakOf(music), 0.1f);
}

}  // namespace
}  // namespace game
