/*
 * Mixes elapsed time into a discarded buffer, carrying part frames between calls.
 */
#include "platform/backends/stub/StubAudioDevice.h"

namespace engine {

void StubAudioDevice::advance(float seconds) { mixer_.mixUnheard(seconds, unheard_, owedFrames_); }

}  // namespace engine
