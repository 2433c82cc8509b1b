// Compiled as game code by the Layering.GameCannotIncludeBackend test, which expects it refused.
#include "platform/backends/sdl/SdlWindow.h"
