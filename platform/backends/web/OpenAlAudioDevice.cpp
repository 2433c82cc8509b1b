/*
 * Mixes sound into a queue of four OpenAL buffers and keeps it playing from the frame loop.
 * start() opens the output, fills and queues the buffers, then pump() refills whichever have
 * finished; both go through fill(), which turns the mixer's floats into 16-bit samples. A non-zero
 * source_ marks the device as started, and until then pump() only moves the mixer on.
 */
#include "platform/backends/web/OpenAlAudioDevice.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

// The browser's OpenAL pauses and resumes its output this way (ALC_SOFT_pause_device); no header
// of it declares them.
extern "C" void emscripten_alcDevicePauseSOFT(ALCdevice* device);
extern "C" void emscripten_alcDeviceResumeSOFT(ALCdevice* device);

namespace engine {

OpenAlAudioDevice::~OpenAlAudioDevice() { close(); }

void OpenAlAudioDevice::close() {
  if (source_ != 0) {
    alSourceStop(source_);
    // The source goes first: OpenAL refuses to delete buffers that are still queued on one.
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBufferCount, buffers_.data());
    source_ = 0;
  }
  alcMakeContextCurrent(nullptr);
  if (context_) alcDestroyContext(context_);
  if (device_) alcCloseDevice(device_);
  context_ = nullptr;
  device_ = nullptr;
}

void OpenAlAudioDevice::start() {
  if (started()) return;
  device_ = alcOpenDevice(nullptr);
  context_ = device_ ? alcCreateContext(device_, nullptr) : nullptr;
  if (!context_ || !alcMakeContextCurrent(context_)) {
    log_.error("No audio device (OpenAL could not open the browser's audio output): playing silently");
    close();
    return;
  }
  // Clears any older error, so the check below sees only the two calls that follow.
  alGetError();
  alGenBuffers(kBufferCount, buffers_.data());
  alGenSources(1, &source_);
  if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
    log_.error(fmt::format("No audio device (OpenAL error {:#x} making the sound queue): playing silently", error));
    close();
    return;
  }
  for (const ALuint buffer : buffers_) fill(buffer);
  alSourceQueueBuffers(source_, kBufferCount, buffers_.data());
  alSourcePlay(source_);
  // A suspend() made before the device was open was only remembered; it takes effect here.
  if (suspended_) emscripten_alcDevicePauseSOFT(device_);
}

void OpenAlAudioDevice::suspend(bool suspended) {
  if (suspended == suspended_) return;
  suspended_ = suspended;
  if (!device_) return;
  if (suspended) {
    emscripten_alcDevicePauseSOFT(device_);
  } else {
    emscripten_alcDeviceResumeSOFT(device_);
  }
}

void OpenAlAudioDevice::fill(ALuint buffer) {
  mixer_.mix(mixed_.data(), kBufferFrames);
  std::transform(mixed_.begin(), mixed_.end(), samples_.begin(), [](float sample) {
    // Clamped before scaling, so a loud mix of 1.5 becomes 32767 instead of overflowing 16 bits.
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
  });
  alBufferData(buffer, AL_FORMAT_STEREO16, samples_.data(),
               static_cast<ALsizei>(samples_.size() * sizeof(std::int16_t)), kOutputRate);
}

void OpenAlAudioDevice::pump(float seconds) {
  if (!started()) {
    mixer_.mixUnheard(seconds, mixed_, silentFrames_);
    return;
  }
  ALint finished = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &finished);
  // Finished buffers come off the front and rejoin at the back, so the sound stays in order.
  for (ALint i = 0; i < finished; ++i) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    fill(buffer);
    alSourceQueueBuffers(source_, 1, &buffer);
  }
  // A long stall plays the queue dry and stops the source; it starts again on fresh buffers.
  ALint state = AL_PLAYING;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  if (state != AL_PLAYING) alSourcePlay(source_);
}

}  // namespace engine
