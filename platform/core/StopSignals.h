#pragma once

namespace engine {

// SIGTERM, SIGHUP and SIGINT as a request to stop, the way a phone closes an application: once
// caught, the engine's next frame delivers an application pause (so the game saves what it saves
// on a pause) and requests quit. The handler only records the signal; nothing else happens in it.
void catchStopSignals();

// The signal caught since the start, or 0.
int stopSignal();

}  // namespace engine
