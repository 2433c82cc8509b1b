/*
 * Checks the sound-building functions by number: wave shapes, envelope levels, noise bands, mixing
 * and the finished clip. Oscillators and noise create a Samples buffer, the envelope, decay and
 * normalise steps change one in place, mixInto adds one to another, and clipFrom turns the result
 * into a clip. Pitches and lengths are chosen so that the points of interest fall on whole sample
 * indexes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/Synth.h"

namespace engine::synth {
namespace {

float peakOf(const Samples& sound) {
  float peak = 0.0f;
  for (const float sample : sound) peak = std::max(peak, std::fabs(sample));
  return peak;
}

TEST(SynthTest, OscillatorsDrawTheirWaveAtThePitchAsked) {
  Random random;
  // 441 Hz: exactly 100 samples a cycle.
  const Samples sine = oscillator(Wave::Sine, 441.0f, 441.0f, 0.1f, random);
  ASSERT_EQ(sine.size(), 4410u);
  // 7 shares no factor with the 100-sample cycle, so the checks visit every position within it.
  for (std::size_t i = 0; i < sine.size(); i += 7) {
    EXPECT_NEAR(sine[i], std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / 100.0), 1e-4) << i;
  }
  const Samples square = oscillator(Wave::Square, 441.0f, 441.0f, 0.01f, random);
  // Samples 10 and 60 lie well inside the two half cycles, away from the jumps, where rounding
  // could pick either side.
  EXPECT_EQ(square[10], 1.0f);
  EXPECT_EQ(square[60], -1.0f);
  const Samples triangle = oscillator(Wave::Triangle, 441.0f, 441.0f, 0.01f, random);
  EXPECT_NEAR(triangle[0], -1.0f, 1e-5f);
  EXPECT_NEAR(triangle[25], 0.0f, 1e-5f);
  EXPECT_NEAR(triangle[50], 1.0f, 1e-5f);

  // A sweep from 100 Hz to 1600 Hz crosses zero far more often in its second half.
  const Samples sweep = oscillator(Wave::Sine, 100.0f, 1600.0f, 1.0f, random);
  const auto crossings = [&sweep](std::size_t from, std::size_t to) {
    int count = 0;
    for (std::size_t i = from + 1; i < to; ++i) count += (sweep[i - 1] < 0.0f) != (sweep[i] < 0.0f);
    return count;
  };
  // The factor tells sweep shapes apart. A linear sweep averages 475 Hz, then 1225 Hz, a ratio of
  // about 2.6, and would fail. One rising by equal ratios passes 400 Hz midway and gives about 4.
  EXPECT_GT(crossings(sweep.size() / 2, sweep.size()), 3 * crossings(0, sweep.size() / 2));

  const Samples noise = oscillator(Wave::Noise, 0.0f, 0.0f, 0.1f, random);
  EXPECT_LE(peakOf(noise), 1.0f);
  EXPECT_GT(peakOf(noise), 0.9f);
}

TEST(SynthTest, TheEnvelopeRisesDecaysHoldsAndReleases) {
  Samples flat(kSampleRate, 1.0f);  // one second
  // The phases meet at 0.1, 0.2 and 0.8 s. At 0.15 s the level is midway between 1 and 0.5, and at
  // 0.9 s half of the sustain is left.
  applyEnvelope(flat, {.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f});
  EXPECT_FLOAT_EQ(flat[0], 0.0f);
  EXPECT_NEAR(flat[kSampleRate / 20], 0.5f, 1e-3f) << "half way up";
  EXPECT_NEAR(flat[kSampleRate * 15 / 100], 0.75f, 1e-3f) << "half way down to the sustain";
  EXPECT_NEAR(flat[kSampleRate / 2], 0.5f, 1e-6f) << "held";
  EXPECT_NEAR(flat[kSampleRate * 9 / 10], 0.25f, 1e-3f) << "half released";
  EXPECT_LT(flat.back(), 1e-4f);

  Samples shortSound(100, 1.0f);  // phases longer than the sound are cut to fit
  applyEnvelope(shortSound, {.attack = 1.0f, .release = 1.0f});
  EXPECT_TRUE(std::all_of(shortSound.begin(), shortSound.end(), [](float s) { return s >= 0.0f && s <= 1.0f; }));
  EXPECT_LT(shortSound.back(), 0.02f);
}

TEST(SynthTest, FilteredNoiseKeepsItsBand) {
  Random random(3);
  const Samples low = filteredNoise(0.5f, 50.0f, 300.0f, random);
  const Samples high = filteredNoise(0.5f, 4000.0f, 12000.0f, random);
  EXPECT_NEAR(peakOf(low), 1.0f, 1e-5f);
  EXPECT_NEAR(peakOf(high), 1.0f, 1e-5f);
  const auto roughness = [](const Samples& sound) {
    double sum = 0.0;
    for (std::size_t i = 1; i < sound.size(); ++i) sum += std::fabs(sound[i] - sound[i - 1]);
    return sum;
  };
  // Both sounds peak at 1, so the summed jumps between neighbouring samples compare pitch content
  // and not loudness.
  EXPECT_GT(roughness(high), 5.0 * roughness(low));
}

TEST(SynthTest, MixingNormalisingAndTheClip) {
  Samples into{0.1f, 0.1f};
  // The offset is one sample long. The second buffer lands on index 1, giving 0.1 + 0.5 = 0.6, and
  // the target grows by one to hold the rest.
  mixInto(into, {1.0f, 1.0f}, 0.5f, 1.0f / kSampleRate);
  EXPECT_EQ(into, (Samples{0.1f, 0.6f, 0.5f}));

  normalise(into, 0.3f);
  EXPECT_FLOAT_EQ(peakOf(into), 0.3f);
  Samples silence(10, 0.0f);
  // A zero peak gives no factor to scale by, so silence is a case of its own.
  normalise(silence, 0.5f);
  EXPECT_EQ(peakOf(silence), 0.0f);

  Samples decaying(kSampleRate, 1.0f);
  applyDecay(decaying, 0.5f);
  // The 0.5 s passed in is the time to fall to 1/e, about 0.37.
  EXPECT_NEAR(decaying[kSampleRate / 2], std::exp(-1.0f), 1e-3f);

  const AudioClipHandle clip = clipFrom("tone", Samples(22050, 0.2f));
  EXPECT_EQ(clip->name, "tone");
  EXPECT_EQ(clip->channels, 1);
  EXPECT_EQ(clip->sampleRate, kSampleRate);
  EXPECT_FLOAT_EQ(clip->duration, 0.5f);
  EXPECT_EQ(clip->samples.size(), 22050u);
}

}  // namespace
}  // namespace engine::synth
