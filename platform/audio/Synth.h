#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Random.h"

// Small building blocks for sounds made at start-up instead of loaded from files. Every buffer is
// mono at kSampleRate; times are seconds.
namespace engine::synth {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

enum class Wave { Sine, Square, Triangle, Noise };

// A wave at unit amplitude whose pitch slides exponentially from `startHz` to `endHz`.
// Noise ignores the pitch and draws from `random`.
Samples oscillator(Wave wave, float startHz, float endHz, float seconds, Random& random);

// Attack to 1, decay to `sustain`, hold, and release to 0 over the last `release` seconds.
// Phases that do not fit the sound are shortened in order release, decay, attack.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float release = 0.05f;
};
void applyEnvelope(Samples& sound, const Envelope& envelope);

// Multiplies by exp(-t / timeConstant): the natural fade of struck things.
void applyDecay(Samples& sound, float timeConstant);

// White noise through a one-pole high-pass at `lowHz` and low-pass at `highHz`, rescaled to a
// peak of about 1 so the band chosen does not change the loudness.
Samples filteredNoise(float seconds, float lowHz, float highHz, Random& random);

// Adds `sound` times `gain` into `into` from `atSeconds` on, lengthening `into` as needed.
void mixInto(Samples& into, const Samples& sound, float gain, float atSeconds = 0.0f);

// Scales so that the loudest sample has magnitude `peak`; silence stays silent.
void normalise(Samples& sound, float peak);

// A mono clip of `samples` at kSampleRate, its duration taken from the samples.
AudioClipHandle clipFrom(std::string name, Samples samples);
// A mono clip at kSampleRate whose samples come later, through fillClip; until then it has no length.
std::shared_ptr<AudioClip> emptyClip(std::string name);
// Gives `clip` its `samples`, and the duration they take.
void fillClip(AudioClip& clip, Samples samples);

}  // namespace engine::synth
