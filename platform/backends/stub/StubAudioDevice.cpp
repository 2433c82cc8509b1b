#include "platform/backends/stub/StubAudioDevice.h"

#include <algorithm>

namespace engine {

void StubAudioDevice::advance(float seconds) {
  if (!(seconds > 0.0f)) return;
  owedFrames_ += static_cast<double>(seconds) * kOutputRate;
  while (owedFrames_ >= 1.0) {
    const int frames = static_cast<int>(std::min<double>(owedFrames_, kSliceFrames));
    mixer_.mix(unheard_.data(), frames);
    owedFrames_ -= frames;
  }
}

}  // namespace engine
