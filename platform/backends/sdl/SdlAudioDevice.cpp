#include "platform/backends/sdl/SdlAudioDevice.h"

#include <SDL2/SDL.h>

#include <string>

#include "platform/audio/RecordingAudioDevice.h"

namespace engine {
namespace {

// About 12 ms at 44.1 kHz: short enough that a tap is heard with its button.
constexpr Uint16 kBufferFrames = 512;

// Holds the audio lock for one call into the mixer.
class AudioLock {
 public:
  explicit AudioLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~AudioLock() { SDL_UnlockAudioDevice(device_); }
  AudioLock(const AudioLock&) = delete;
  AudioLock& operator=(const AudioLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

std::unique_ptr<AudioDevice> silent(Log& log, const char* why) {
  log.error(std::string("No audio device (") + why + "): playing silently");
  return std::make_unique<RecordingAudioDevice>();
}

}  // namespace

std::unique_ptr<AudioDevice> SdlAudioDevice::open(Log& log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silent(log, SDL_GetError());
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  SDL_AudioSpec wanted{};
  wanted.freq = kOutputRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = AudioMixer::kOutputChannels;
  wanted.samples = kBufferFrames;
  wanted.callback = &SdlAudioDevice::fill;
  wanted.userdata = device.get();
  SDL_AudioSpec obtained{};
  // No changes allowed: SDL converts to whatever the hardware wants, so the mixer's format holds.
  device->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device->device_ == 0) {
    const std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return silent(log, why.c_str());
  }
  SDL_PauseAudioDevice(device->device_, 0);
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SdlAudioDevice::play(const AudioClipHandle& clip, float volume, bool loop) {
  AudioLock lock(device_);
  return mixer_.play(clip, volume, loop);
}

void SdlAudioDevice::stop(VoiceId voice) {
  AudioLock lock(device_);
  mixer_.stop(voice);
}

void SdlAudioDevice::setVolume(VoiceId voice, float volume) {
  AudioLock lock(device_);
  mixer_.setVolume(voice, volume);
}

bool SdlAudioDevice::playing(VoiceId voice) {
  AudioLock lock(device_);
  return mixer_.playing(voice);
}

void SDLCALL SdlAudioDevice::fill(void* self, Uint8* stream, int bytes) {
  // SDL holds the device lock around this call.
  const int frames = bytes / static_cast<int>(sizeof(float) * AudioMixer::kOutputChannels);
  static_cast<SdlAudioDevice*>(self)->mixer_.mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
