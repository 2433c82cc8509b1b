/*
 * Picks the operating system at compile time from predefined macros.
 */
#include "platform/core/DeviceInfo.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine {

OperatingSystem DeviceInfo::builtFor() {
#if defined(__EMSCRIPTEN__)
  return OperatingSystem::Web;
#elif defined(__ANDROID__)
  return OperatingSystem::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
  return OperatingSystem::IOS;
#elif defined(__APPLE__)
  return OperatingSystem::MacOS;
#elif defined(_WIN32)
  return OperatingSystem::Windows;
#else
  // A target that matches none of the tests above is reported as Linux too.
  return OperatingSystem::Linux;
#endif
}

}  // namespace engine
