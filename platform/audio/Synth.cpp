/*
 * Sounds are computed as mono sample buffers and then wrapped as clips. oscillator() and
 * filteredNoise() make a buffer, the shaping and mixing functions change one in place, and
 * clipFrom() moves the result into a clip. emptyClip() and fillClip() are its two halves, for
 * handing out a clip before its samples exist.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {
namespace {

std::size_t sampleCount(float seconds) {
  return static_cast<std::size_t>(std::lround(std::max(0.0f, seconds) * kSampleRate));
}

// One-pole smoothing factor for a cutoff, as used by both filters below.
float poleFor(float hz) { return 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * hz / kSampleRate); }

// sin(2π·phase) to within 4e-6 by a short series on the folded quarter wave: several times
// faster than the library sine, which is most of the cost of making the clips at launch.
float sineOfTurns(float phase) {
  // Whole turns drop out first, then the outer quarters are mirrored inwards, where the sine is
  // the same: 0.4 becomes 0.1, and 0.75 becomes -0.25.
  float x = phase - std::round(phase);
  if (x > 0.25f) x = 0.5f - x;
  if (x < -0.25f) x = -0.5f - x;
  const float angle = 2.0f * std::numbers::pi_v<float> * x;
  const float square = angle * angle;
  return angle * (1.0f + square * (-1.0f / 6 + square * (1.0f / 120 + square * (-1.0f / 5040 + square / 362880))));
}

float waveAt(Wave wave, double phase) {
  switch (wave) {
    case Wave::Sine:
      return sineOfTurns(static_cast<float>(phase));
    case Wave::Square:
      return phase < 0.5 ? 1.0f : -1.0f;
    case Wave::Triangle:
      // Rises from -1 at phase 0 to 1 at 0.5, then falls back.
      return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
    case Wave::Noise:
      break;
  }
  return 0.0f;
}

}  // namespace

Samples oscillator(Wave wave, float startHz, float endHz, float seconds, Random& random) {
  Samples sound(sampleCount(seconds));
  if (wave == Wave::Noise) {
    for (float& sample : sound) sample = random.range(-1.0f, 1.0f);
    return sound;
  }
  // The pitch is multiplied by a constant each sample, so the slide is even to the ear.
  // In cycles per sample.
  double step = std::max(startHz, 0.0f) / static_cast<double>(kSampleRate);
  // The ratio is spread over one step fewer than there are samples, so the last sample has the end
  // pitch: three samples from 200 to 800 Hz use ratio 2 and run 200, 400, 800. A single sample
  // would divide by zero, and a pitch of zero or less has no usable ratio, so the start pitch is
  // then held.
  const double ratio = sound.size() > 1 && startHz > 0.0f && endHz > 0.0f
                           ? std::pow(static_cast<double>(endHz) / startHz, 1.0 / static_cast<double>(sound.size() - 1))
                           : 1.0;
  double phase = 0.0;
  for (float& sample : sound) {
    sample = waveAt(wave, phase);
    phase += step;
    // Keeps the phase in [0, 1), which the comparisons in waveAt() rely on; floor also covers a
    // step of more than one cycle.
    if (phase >= 1.0) phase -= std::floor(phase);
    step *= ratio;
  }
  return sound;
}

void applyEnvelope(Samples& sound, const Envelope& envelope) {
  const float total = static_cast<float>(sound.size());
  // When the sound is too short, the release takes its room first, then the decay, then the
  // attack. With 100 samples and 60, 60 and 10 wanted, they get 60, 40 and 0. A stage cut to 0 is
  // skipped below, so nothing divides by it.
  float release = std::min(std::max(envelope.release, 0.0f) * kSampleRate, total);
  float decay = std::min(std::max(envelope.decay, 0.0f) * kSampleRate, total - release);
  float attack = std::min(std::max(envelope.attack, 0.0f) * kSampleRate, total - release - decay);
  const float releaseStart = total - release;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const float t = static_cast<float>(i);
    float level = envelope.sustain;
    if (t < attack) {
      level = t / attack;
    } else if (t < attack + decay) {
      level = 1.0f + (envelope.sustain - 1.0f) * (t - attack) / decay;
    }
    // The fade reaches 1/release on the last sample, not quite zero.
    if (t >= releaseStart && release > 0.0f) level *= (total - t) / release;
    sound[i] *= level;
  }
}

void applyDecay(Samples& sound, float timeConstant) {
  if (timeConstant <= 0.0f) return;
  // The level falls to 1/e, about 0.37, after each time constant.
  const float perSample = std::exp(-1.0f / (timeConstant * kSampleRate));
  float level = 1.0f;
  for (float& sample : sound) {
    sample *= level;
    level *= perSample;
  }
}

Samples filteredNoise(float seconds, float lowHz, float highHz, Random& random) {
  Samples sound = oscillator(Wave::Noise, 0.0f, 0.0f, seconds, random);
  const float lowPole = poleFor(highHz);
  const float highPole = poleFor(lowHz);
  float lowPassed = 0.0f;
  float rumble = 0.0f;
  for (float& sample : sound) {
    // The first filter smooths away what lies above highHz; the second follows what lies below
    // lowHz, and subtracting it leaves the band between.
    lowPassed += lowPole * (sample - lowPassed);
    rumble += highPole * (lowPassed - rumble);
    sample = lowPassed - rumble;
  }
  // Filtering changes the loudness, so the peak is brought back to 1.
  normalise(sound, 1.0f);
  return sound;
}

void mixInto(Samples& into, const Samples& sound, float gain, float atSeconds) {
  const std::size_t start = sampleCount(atSeconds);
  // The buffer only grows, with silence filling any gap before the start.
  if (into.size() < start + sound.size()) into.resize(start + sound.size(), 0.0f);
  for (std::size_t i = 0; i < sound.size(); ++i) into[start + i] += sound[i] * gain;
}

void normalise(Samples& sound, float peak) {
  float loudest = 0.0f;
  for (const float sample : sound) loudest = std::max(loudest, std::fabs(sample));
  // An empty or silent buffer has no peak to divide by.
  if (loudest <= 0.0f) return;
  const float scale = peak / loudest;
  for (float& sample : sound) sample *= scale;
}

AudioClipHandle clipFrom(std::string name, Samples samples) {
  std::shared_ptr<AudioClip> clip = emptyClip(std::move(name));
  fillClip(*clip, std::move(samples));
  return clip;
}

std::shared_ptr<AudioClip> emptyClip(std::string name) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = kSampleRate;
  clip->channels = 1;
  return clip;
}

void fillClip(AudioClip& clip, Samples samples) {
  // The length must be read before the samples are moved away.
  clip.duration = static_cast<float>(samples.size()) / static_cast<float>(clip.sampleRate);
  clip.samples = std::move(samples);
}

}  // namespace engine::synth
