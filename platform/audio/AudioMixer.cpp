/*
 * Voices in a fixed table are summed into stereo floats, and the sum is bent into range. play()
 * claims a slot and sets its position and step; mix() clears the buffer, has addVoice() add and
 * advance each playing voice, then soft-clips the total. Callers hold ids instead of slots, so an
 * old id finds nothing once its slot is reused.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kKnee = 0.8f;

// A clip's length in frames: its samples', or, while they are still being made, its duration's.
double frameCount(const AudioClip& clip) {
  if (clip.samples.empty()) return static_cast<double>(clip.duration) * clip.sampleRate;
  // Whole frames: a trailing part of one is not played.
  const std::size_t frames = clip.samples.size() / static_cast<std::size_t>(clip.channels);
  return static_cast<double>(frames);
}

}  // namespace

float softClip(float sample) {
  const float magnitude = std::fabs(sample);
  if (magnitude <= kKnee) return sample;
  // Slope 1 at the knee, so a sum that just crosses it is not audibly bent.
  const float bent = kKnee + (1.0f - kKnee) * std::tanh((magnitude - kKnee) / (1.0f - kKnee));
  // The curve works on the magnitude and the sign is put back, so both halves of the wave bend
  // alike: 1.0 becomes 0.8 + 0.2 * tanh(1), about 0.95, and -1.0 about -0.95.
  return std::copysign(bent, sample);
}

VoiceId AudioMixer::play(const AudioClipHandle& clip, float volume, bool loop) {
  // The channel test must come before frameCount(), which divides by the channels. At least one
  // frame is required because looping takes the position modulo the length.
  if (!clip || clip->channels < 1 || clip->sampleRate < 1 || frameCount(*clip) < 1.0) return kNoVoice;
  Voice* slot = freeSlot();
  if (!slot) return kNoVoice;
  slot->clip = clip;
  slot->id = nextId_++;
  // After the largest id the counter wraps to 0, which is reserved for no voice, so it moves on to
  // 1.
  if (nextId_ == kNoVoice) nextId_ = 1;
  // Age has its own 64-bit counter because ids wrap and so cannot tell which voice is older.
  slot->startOrder = started_++;
  slot->position = 0.0;
  // A 22050 Hz clip on a 44100 Hz output steps by 0.5, so each of its frames is used twice.
  slot->step = static_cast<double>(clip->sampleRate) / outputRate_;
  slot->volume = std::clamp(volume, 0.0f, 1.0f);
  slot->loop = loop;
  slot->playing = true;
  return slot->id;
}

void AudioMixer::stop(VoiceId voice) {
  if (Voice* found = find(voice)) {
    found->playing = false;
    found->clip.reset();
  }
}

void AudioMixer::setVolume(VoiceId voice, float volume) {
  if (Voice* found = find(voice)) found->volume = std::clamp(volume, 0.0f, 1.0f);
}

int AudioMixer::playingVoices() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing; }));
}

bool AudioMixer::playing(VoiceId voice) const { return find(voice) != nullptr; }

std::optional<float> AudioMixer::volume(VoiceId voice) const {
  if (const Voice* found = find(voice)) return found->volume;
  return std::nullopt;
}

const AudioMixer::Voice* AudioMixer::find(VoiceId voice) const {
  if (voice == kNoVoice) return nullptr;
  for (const Voice& slot : voices_) {
    if (slot.playing && slot.id == voice) return &slot;
  }
  return nullptr;
}

AudioMixer::Voice* AudioMixer::freeSlot() {
  Voice* oldestOneShot = nullptr;
  for (Voice& slot : voices_) {
    if (!slot.playing) return &slot;
    // The candidate is only remembered here: a free slot further along still wins.
    if (!slot.loop && (!oldestOneShot || slot.startOrder < oldestOneShot->startOrder)) oldestOneShot = &slot;
  }
  return oldestOneShot;
}

void AudioMixer::mix(float* out, int frames) {
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kOutputChannels, 0.0f);
  for (Voice& voice : voices_) {
    if (voice.playing) addVoice(voice, out, frames);
  }
  // Bending comes after all voices are added, since bending each alone would not bound their sum.
  for (int i = 0; i < frames * kOutputChannels; ++i) out[i] = softClip(out[i]);
}

void AudioMixer::addVoice(Voice& voice, float* out, int frames) {
  const AudioClip& clip = *voice.clip;
  const int channels = clip.channels;
  const bool silent = clip.samples.empty();
  const double length = frameCount(clip);
  // Mono goes to both sides; of more than two channels the first two are heard.
  const int rightChannel = channels > 1 ? 1 : 0;
  for (int frame = 0; frame < frames; ++frame) {
    if (voice.position >= length) {
      if (!voice.loop) {
        // The clip stays referenced until play() reuses the slot, so no free happens here.
        voice.playing = false;
        return;
      }
      // Keeping the overshoot holds the loop in time: with 100 frames, position 100.5 continues at
      // 0.5, not 0.
      voice.position = std::fmod(voice.position, length);
    }
    if (!silent) {
      // The position is cut to a whole frame before multiplying by the channels; the other order
      // could land on the wrong channel.
      const float* at = clip.samples.data() + static_cast<std::size_t>(voice.position) * channels;
      float* sample = out + static_cast<std::ptrdiff_t>(frame) * kOutputChannels;
      sample[0] += at[0] * voice.volume;
      sample[1] += at[rightChannel] * voice.volume;
    }
    voice.position += voice.step;
  }
}

void AudioMixer::mixUnheard(float seconds, std::span<float> scratch, double& owedFrames) {
  const std::size_t sliceFrames = scratch.size() / kOutputChannels;
  // Written as a negation so that NaN is refused too. With no room for a frame, the loop below
  // would never reduce what is owed.
  if (!(seconds > 0.0f) || sliceFrames == 0) return;
  owedFrames += static_cast<double>(seconds) * outputRate_;
  // At 44100 Hz, 0.0125 seconds owe about 551.25 frames; a scratch of 512 floats takes them as
  // 256, 256 and 39, leaving 0.25 for the next call.
  while (owedFrames >= 1.0) {
    const int frames = static_cast<int>(std::min(owedFrames, static_cast<double>(sliceFrames)));
    mix(scratch.data(), frames);
    owedFrames -= frames;
  }
}

}  // namespace engine
