#include "game/assets/SoundClips.h"

#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/Synth.h"

namespace game {
namespace {

using engine::synth::Envelope;
using engine::synth::Samples;
using engine::synth::Wave;
namespace synth = engine::synth;

// Loud enough to read over music, quiet enough that several at once stay under the mixer's knee.
constexpr float kPeak = 0.7f;

// Notes of the major chord the happy sounds share.
constexpr float kC5 = 523.25f;
constexpr float kE5 = 659.25f;
constexpr float kG5 = 783.99f;
constexpr float kC6 = 1046.5f;
constexpr float kE6 = 1318.5f;
constexpr float kB5 = 987.77f;

// A soft plucked note: a sine with a touch of triangle for body, fading like a struck bar.
Samples note(float hz, float seconds, float fade, engine::Random& random) {
  Samples sound = synth::oscillator(Wave::Sine, hz, hz, seconds, random);
  synth::mixInto(sound, synth::oscillator(Wave::Triangle, hz, hz, seconds, random), 0.25f);
  synth::applyDecay(sound, fade);
  synth::applyEnvelope(sound, {.attack = 0.004f, .release = 0.03f});
  return sound;
}

// A bell: a fundamental with two inharmonic partials that die sooner.
Samples bell(float hz, float seconds, engine::Random& random) {
  Samples sound = synth::oscillator(Wave::Sine, hz, hz, seconds, random);
  synth::applyDecay(sound, seconds * 0.35f);
  for (const auto [ratio, gain, fade] : {std::array{2.76f, 0.35f, 0.12f}, std::array{5.4f, 0.15f, 0.06f}}) {
    Samples partial = synth::oscillator(Wave::Sine, hz * ratio, hz * ratio, seconds, random);
    synth::applyDecay(partial, seconds * fade);
    synth::mixInto(sound, partial, gain);
  }
  synth::applyEnvelope(sound, {.attack = 0.002f, .release = 0.05f});
  return sound;
}

// A short burst of band-limited noise: the attack of clicks, knocks and shutters.
Samples tick(float seconds, float lowHz, float highHz, engine::Random& random) {
  Samples sound = synth::filteredNoise(seconds, lowHz, highHz, random);
  synth::applyDecay(sound, seconds * 0.25f);
  synth::applyEnvelope(sound, {.attack = 0.0005f, .release = seconds * 0.3f});
  return sound;
}

Samples finished(Samples sound, float peak = kPeak) {
  synth::normalise(sound, peak);
  return sound;
}

Samples buttonClick(engine::Random& random) {
  Samples sound = synth::oscillator(Wave::Sine, 1500.0f, 900.0f, 0.05f, random);
  synth::applyDecay(sound, 0.012f);
  synth::applyEnvelope(sound, {.attack = 0.001f, .release = 0.01f});
  synth::mixInto(sound, tick(0.012f, 2000.0f, 6000.0f, random), 0.3f);
  return finished(std::move(sound), 0.5f);
}

Samples levelComplete(engine::Random& random) {
  Samples sound;
  const float notes[] = {kC5, kE5, kG5};
  for (int i = 0; i < 3; ++i)
    synth::mixInto(sound, note(notes[i], 0.3f, 0.12f, random), 0.6f, 0.12f * static_cast<float>(i));
  // The closing chord rings longer.
  for (const float hz : {kC5, kE5, kG5, kC6}) synth::mixInto(sound, note(hz, 0.85f, 0.35f, random), 0.35f, 0.4f);
  return finished(std::move(sound));
}

Samples completeColor(engine::Random& random) {
  Samples sound = bell(kE6, 0.6f, random);
  synth::mixInto(sound, bell(kC6 * 2.0f, 0.45f, random), 0.4f, 0.08f);
  return finished(std::move(sound), 0.6f);
}

Samples setDiamond(engine::Random& random) {
  Samples sound = synth::oscillator(Wave::Sine, 350.0f, 950.0f, 0.1f, random);
  synth::applyEnvelope(sound, {.attack = 0.003f, .decay = 0.04f, .sustain = 0.5f, .release = 0.05f});
  return finished(std::move(sound), 0.6f);
}

Samples collectCoin(engine::Random& random) {
  Samples sound = note(kB5, 0.08f, 0.1f, random);
  synth::mixInto(sound, note(kE6, 0.3f, 0.1f, random), 1.0f, 0.07f);
  return finished(std::move(sound), 0.55f);
}

Samples playerRun(engine::Random& random) {
  Samples sound = synth::oscillator(Wave::Sine, 140.0f, 60.0f, 0.07f, random);
  synth::applyDecay(sound, 0.02f);
  synth::applyEnvelope(sound, {.attack = 0.002f, .release = 0.02f});
  synth::mixInto(sound, tick(0.04f, 150.0f, 900.0f, random), 0.5f);
  // Heard many times a second, so it sits well under the other effects.
  return finished(std::move(sound), 0.3f);
}

Samples artView(engine::Random& random) {
  Samples sound = synth::filteredNoise(0.5f, 300.0f, 2500.0f, random);
  synth::applyEnvelope(sound, {.attack = 0.25f, .decay = 0.0f, .sustain = 1.0f, .release = 0.25f});
  synth::mixInto(sound, bell(kG5 * 2.0f, 0.55f, random), 0.5f, 0.25f);
  return finished(std::move(sound), 0.55f);
}

Samples frame(engine::Random& random) {
  Samples sound = synth::oscillator(Wave::Sine, 190.0f, 120.0f, 0.14f, random);
  synth::applyDecay(sound, 0.035f);
  synth::applyEnvelope(sound, {.attack = 0.001f, .release = 0.03f});
  synth::mixInto(sound, tick(0.03f, 300.0f, 2000.0f, random), 0.6f);
  return finished(std::move(sound));
}

Samples fireWork(engine::Random& random) {
  Samples sound = synth::filteredNoise(0.5f, 40.0f, 400.0f, random);
  synth::applyDecay(sound, 0.12f);
  synth::applyEnvelope(sound, {.attack = 0.003f, .release = 0.1f});
  // Sparks: sparse, bright and fading, thinning out as the burst falls.
  for (int spark = 0; spark < 40; ++spark) {
    const float at = 0.05f + 1.0f * std::pow(random.range(0.0f, 1.0f), 1.6f);
    const float gain = 0.5f * (1.1f - at) * random.range(0.4f, 1.0f);
    synth::mixInto(sound, tick(random.range(0.004f, 0.012f), 1500.0f, 7000.0f, random), gain, at);
  }
  synth::applyEnvelope(sound, {.attack = 0.0f, .release = 0.05f});
  return finished(std::move(sound), 0.6f);
}

Samples unlockNewArt(engine::Random& random) {
  Samples sound;
  const float notes[] = {kC5, kE5, kG5, kC6, kE6};
  for (int i = 0; i < 5; ++i)
    synth::mixInto(sound, note(notes[i], 0.35f, 0.12f, random), 0.5f, 0.09f * static_cast<float>(i));
  return finished(std::move(sound));
}

Samples capture(engine::Random& random) {
  Samples sound = tick(0.03f, 1500.0f, 8000.0f, random);
  synth::mixInto(sound, tick(0.05f, 800.0f, 5000.0f, random), 0.8f, 0.09f);
  return finished(std::move(sound), 0.6f);
}

Samples ironSteam(engine::Random& random) {
  Samples sound = synth::filteredNoise(0.9f, 2500.0f, 9000.0f, random);
  synth::applyEnvelope(sound, {.attack = 0.08f, .decay = 0.3f, .sustain = 0.6f, .release = 0.4f});
  return finished(std::move(sound), 0.4f);
}

// Every frequency is a whole number of cycles per second, so the one-second loop ends where it
// began and the wrap makes no click.
Samples loading(engine::Random& random) {
  constexpr float kSeconds = 1.0f;
  Samples sound = synth::oscillator(Wave::Sine, 110.0f, 110.0f, kSeconds, random);
  synth::mixInto(sound, synth::oscillator(Wave::Sine, 220.0f, 220.0f, kSeconds, random), 0.35f);
  synth::mixInto(sound, synth::oscillator(Wave::Triangle, 330.0f, 330.0f, kSeconds, random), 0.1f);
  // The whirr: a slow swell four times a loop.
  const Samples swell = synth::oscillator(Wave::Sine, 4.0f, 4.0f, kSeconds, random);
  for (std::size_t i = 0; i < sound.size(); ++i) sound[i] *= 0.75f + 0.25f * swell[i];
  return finished(std::move(sound), 0.35f);
}

// The pitch of a note by its MIDI number: 60 is middle C, 69 the A of 440 Hz.
float midi(int note) { return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f); }

// The background loop: eight bars at 96 beats a minute, 20 s, round C, A minor, F and G twice,
// each time with another pattern over the chord. Soft plucked notes and a round bass, with no
// drum, so that it stays behind the effects; the notes still ringing at the end are folded onto
// the start, so the loop has no seam.
constexpr float kMusicBeat = 60.0f / 96.0f;
constexpr int kMusicBars = 8;
constexpr std::size_t kMusicSamples = static_cast<std::size_t>(kMusicBars * 4 * kMusicBeat * synth::kSampleRate);

Samples music(engine::Random& random) {
  constexpr float kBeat = kMusicBeat;
  constexpr int kBars = kMusicBars;
  // Per chord: its root in the bass and three notes for the patterns.
  struct Chord {
    int bass;
    std::array<int, 3> tones;
  };
  constexpr std::array<Chord, 4> kChords{
      {{48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {59, 62, 67}}}};
  // Eighth notes by index into the chord's tones, an octave up from 3; -1 rests.
  constexpr std::array<std::array<int, 8>, 2> kPatterns{{{0, 1, 2, 3, 2, 1, 2, 1}, {3, -1, 2, 1, 0, 1, 2, -1}}};
  Samples sound;
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[static_cast<std::size_t>(bar % 4)];
    const auto& pattern = kPatterns[static_cast<std::size_t>(bar / 4)];
    const float start = static_cast<float>(bar) * 4 * kBeat;
    for (const float beat : {0.0f, 2.0f}) {
      const int bass = beat == 0.0f ? chord.bass : chord.bass + 7;
      synth::mixInto(sound, note(midi(bass), 2 * kBeat, 0.5f, random), 0.5f, start + beat * kBeat);
    }
    for (std::size_t eighth = 0; eighth < pattern.size(); ++eighth) {
      const int step = pattern[eighth];
      if (step < 0) continue;
      const int pitch = step == 3 ? chord.tones[0] + 12 : chord.tones[static_cast<std::size_t>(step)];
      synth::mixInto(sound, note(midi(pitch), 0.6f, 0.18f, random), 0.22f,
                     start + static_cast<float>(eighth) * kBeat / 2);
    }
  }
  const std::size_t length = kMusicSamples;
  for (std::size_t i = length; i < sound.size(); ++i) sound[i - length] += sound[i];
  sound.resize(length);
  return finished(std::move(sound), 0.3f);
}

}  // namespace

SoundsToFinish synthesisedClipsLater() {
  using Maker = Samples (*)(engine::Random&);
  static constexpr std::pair<const char*, Maker> kMakers[] = {
      {"buttonClick", buttonClick},
      {"levelComplete", levelComplete},
      {"completeColor", completeColor},
      {"setDiamond", setDiamond},
      {"collectCoin", collectCoin},
      {"playerRun", playerRun},
      {"artView", artView},
      {"frame", frame},
      {"fireWork", fireWork},
      {"unlockNewArt", unlockNewArt},
      {"capture", capture},
      {"ironSteam", ironSteam},
      {"loading", loading},
  };
  SoundsToFinish sounds;
  std::vector<std::shared_ptr<engine::AudioClip>> effects;
  for (const auto& [name, make] : kMakers) {
    effects.push_back(synth::emptyClip(name));
    sounds.clips[name] = effects.back();
  }
  // Its length is known before its notes are: the loop can be handed out, and played, at once.
  std::shared_ptr<engine::AudioClip> loop = synth::emptyClip("music");
  loop->duration = static_cast<float>(kMusicSamples) / synth::kSampleRate;
  sounds.clips["music"] = loop;
  sounds.finish = [effects = std::move(effects), loop, done = false]() mutable {
    if (std::exchange(done, true)) return;
    // A fixed seed: the same sounds on every run.
    engine::Random random(0x5eed);
    for (std::size_t i = 0; i < effects.size(); ++i) synth::fillClip(*effects[i], kMakers[i].second(random));
    loop->samples = music(random);
  };
  return sounds;
}

std::map<std::string, engine::AudioClipHandle> synthesisedClips() {
  SoundsToFinish sounds = synthesisedClipsLater();
  sounds.finish();
  return std::move(sounds.clips);
}

}  // namespace game
